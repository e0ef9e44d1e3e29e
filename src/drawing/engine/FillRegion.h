#pragma once

#include <span>
#include <vector>

#include "engine/io/Bitmap.h"
#include "engine/math/Color.h"

namespace mavu::Lumbrix::Tools {

/// The pixels of a picture that a fill has reached, and what the fill lays over them.
class FillRegion {
public:
    /// How far each channel, weighted by alpha, may differ from that of the seed, out of 255.
    static constexpr int tolerance = 32;
    /// How far, in pixels, the fill goes under the soft edge of what stops it.
    static constexpr int softEdge = 8;

    explicit FillRegion(Bitmap picture);

    /// Adds the pixels like the seed that are joined to it side by side. False when it is outside or was reached
    /// before.
    bool spreadFrom(int x, int y);
    /// Paints `stroke`, straight RGBA of the picture's size, so that laid over the picture it gives `fill` over the
    /// region, and `fill` under the soft edge of what bounds the region: the fill meets that edge without a gap or a
    /// light rim, and the edge keeps each of its pixels and its soft look.
    void paint(std::span<uint8_t> stroke, Color fill) const;

private:
    /// The reached pixels from `left` to `right` of a row, and the seed that they are like.
    struct Run {
        int y, left, right;
        int seedX, seedY;
    };

    void paintUnder(std::span<uint8_t> stroke, int x, int y, const uint8_t* seed, Color fill) const;

    Bitmap picture;
    std::vector<uint8_t> reached;
    std::vector<Run> runs;
};

}  // namespace mavu::Lumbrix::Tools
