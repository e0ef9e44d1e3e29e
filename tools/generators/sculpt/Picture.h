#pragma once

#include "sculpt/Space.h"

#include <filesystem>
#include <vector>

namespace mavu::sculpt {

/// Colours as they are displayed, 0..1, multiplied by their alpha; top row first.
struct Picture {
    Picture(int width, int height, vec4 fill = vec4(0))
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    vec4& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    /// Lays `other` over this picture with its top left corner at (left, top).
    void draw(const Picture& other, int left, int top);
    void savePng(const std::filesystem::path& file) const;

    int width, height;
    std::vector<vec4> pixels;
};

/// Pictures of one size in rows on a grey ground.
Picture contactSheet(const std::vector<Picture>& pictures, int columns);

}  // namespace mavu::sculpt
