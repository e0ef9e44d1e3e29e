#pragma once

#include <span>
#include <vector>

#include "engine/io/Bitmap.h"

namespace mavu::Lumbrix::Tools {

/// The pixels of a picture that a fill has reached.
class FillRegion {
public:
    /// How far each channel, weighted by alpha, may differ from that of the seed, out of 255.
    static constexpr int tolerance = 32;

    explicit FillRegion(Bitmap picture);

    /// Adds the pixels like the seed that are joined to it side by side. False when it is outside or was reached
    /// before.
    bool spreadFrom(int x, int y);
    /// Sets a byte a pixel to 255, for the region grown by one pixel, which hides the soft edge of its outline.
    void paintMask(std::span<uint8_t> mask) const;

private:
    /// The reached pixels from `left` to `right` of a row.
    struct Run {
        int y, left, right;
    };

    Bitmap picture;
    std::vector<uint8_t> reached;
    std::vector<Run> runs;
};

}  // namespace mavu::Lumbrix::Tools
