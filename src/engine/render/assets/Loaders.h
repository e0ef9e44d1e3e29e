#pragma once

namespace mavu {

/// Tells `Resources` how scene data names textures, sprites, shaders, materials, meshes and flares.
void setRenderLoaders();

}  // namespace mavu
