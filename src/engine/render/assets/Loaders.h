#pragma once

#include <string>
#include <vector>

namespace mavu {

/// Tells `Resources` how scene data names textures, sprites, shaders, materials, meshes and flares.
void setRenderLoaders();
/// Starts decoding the pictures of those folders, stored or computed, on other threads, for the texture loader to take.
/// A file counts only if it is still the one that the folders give when it is asked for.
void readPicturesAhead(const std::vector<std::string>& folders);
/// Drops what was not begun or not taken, and waits for the rest. Call it before the program ends.
void stopReadingPicturesAhead();

}  // namespace mavu
