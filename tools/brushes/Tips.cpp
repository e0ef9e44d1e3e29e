/*
 * Computes the brush tips and grains from formulas and writes them as pictures. Each shape is a
 * function from a place to an amount of paint, and picture() samples it over a grid and stores the
 * average as alpha. The irregular shapes draw on a hash of whole numbers instead of a random
 * generator, so a run repeats the last one exactly.
 */
#include "Tips.h"

#include <functional>

#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/math/Math.h"

namespace mavu::brushes {
namespace {

/// How much paint there is at a place of the tip, which reaches from -1 to 1.
using Shape = std::function<float(Vector2)>;

// The limits may be given in falling order: smoothstep(1, 0.6, r) is 0 at r = 1, 0.5 at 0.8 and 1
// at 0.6.
float smoothstep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// From 0 to 1, and the same on every machine.
float chance(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, which this mixing relies on. Signed overflow would
    // be undefined.
    uint32_t bits = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return float((bits ^ bits >> 16) & 0xFFFF) / 0xFFFF;
}

/// Smooth, with that many cells across the tip, and seamless when it is tiled.
float noise(Vector2 p, int cells, int seed) {
    // Maps -1 to 1 onto 0 to cells: with 4 cells, the middle of the tip is at 2.
    const Vector2 at = (p + Vector2::one) / 2 * float(cells);
    const int x = floorToInt(at.x), y = floorToInt(at.y);
    const float u = smoothstep(0, 1, at.x - float(x)), v = smoothstep(0, 1, at.y - float(y));
    // The remainder makes the last cell share its far corners with the first, which closes the
    // seam. It needs p to be at least -1, since a negative index would have a negative remainder.
    const auto corner = [&](int dx, int dy) { return chance((x + dx) % cells, (y + dy) % cells, seed); };
    return lerp(lerp(corner(0, 0), corner(1, 0), u), lerp(corner(0, 1), corner(1, 1), u), v);
}

// A hard edge. What smoothness it gets comes from the averaging in picture().
float inside(float distance) { return distance < 0 ? 1 : 0; }

// Negative inside the box, zero on its outline. The half size includes the rounded corners, so a
// larger radius does not make the box grow.
float roundedBox(Vector2 p, Vector2 half, float radius) {
    return max(max(p, -p) - half + Vector2(radius, radius), Vector2::zero).length() - radius;
}

// Falls from 1 at the centre to 0 at the rim: 0.42 at half the radius. The maximum keeps places
// beyond the rim at 0, where the cube would be negative.
float soft(Vector2 p) { return std::pow(std::max(1 - p.sqrLength(), 0.f), 3.f); }

float grain(Vector2 p) { return smoothstep(1, 0.55f, p.length()) * lerp(0.55f, 1, noise(p, 7, 1)); }

float tooth(Vector2 p) {
    // The three layers can swing 0.8 either way from 0.5, so the sum may leave the range 0 to 1.
    // picture() clamps it.
    return 0.5f + (noise(p, 171, 2) - 0.5f) * 0.9f + (noise(p, 85, 3) - 0.5f) * 0.55f +
           (noise(p, 23, 4) - 0.5f) * 0.15f;
}

/// Hairs in rows along x. Each has a twin opposite, so that the tip looks the same from either end of a stroke.
float bristles(Vector2 p) {
    constexpr int pairs = 15;
    float paint = 0;
    for (int i = 0; i < pairs; ++i) {
        // Each hair stays within the middle 60 percent of its row, so neighbours differ in height
        // by at least 0.4 of a row.
        const float y = (float(i) + 0.2f + chance(i, 0, 5) * 0.6f) / pairs * 0.93f;
        // The square root narrows the spread towards the top and bottom, which keeps the hairs'
        // centres within a round outline.
        const Vector2 hair((chance(i, 1, 5) - 0.5f) * 1.1f * std::sqrt(1 - y * y), y);
        const float thickness = lerp(0.022f, 0.06f, chance(i, 2, 5)), load = lerp(0.12f, 1, chance(i, 3, 5));
        // Overlapping hairs take the larger value instead of adding up. One reaches 1 / 3.5, about
        // 0.29, along x, but only its thickness along y.
        for (const Vector2 at : {hair, -hair})
            paint = std::max(paint, soft((p - at) * Vector2(3.5f, 1 / thickness)) * load * (1 - 0.55f * y * y));
    }
    return paint;
}

// A higher gaps value leaves less paint, with a soft edge 0.12 to either side. Both layers repeat
// across the tip, so the grain tiles.
Shape chalk(int cells, float gaps) {
    return [=](Vector2 p) {
        return smoothstep(gaps - 0.12f, gaps + 0.12f, noise(p, cells, cells) * 0.7f + noise(p, cells * 2, 9) * 0.3f);
    };
}

float leaf(Vector2 p) {
    // Distances are taken from a curved midrib, and their absolute value makes both halves of the
    // blade alike.
    const float bent = p.y - 0.12f * (0.5f - p.x * p.x), across = std::abs(bent),
                along = inverseLerp(-0.66f, 0.97f, p.x);
    const float width = 0.43f * std::sin(Pi * std::pow(along, 0.75f)) * (1 - 0.25f * along);
    const bool isStalk = p.x > -0.96f && p.x < -0.55f && across < 0.022f;
    const bool isRib = p.x > -0.55f && across < 0.02f * (1 - along);
    // Subtracting part of the distance from the rib slants the veins, one every 0.25 along x.
    const bool isVein = repeat(p.x - across * 0.9f, 0.25f) < 0.026f && across < width * 0.72f && p.x - across > -0.6f;
    return isStalk || (across < width && !isRib && !isVein) ? 1 : 0;
}

float star(Vector2 p) {
    constexpr float sector = 2 * Pi / 5;
    // Folds the plane onto half a point of the star, 0 to 36 degrees from its axis: 80 degrees
    // becomes 8. One straight edge then describes all ten.
    const float angle = std::abs(repeat(std::atan2(p.x, p.y) + sector / 2, sector) - sector / 2);
    const Vector2 folded = Vector2(std::sin(angle), std::cos(angle)) * p.length(), point(0, 0.88f);
    const Vector2 edge = Vector2(std::sin(sector / 2), std::cos(sector / 2)) * 0.38f - point;
    const Vector2 nearest = point + edge * clamp01(dot(folded - point, edge) / edge.sqrLength());
    // Inside the edge, or within 0.07 of it, which rounds the tips and lets them reach 0.95.
    return cross(edge, folded - point) < 0 || distance(folded, nearest) < 0.07f ? 1 : 0;
}

float heart(Vector2 p) {
    const Vector2 half(std::abs(p.x), p.y);
    const bool inLobe = distance(half, Vector2(0.38f, 0.3f)) < 0.5f;
    // Fills in below the lobes, down to a tip at y = -0.824.
    const bool inPoint = half.y < 0.3f && half.y > half.x * 1.05f - 0.824f && half.x + half.y < 0.69f;
    return inLobe || inPoint ? 1 : 0;
}

float comb(Vector2 p) { return smoothstep(1, 0.6f, p.length()) * smoothstep(0.4f, 0.65f, noise(p, 14, 11)); }

Bitmap picture(const Shape& shape, Vector2 size, int samples) {
    Bitmap bitmap(int(size.x), int(size.y));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            float sum = 0;
            for (int i = 0; i < samples * samples; ++i) {
                const Vector2 within = (Vector2(i % samples, i / samples) + Vector2(0.5f, 0.5f)) / float(samples);
                // Clamped before adding, so that a value above 1 cannot make up for a lower one in
                // the same pixel.
                sum += clamp01(shape((Vector2(x, y) + within) * Vector2(2 / size.x, 2 / size.y) - Vector2::one));
            }
            std::fill_n(bitmap.at(x, y), 3, 255);
            bitmap.at(x, y)[3] = uint8_t(roundToInt(sum / float(samples * samples) * 255));
        }
    }
    return bitmap;
}

}  // namespace

void writeTips(const std::string& folder) {
    const struct {
        const char* name;
        /// In the proportions of its marks, or their long sides would be blurred.
        Vector2 size;
        Shape shape;
        int samples = 4;
    } tips[]{
        {"hard", {256, 256}, [](Vector2 p) { return inside(p.length() - 0.95f); }},
        {"soft", {64, 64}, soft},
        {"grain", {32, 32}, grain},
        {"tooth", {256, 256}, tooth, 1},
        {"chisel",
         {40, 120},
         [](Vector2 p) {
             // The picture is three times as high as it is wide. Scaling y by 3 gives both axes
             // the same unit, so the corners come out round.
             return inside(roundedBox(p * Vector2(1, 3), {0.8f, 2.75f}, 0.55f));
         }},
        {"square",
         {64, 64},
         [](Vector2 p) {
             return inside(roundedBox(p, {0.5f, 0.93f}, 0.16f));
         }},
        {"bristles", {128, 128}, bristles},
        {"chalkFine", {32, 32}, chalk(16, 0.3f)},
        {"chalkCoarse", {32, 32}, chalk(4, 0.46f)},
        {"chalkCrumbly", {32, 32}, chalk(5, 0.74f)},
        {"leaf", {256, 256}, leaf},
        {"star", {256, 256}, star},
        {"heart", {256, 256}, heart},
        {"scrap",
         {64, 64},
         [](Vector2 p) {
             return inside(roundedBox({p.x - p.y * 0.25f, p.y}, {0.75f, 0.45f}, 0.12f));
         }},
        {"comb", {64, 64}, comb},
    };
    Folders::create(folder);
    for (const auto& tip : tips)
        Files::writeBytes(folder + "/" + tip.name + ".png", encodePng(picture(tip.shape, tip.size, tip.samples)));
}

}  // namespace mavu::brushes
