#pragma once

#include "packer/Sources.h"

namespace mavu::pack {

/// The package that the description at `path` describes. Raises an error that says what is wrong with bad input.
Bytes pack(const std::string& path, Sources& sources);

}  // namespace mavu::pack
