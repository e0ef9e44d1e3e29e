/*
 * Computes small pictures from formulas over uv, which runs from 0 to 1 across the picture. A
 * table pairs each path with a size, a colour rule and a function; `patternPicture` samples that
 * function for every pixel, and `makePattern` wraps the result in a texture that can compute it
 * again. The table is constant and its functions keep no state, so several threads can compute
 * pictures at once.
 */
#include "engine/render/assets/Patterns.h"

#include <cstring>

namespace mavu {
namespace {

// The ramp falls when `from` is the larger: smooth(0.8, 0.72, v) is 0 at 0.8, 0.5 at 0.76 and 1 at
// 0.72.
float smooth(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// A float holds 24 bits exactly, so the result is not rounded up to 1.
float chance(int x, int y, int seed) { return float(Fingerprint().add(x, y, seed).value() >> 40) / (1 << 24); }

/// Gradient noise around 0 with that many cells each way. It tiles.
float noise(Vector2 uv, int cells) {
    const Vector2 at = uv * cells, corner(std::floor(at.x), std::floor(at.y)), f = at - corner;
    const auto slope = [&](int dx, int dy) {
        // Wrapping the corners makes it tile: with 5 cells, the corner after 4 is 0 again, so the
        // right edge meets the left.
        const int x = (int(corner.x) + dx) % cells, y = (int(corner.y) + dy) % cells;
        return dot(Vector2(chance(x, y, cells), chance(y, x, -cells)) * 2 - Vector2::one, f - Vector2(dx, dy));
    };
    const float across = smooth(0, 1, f.x);
    return lerp(lerp(slope(0, 0), slope(1, 0), across), lerp(slope(0, 1), slope(1, 1), across), smooth(0, 1, f.y));
}

float clouds(Vector2 uv) {
    float sum = 0.5f, weight = 0.55f;
    // Adds layers of 5, 10, 20, 40 and 80 cells, each finer and weaker; whole numbers of cells
    // keep the sum tiling.
    for (int cells = 5; cells <= 80; cells *= 2, weight *= 0.52f) sum += noise(uv, cells) * weight;
    return sum;
}

/// From 0 in the middle of each of `count` stripes to 1 at its borders.
float stripe(float at, int count) { return std::abs(repeat(at * count, 1) * 2 - 1); }

// 0 in the middle, 1 at the middle of each side and about 1.41 in the corners, so shapes that fade
// out by 1 leave the corners empty.
float radius(Vector2 uv) { return (uv * 2 - Vector2::one).length(); }

float glow(Vector2 uv, float tightness) {
    return smooth(1, 0.3f, radius(uv)) / (1 + tightness * radius(uv) * radius(uv));
}

float rays(Vector2 uv, int count, float sharpness) {
    const float around = std::atan2(uv.y - 0.5f, uv.x - 0.5f) + 0.3f;
    // The sine crosses 0 `count` times in a full turn, and each crossing is a ray. Its absolute
    // value hides the jump of atan2 on the left, even for an odd count.
    return std::exp(-std::abs(std::sin(around * count / 2)) * radius(uv) * sharpness) * smooth(1, 0, radius(uv));
}

struct Pattern {
    // Views a literal, so the callback in `makePattern` may keep it.
    std::string_view path;
    int size;
    bool tiles;  ///< opaque grey; the others are white with the value as alpha
    float (*value)(Vector2 uv);
};

constexpr Pattern patterns[]{
    {"cookies/window", 128, true,
     [](Vector2 uv) {
         // One axis of the window: dark above 0.8 for the frame and below 0.03 for the bar through
         // the middle. The product of both axes leaves four bright panes.
         const auto pane = [](float at) {
             return smooth(0.8f, 0.72f, stripe(at, 1)) * smooth(0.03f, 0.09f, stripe(at, 1));
         };
         return pane(uv.x) * pane(uv.y);
     }},
    {"cookies/blinds", 128, true, [](Vector2 uv) { return smooth(0.7f, 0.45f, stripe(uv.y, 7)); }},
    {"cookies/leaves", 128, true, [](Vector2 uv) { return smooth(-0.06f, 0.1f, noise(uv, 6) + 0.6f * noise(uv, 13)); }},
    {"cookies/dots", 128, true,
     [](Vector2 uv) { return smooth(0.8f, 0.62f, Vector2(stripe(uv.x, 5), stripe(uv.y, 5)).length()); }},
    {"flares/sun", 256, false, [](Vector2 uv) { return 1.5f * glow(uv, 30) + 0.25f * rays(uv, 14, 5); }},
    {"flares/star", 256, false, [](Vector2 uv) { return glow(uv, 120) + rays(uv, 4, 30) + 0.4f * rays(uv, 8, 45); }},
    {"flares/ring", 256, false,
     [](Vector2 uv) { return 1.3f * glow(uv, 80) + 0.3f * smooth(0.09f, 0, std::abs(radius(uv) - 0.66f)); }},
    {"flares/streak", 256, false,
     [](Vector2 uv) {
         return 1.2f * glow(uv, 220) + smooth(1, 0, radius(uv)) / (1 + 9000 * (uv.y - 0.5f) * (uv.y - 0.5f));
     }},
    {"flares/ghost", 64, false,
     [](Vector2 uv) { return smooth(0.98f, 0.85f, radius(uv)) * (0.5f + 0.5f * radius(uv)); }},
    {"particles/dot", 64, false, [](Vector2 uv) { return smooth(1, 0, radius(uv)); }},
    {"sprites/disc", 64, false, [](Vector2 uv) { return smooth(0.97f, 0.91f, radius(uv)); }},
    {"sprites/veil", 1, false, [](Vector2) { return 0.04f; }},
    {"sprites/ring", 64, false, [](Vector2 uv) { return smooth(0.13f, 0.07f, std::abs(radius(uv) - 0.84f)); }},
    {"outlines/frame", 64, false, [](Vector2 uv) { return smooth(0.5f, 0.75f, radius(uv)); }},
    {"outlines/cell", 256, false,
     [](Vector2 uv) { return 0.2f * smooth(0.003f, 0.006f, uv.x) + 0.8f * smooth(0.9f, 0.93f, uv.x); }},
    {"noise/clouds", 512, true, clouds},
};

}  // namespace

Bitmap patternPicture(std::string_view path) {
    const auto pattern = std::ranges::find(patterns, path, &Pattern::path);
    if (pattern == std::end(patterns)) return {};

    const int size = pattern->size;
    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres: the first of 64 lies at 0.5 / 64. The clamp is needed
            // because sums such as that of "flares/sun" pass 1.
            const float value = clamp01(pattern->value(Vector2(x + 0.5f, y + 0.5f) / size));
            const Color32 pixel = (pattern->tiles ? Color(value, value, value) : Color::white.withAlpha(value)).bytes();
            std::memcpy(picture.at(x, y), &pixel, 4);
        }
    }
    return picture;
}

std::vector<std::string> patternsIn(std::string_view folder) {
    std::vector<std::string> paths;
    // The slash test keeps "flare" from matching "flares/sun". The prefix test goes first, as
    // `substr` throws when it starts past the end.
    for (const Pattern& pattern : patterns)
        if (pattern.path.starts_with(folder) && pattern.path.substr(folder.size()).starts_with('/'))
            paths.emplace_back(pattern.path);
    return paths;
}

Ref<Texture2D> makePattern(std::string_view path, Bitmap picture) {
    const auto pattern = std::ranges::find(patterns, path, &Pattern::path);
    if (pattern == std::end(patterns)) return nullptr;
    // Its pixels are let go of once uploaded: they are made again if ever they are read.
    const Ref<Texture2D> texture =
        make<Texture2D>(picture.width > 0 ? std::move(picture) : patternPicture(path),
                        std::function([path = pattern->path] { return patternPicture(path); }));
    texture->setWrapMode(pattern->tiles ? WrapMode::Repeat : WrapMode::Clamp);
    return texture;
}

}  // namespace mavu
