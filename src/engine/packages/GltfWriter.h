#pragma once

#include "engine/packages/Model.h"

namespace mavu {

/// Binary glTF of the nodes, surfaces, skins and clips. Paints and images are left out: a package has its own.
Bytes writeGltf(const Model& model);

}  // namespace mavu
