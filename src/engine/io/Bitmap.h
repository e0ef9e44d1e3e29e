#pragma once

#include "engine/io/Bytes.h"

namespace mavu {

/// A picture in memory: bytes R, G, B, A with straight alpha, bottom row first, no padding.
struct Bitmap {
    static constexpr int maxSide = 32768;
    static constexpr std::int64_t maxPixels = std::int64_t{1} << 27;

    int width = 0;
    int height = 0;
    Bytes pixels;

    Bitmap() = default;
    /// Transparent black. Raises an `IoError` for a size beyond the limits, before anything is allocated.
    Bitmap(int width, int height);
    /// Raises an `IoError` unless `pixels` has exactly the length that the size asks for.
    Bitmap(int width, int height, Bytes pixels);

    bool empty() const { return pixels.empty(); }
    size_t rowSize() const { return static_cast<size_t>(width) * 4; }
    std::uint8_t* at(int x, int y) { return pixels.data() + y * rowSize() + x * 4; }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + y * rowSize() + x * 4; }

    void flipRows();
    /// Makes it opaque, as if it lay over that colour.
    void layOver(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    /// Copies the whole of `source`, which must fit, with its bottom left corner at (x, y).
    void paste(const Bitmap& source, int x, int y);
    /// The rectangle, which must lie inside.
    Bitmap cropped(int x, int y, int newWidth, int newHeight) const;
    /// Each new pixel is the mean of those it covers, with colour weighted by alpha.
    Bitmap resized(int newWidth, int newHeight) const;

    bool operator==(const Bitmap&) const = default;
};

}  // namespace mavu
