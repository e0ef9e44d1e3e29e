/*
 * Makes eight-bit coverage pictures of rounded boxes and merges one picture into another.
 * `rasterizeBox` folds each pixel centre into the first quadrant by symmetry, and `coverageAt`
 * turns its signed distance from the outline into coverage.
 */
#include "engine/widgets/drawing/Coverage.h"

#include <algorithm>
#include <cmath>

namespace mavu {

void Coverage::add(const Coverage& shape, int x, int y) {
    // From here on x and y are where the shape's first pixel falls in this picture; with y = -2
    // the loop starts at the shape's row 2.
    x += shape.left - left;
    y += shape.bottom - bottom;
    for (int row = std::max(0, -y); row < std::min(shape.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(shape.width, width - x); ++column) {
            uint8_t& pixel = pixels[size_t((y + row) * width + x + column)];
            pixel = std::max(pixel, shape.pixels[size_t(row * shape.width + column)]);
        }
    }
}

int BoxShape::corner() const { return std::max(radius, border) + 2 * blur; }

namespace {

/// Signed distance from a point of the first quadrant to a rounded square about the origin.
float distanceToBox(float x, float y, float half, float radius) {
    float dx = x - half + radius, dy = y - half + radius;
    return std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) + std::min(std::max(dx, dy), 0.f) - radius;
}

float coverageAt(float x, float y, BoxShape shape) {
    // The outline lies `blur` pixels inside the picture's edge, which leaves room for the outer
    // fade: radius 4 and blur 3 give a corner of 10, a side of 22 and an outline at 8 of 11.
    float half = float(shape.corner() + 1 - shape.blur);
    if (shape.blur > 0) {
        // Blurring rounds corners, so a wider radius stands in for the true convolution.
        float distance = distanceToBox(x, y, half, float(shape.radius + shape.blur));
        float t = std::clamp(0.5f - distance / float(2 * shape.blur), 0.f, 1.f);
        return t * t * t * (t * (t * 6 - 15) + 10);
    }
    float distance = distanceToBox(x, y, half, float(shape.radius));
    float inside = std::clamp(0.5f - distance, 0.f, 1.f);
    // A ring is the filled shape less the same shape moved inwards by `border`.
    return shape.border > 0 ? inside - std::clamp(0.5f - distance - float(shape.border), 0.f, 1.f) : inside;
}

}  // namespace

Coverage rasterizeBox(BoxShape shape) {
    int side = 2 * shape.corner() + 2;
    float centre = float(side - 1) / 2;
    Coverage box{.width = side, .height = side};
    box.pixels.reserve(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            box.pixels.push_back(
                uint8_t(coverageAt(std::abs(float(x) - centre), std::abs(float(y) - centre), shape) * 255 + 0.5f));
    return box;
}

}  // namespace mavu
