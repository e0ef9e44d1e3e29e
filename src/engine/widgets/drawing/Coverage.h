#pragma once

#include <cstdint>
#include <vector>

namespace mavu {

/// A one-channel picture of how much of each pixel a shape covers, bottom row first.
struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Of the first column, in pixels from the shape's origin.
    int bottom = 0;
    std::vector<uint8_t> pixels;

    /// Draws `shape` with its origin at (x, y) from this one's. What falls outside is lost.
    void add(const Coverage& shape, int x, int y);
};

/// The measures, in pixels, of a rounded box that is drawn as nine slices.
struct BoxShape {
    int radius = 0;
    int border = 0;  ///< Width of the ring; 0 fills the box.
    int blur = 0;    ///< How far the edge fades out to each side.

    /// Side of a corner slice.
    int corner() const;
};

/// The smallest box of that shape: four corners with two pixels between them.
Coverage rasterizeBox(BoxShape shape);

}  // namespace mavu
