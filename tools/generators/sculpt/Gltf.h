#pragma once

#include "sculpt/Model.h"

namespace mavu::sculpt {

/// Writes a model as binary glTF 2.0. Hidden nodes are written like the others: glTF cannot say that they are.
void saveGltf(const Model& model, const std::filesystem::path& file);

}  // namespace mavu::sculpt
