#pragma once

#include "sculpt/Field.h"
#include "sculpt/Source.h"

#include <map>

namespace mavu::sculpt {

/// Solids that later shapes can copy or cling to, by name.
using NamedFields = std::map<std::string, Field>;

/// Sculpts a list of shapes, in order. The notation is explained in assets/content/README.md.
Field readShapes(const Source& shapes, const NamedFields& named = {});

}  // namespace mavu::sculpt
