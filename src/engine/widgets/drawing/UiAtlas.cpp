/*
 * Packs coverage pictures onto the shelves of one square atlas and tells where each lies. `glyph`,
 * `icon` and `box` build a key from rounded pixel sizes and go through `find`, which rasterizes
 * only new keys; `add` then reserves the space and queues a patch for the graphics device. Once
 * something finds no room, `_overflowed` stays set until `makeRoom` empties everything.
 */
#include "engine/widgets/drawing/UiAtlas.h"

#include "engine/core/Global.h"
#include "engine/widgets/text/FontFace.h"
#include "engine/widgets/text/Icon.h"

#include <algorithm>
#include <cmath>

namespace mavu {

namespace {

constexpr float finestEm = 384;
constexpr int shelfStep = 8;

/// With an empty pixel all round, so that filtering picks up nothing of the neighbours.
Coverage padded(const Coverage& source) {
    Coverage result{.width = source.width + 2, .height = source.height + 2};
    result.pixels.resize(size_t(result.width) * size_t(result.height));
    // Taking off `left` and `bottom` cancels the offset that `Coverage::add` applies, so the
    // picture starts at pixel (1, 1).
    result.add(source, 1 - source.left, 1 - source.bottom);
    return result;
}

Rect placed(const Rect& pixels, Vector2 originInPixels, float pixelsPerUnit) {
    return {(originInPixels.x + pixels.x) / pixelsPerUnit, (originInPixels.y + pixels.y) / pixelsPerUnit,
            pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit};
}

}  // namespace

UiAtlas& UiAtlas::shared() {
    static Global<UiAtlas> atlas;
    return *atlas;
}

UiAtlas::UiAtlas() { makeRoom(0); }

void UiAtlas::makeRoom(int attempt) {
    _entries.clear();
    _shelves.clear();
    _patches.clear();
    // Attempt 0 allows 384 pixels, attempt 1 allows 192 and attempt 2 allows 96.
    _largestEm = finestEm / float(1 << attempt);
    _overflowed = false;
    ++_generation;
    // It has to be added while the shelves are empty, so that it lands in the atlas's first corner
    // after each emptying.
    add({.width = 4, .height = 4, .pixels = std::vector<uint8_t>(16, 255)});  // Where `UiVertex::solidRect` points.
}

const UiAtlas::Entry& UiAtlas::find(const Key& key, const auto& rasterize) {
    auto [entry, isNew] = _entries.try_emplace(key);
    // After an overflow a new key keeps an empty entry and nothing more is rasterized. The
    // returned reference survives later insertions, as map nodes stay put, but not `makeRoom`.
    if (isNew && !_overflowed) entry->second = add(rasterize());
    return entry->second;
}

UiAtlas::Entry UiAtlas::add(const Coverage& coverage) {
    if (coverage.pixels.empty()) return {};
    // Heights are rounded up to a multiple of eight so that similar pictures share a shelf: 13
    // rows and 2 of padding make 16.
    const int width = coverage.width + 2, height = (coverage.height + 2 + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& candidate) { return candidate.height == height && candidate.used + width <= side; });
    if (shelf == _shelves.end()) {
        int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + height > side || width > side) {
            _overflowed = true;
            return {};
        }
        shelf = _shelves.insert(_shelves.end(), {y, height});
    }
    const int x = std::exchange(shelf->used, shelf->used + width);
    _patches.push_back({x, shelf->y, padded(coverage)});
    const float w = float(coverage.width), h = float(coverage.height);
    // The uv leaves out the padding, hence the one pixel added to x and y.
    return {{float(coverage.left), float(coverage.bottom), w, h},
            {float(x + 1) / side, float(shelf->y + 1) / side, w / side, h / side}};
}

AtlasQuad UiAtlas::glyph(const FontFace& face, unsigned id, bool slanted, float size, Vector2 origin,
                         float pixelsPerUnit) {
    pixelsPerUnit = std::min(pixelsPerUnit, _largestEm / size);
    const int quarterPixels = std::max(1, int(std::lround(size * pixelsPerUnit * 4)));
    // Small letters spaced by whole pixels look uneven, so they come in three shifted copies.
    const int phases = size * pixelsPerUnit < 32 ? 3 : 1;
    // With three phases, an origin at pixel 5.4 gives 16 steps, thus column 5 and phase 1: the
    // copy shifted by a third of a pixel.
    const float steps = std::round(origin.x * pixelsPerUnit * float(phases));
    const float column = std::floor(steps / float(phases));
    const int phase = std::clamp(int(steps - column * float(phases)), 0, phases - 1);

    const Entry& entry = find({&face, int(id), quarterPixels, phase * 2 + slanted}, [&] {
        return face.rasterize(id, {float(quarterPixels) / 4, float(phase) / float(phases), slanted});
    });
    return {placed(entry.pixels, {column, std::round(origin.y * pixelsPerUnit)}, pixelsPerUnit), entry.uv};
}

AtlasQuad UiAtlas::icon(const Icon& icon, const Rect& box, float pixelsPerUnit) {
    const float size = std::min(box.width, box.height);
    if (!(size > 0)) return {};
    pixelsPerUnit = std::min(pixelsPerUnit, _largestEm / size);
    const int pixels = std::max(1, int(std::lround(size * pixelsPerUnit)));
    const Entry& entry = find({&icon, pixels, 0, 0}, [&] { return icon.rasterize(pixels); });
    const Vector2 corner = box.center() * pixelsPerUnit - Vector2{float(pixels), float(pixels)} / 2.f;
    return {placed(entry.pixels, corner, pixelsPerUnit), entry.uv};
}

Rect UiAtlas::box(BoxShape shape) {
    // The null pointer keeps box keys apart from those of glyphs and icons, which start with an
    // object's address.
    return find({nullptr, shape.radius, shape.border, shape.blur}, [&] { return rasterizeBox(shape); }).uv;
}

}  // namespace mavu
