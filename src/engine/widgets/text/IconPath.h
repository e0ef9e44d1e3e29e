#pragma once

#include "engine/widgets/drawing/Coverage.h"

#include <string_view>

namespace mavu {

/// Draws paths given on a grid of 24 with y down into a square of `size` pixels: `fill` by the even-odd rule, `stroke`
/// with a round pen 2 wide. A path is made of SVG's absolute commands M, L, H, V, Q, C and Z, and "O x y radius" for a
/// circle. It ends at the first thing that is none of these.
Coverage rasterizePaths(std::string_view fill, std::string_view stroke, int size);

}  // namespace mavu
