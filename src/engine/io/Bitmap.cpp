/*
 * Builds and edits pictures held in one packed array, four bytes a pixel. The constructors that
 * take a size check it through one function before the picture can be used. Scaling goes over the
 * new pixels, finds the block of source pixels under each and averages it.
 */
#include "engine/io/Bitmap.h"

#include <fmt/core.h>
#include <algorithm>

namespace mavu {
namespace {

size_t checkedLength(int width, int height) {
    // The area is multiplied in 64 bits and tested apart from the sides: 32768 x 32768 passes the
    // side test but is 2^30 pixels, over the limit of 2^27.
    if (width < 0 || height < 0 || width > Bitmap::maxSide || height > Bitmap::maxSide ||
        std::int64_t{width} * height > Bitmap::maxPixels)
        throw IoError(fmt::format("A picture cannot be {} x {} pixels", width, height));
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

/// The source pixels [first, last) under pixel `index` of a row or column scaled from `from` to `to` pixels.
struct Cover {
    // From 5 to 2 pixels the ranges are [0, 2) and [2, 5). From 2 to 4, index 0 would get the
    // empty [0, 0), which `max` widens to [0, 1).
    Cover(int index, int from, int to) : first(index * from / to), last(std::max(first + 1, (index + 1) * from / to)) {}
    // Has to be declared before `last`, whose initialiser reads it.
    int first;
    int last;
};

void average(const Bitmap& source, Cover columns, Cover rows, std::uint8_t* out) {
    std::uint64_t color[3] = {}, alpha = 0, count = 0;
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x, ++count) {
            const std::uint8_t* pixel = source.at(x, y);
            for (int c = 0; c < 3; ++c) color[c] += pixel[c] * pixel[3];
            alpha += pixel[3];
        }
    }
    // Leaves the zeros of a new bitmap in place, and keeps the next line from dividing by zero.
    if (alpha == 0) return;
    // Half the divisor rounds to nearest. Opaque red beside a clear pixel stays red 255, with
    // alpha (255 + 1) / 2 = 128.
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((color[c] + alpha / 2) / alpha);
    out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(checkedLength(width, height)) {}

Bitmap::Bitmap(int width, int height, Bytes bytes) : width(width), height(height), pixels(std::move(bytes)) {
    if (pixels.size() != checkedLength(width, height))
        throw IoError(fmt::format("{} bytes are not a picture of {} x {} pixels", pixels.size(), width, height));
}

void Bitmap::flipRows() {
    // `at(width, y)` is the end of the row. An odd height leaves the middle row alone: of 5 rows,
    // 0 trades with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(at(0, y), at(width, y), at(0, height - 1 - y));
}

void Bitmap::layOver(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint8_t under[] = {red, green, blue};
    for (size_t i = 0; i < pixels.size(); i += 4) {
        std::uint8_t* pixel = &pixels[i];
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t((pixel[c] * alpha + under[c] * (255 - alpha) + 127) / 255);
        pixel[3] = 255;
    }
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    // Subtracting from the size, instead of adding to `x`, cannot overflow for a large `x`.
    if (x < 0 || y < 0 || source.width > width - x || source.height > height - y)
        throw IoError("The pasted picture does not fit");
    for (int row = 0; row < source.height; ++row) std::copy_n(source.at(0, row), source.rowSize(), at(x, y + row));
}

Bitmap Bitmap::cropped(int x, int y, int newWidth, int newHeight) const {
    if (x < 0 || y < 0 || newWidth > width - x || newHeight > height - y) throw IoError("The crop does not fit");
    // A negative size gets past the test above and is refused by this constructor.
    Bitmap result(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row) std::copy_n(at(x, y + row), result.rowSize(), result.at(0, row));
    return result;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    // `Cover` spans at least one pixel, which an empty source does not have.
    if (empty()) return result;
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            average(*this, Cover(x, width, newWidth), Cover(y, height, newHeight), result.at(x, y));
    return result;
}

}  // namespace mavu
