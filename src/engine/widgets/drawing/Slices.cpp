/*
 * Cuts rectangles into three by three quads, so that corners can keep their shape while edges and
 * middle stretch. `addBox` turns its measures into whole pixels, gets a matching picture from the
 * shared atlas and gives `addGrid` parallel grids for place, texture and atlas. `addSliced` uses
 * the same grid with solid coverage.
 */
#include "engine/widgets/drawing/Slices.h"

#include "engine/widgets/drawing/UiAtlas.h"

namespace mavu {

namespace {

Rect shrunk(const Rect& rect, float by) {
    return Rect::between(rect.min() + Vector2{by, by}, rect.max() - Vector2{by, by});
}

/// A frame cut into three columns and three rows around its inner part.
struct Grid {
    Rect outer, inner;

    Rect cell(int column, int row) const {
        const Vector2 cuts[] = {outer.min(), inner.min(), inner.max(), outer.max()};
        return Rect::between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
    }
};

void addGrid(UiMesh& mesh, const Grid& place, Color color, const Grid& uv, const Grid& atlasUv, bool hollow) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool middle = row == 1 && column == 1;
            if ((middle && hollow) || place.cell(column, row).empty()) continue;
            // The middle is fully covered, so it takes the atlas's solid spot instead of the
            // picture.
            const Rect coverage = middle ? UiVertex::solidRect : atlasUv.cell(column, row);
            mesh.addQuad(quadCorners(place.cell(column, row), color, uv.cell(column, row), coverage));
        }
    }
}

}  // namespace

void addBox(UiMesh& mesh, const Rect& rect, const BoxStyle& style, float pixelsPerUnit, Color color, const Rect& uv) {
    if (rect.empty()) return;
    constexpr float largestCorner = 256;  // Pixels. A larger one is magnified.
    const float half = std::min(rect.width, rect.height) / 2;
    // Blur is limited first and the radius gets what is left: in a rect of 40 by 20, half is 10,
    // so a blur of 4 allows a radius of 6.
    const float blur = clamp(style.blur, 0, half), radius = clamp(style.radius, 0, half - blur);
    const float border = clamp(style.border, 0, half), reach = std::max(radius, border) + 2 * blur;
    if (reach <= 0 || half * 2 * pixelsPerUnit < 1) {
        // A hairline keeps a whole pixel, or it would vanish between two rows of them.
        const Vector2 size = max(rect.size(), Vector2::one / pixelsPerUnit);
        return mesh.addRect({rect.min() - (size - rect.size()) / 2, size}, color, uv);
    }

    pixelsPerUnit = std::min(pixelsPerUnit, largestCorner / reach);
    // A length above zero keeps at least one pixel; a thin border rounded to 0 would make
    // `BoxShape` a filled box.
    auto pixels = [&](float length) { return length > 0 ? std::max(1, roundToInt(length * pixelsPerUnit)) : 0; };
    // Rounding must not push the radius past half the box: a half side of 7.5 pixels allows 7, not
    // 8. The 0.01 keeps 7.999 from dropping to 7.
    const BoxShape shape{std::min(pixels(radius), std::max(1, floorToInt(half * pixelsPerUnit + 0.01f))),
                         pixels(border), pixels(blur)};
    const Rect patch = UiAtlas::shared().box(shape);
    // The patch is empty when the atlas is full; `UiBatch::collect` then makes room and walks
    // again.
    if (patch.empty()) return;

    const Rect outer = shrunk(rect, -blur);
    const float corner = std::min(float(shape.corner()) / pixelsPerUnit, half + blur);
    const Rect inner = shrunk(outer, corner);
    auto toUv = [&](Vector2 point) {
        const Vector2 from = point - outer.min();
        return uv.min() + uv.size() * Vector2{from.x / outer.width, from.y / outer.height};
    };
    addGrid(mesh, {outer, inner}, color, {uv, Rect::between(toUv(inner.min()), toUv(inner.max()))},
            {patch, shrunk(patch, float(shape.corner()) / UiAtlas::side)}, style.hollow || border > 0);
}

void addSliced(UiMesh& mesh, const Rect& rect, const Rect& inner, Color color, const Rect& uv, const Rect& innerUv) {
    addGrid(mesh, {rect, inner}, color, {uv, innerUv}, {UiVertex::solidRect, UiVertex::solidRect}, false);
}

Rect fitInside(const Rect& box, Vector2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return box;
    // The smaller ratio fits both sides: a shape of 2 by 1 in a box of 100 by 80 is scaled by 50,
    // to 100 by 50.
    const Vector2 size = shape * std::min(box.width / shape.x, box.height / shape.y);
    return {box.center() - size / 2, size};
}

}  // namespace mavu
