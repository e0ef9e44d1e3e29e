#pragma once

#include "engine/render/Texture.h"

namespace mavu {

/// The pictures that are computed instead of stored: "cookies/NAME", "flares/NAME", "particles/dot", "sprites/ring",
/// "sprites/disc" and "noise/clouds". Null for any other path.
Ref<Texture2D> makePattern(std::string_view path);

}  // namespace mavu
