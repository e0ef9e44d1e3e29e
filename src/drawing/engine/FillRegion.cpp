#include "drawing/engine/FillRegion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace mavu::Lumbrix::Tools {
namespace {

/// What an erased pixel's colour once was does not count.
bool looksLike(const uint8_t* a, const uint8_t* b) {
    if (std::memcmp(a, b, 4) == 0) return true;
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] * a[3] - b[channel] * b[3]) > FillRegion::tolerance * 255) return false;
    return std::abs(a[3] - b[3]) <= FillRegion::tolerance;
}

}  // namespace

FillRegion::FillRegion(Bitmap given) : picture(std::move(given)), reached(size_t(picture.width) * picture.height) {}

bool FillRegion::spreadFrom(int seedX, int seedY) {
    const int width = picture.width, height = picture.height;
    if (seedX < 0 || seedX >= width || seedY < 0 || seedY >= height) return false;
    const uint8_t* seed = picture.at(seedX, seedY);
    const auto isOpen = [&](int x, int y) {
        return !reached[size_t(y) * width + x] && looksLike(picture.at(x, y), seed);
    };
    const auto addRunsIn = [&](Run span) {
        for (int x = span.left; x <= span.right; ++x) {
            if (!isOpen(x, span.y)) continue;
            int left = x;
            while (left > 0 && isOpen(left - 1, span.y)) --left;
            while (x + 1 < width && isOpen(x + 1, span.y)) ++x;
            std::fill_n(&reached[size_t(span.y) * width + left], x - left + 1, 1);
            runs.push_back({span.y, left, x});
        }
    };

    const size_t before = runs.size();
    addRunsIn({seedY, seedX, seedX});
    for (size_t i = before; i < runs.size(); ++i) {
        const Run run = runs[i];
        if (run.y > 0) addRunsIn({run.y - 1, run.left, run.right});
        if (run.y + 1 < height) addRunsIn({run.y + 1, run.left, run.right});
    }
    return runs.size() > before;
}

void FillRegion::paintMask(std::span<uint8_t> mask) const {
    const auto paint = [&](int y, int left, int right) {
        left = std::max(left, 0), right = std::min(right, picture.width - 1);
        if (y >= 0 && y < picture.height) std::fill_n(&mask[size_t(y) * picture.width + left], right - left + 1, 255);
    };
    for (const Run& run : runs) {
        paint(run.y - 1, run.left, run.right);
        paint(run.y, run.left - 1, run.right + 1);
        paint(run.y + 1, run.left, run.right);
    }
}

}  // namespace mavu::Lumbrix::Tools
