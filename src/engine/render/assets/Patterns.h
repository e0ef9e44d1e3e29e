#pragma once

#include "engine/render/Texture.h"

namespace mavu {

/// The pictures that are computed instead of stored: "cookies/NAME", "flares/NAME", "particles/dot", "sprites/ring",
/// "sprites/disc" and "noise/clouds". Null for any other path. A picture computed before may be given.
Ref<Texture2D> makePattern(std::string_view path, Bitmap picture = {});
/// The same picture without a texture, which any thread may compute. Empty for any other path.
Bitmap patternPicture(std::string_view path);
/// The paths of the patterns in that folder, such as "flares".
std::vector<std::string> patternsIn(std::string_view folder);

}  // namespace mavu
