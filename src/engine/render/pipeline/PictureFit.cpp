/*
 * Works out where pictures and shapes land on the screen, and keeps reduced, premultiplied copies
 * of textures for display. `PictureFit::of` finds the affine map from texels to pixels for a flat
 * quad, and its other methods read sharpness, reduction and covered pixels from that map. The free
 * functions bound shapes or points in pixels and turn a set of rectangles into a few that do not
 * overlap. `displayCopy` uses such a map to redraw only the changed part of a copy.
 */
#include "engine/render/pipeline/PictureFit.h"

#include "engine/render/pipeline/Painter.h"

namespace mavu {
namespace {

// Clip coordinates from -1 to 1 span the viewport: 0 falls on its middle. Callers check first that
// w is positive.
Vector2 toPixels(Vector4 clip, Rect viewport) {
    return viewport.min() + (Vector2(clip.x, clip.y) / clip.w + Vector2::one) * viewport.size() / 2;
}

// Needs at least one point. The extra pixel on each side allows for rounding: 3.2 to 7.5 becomes 2
// to 9.
Rect wholePixelsAround(std::span<const Vector2> points) {
    Vector2 low = points[0], high = low;
    for (Vector2 point : points) low = min(low, point), high = max(high, point);
    return Rect::between({std::floor(low.x) - 1, std::floor(low.y) - 1},
                         {std::ceil(high.x) + 1, std::ceil(high.y) + 1});
}

struct DisplayCopies {
    struct Copy {
        Ref<RenderTexture> texture;
        int64_t lastUse = 0;
    };

    /// Forgets the copies that the last frames with any picture in them did without.
    void age() {
        // Runs once per frame at most. `uses` thus counts only frames that asked for a copy, and
        // an idle stretch does not age the copies.
        if (std::exchange(lastFrame, Time::frame()) == Time::frame()) return;
        ++uses;
        std::erase_if(copies, [this](const auto& entry) {
            // A copy last used at 10 stays while `uses` is 40 and goes at 41.
            const bool stale = !entry.first || entry.second.lastUse + 30 < uses;
            if (stale) destroy(entry.second.texture);
            return stale;
        });
    }

    std::map<Ref<Texture>, Copy> copies;
    int64_t lastFrame = -1, uses = 0;
};

Global<DisplayCopies> display;

float areaOf(Rect rect) { return rect.empty() ? 0 : rect.width * rect.height; }

/// What of `rect` lies outside `hole`, in up to four rectangles.
void addOutside(Rect rect, Rect hole, std::vector<Rect>& pieces) {
    const Rect common = rect.intersection(hole);
    if (common.empty()) return pieces.push_back(rect);
    const auto add = [&](Vector2 low, Vector2 high) {
        if (const Rect piece = Rect::between(low, high); !piece.empty()) pieces.push_back(piece);
    };
    // Two strips across the full width, then the sides between them, so no pieces overlap. A 10 by
    // 10 square with a 2 by 2 hole in its middle gives 40 + 40 + 8 + 8 = 96.
    add(rect.min(), {rect.xMax(), common.y});
    add({rect.x, common.yMax()}, rect.max());
    add({rect.x, common.y}, {common.x, common.yMax()});
    add({common.xMax(), common.y}, {rect.xMax(), common.yMax()});
}

}  // namespace

std::optional<PictureFit> PictureFit::of(const Shape& shape, const Matrix4& worldToClip, Rect viewport,
                                         Vector2 textureSize, Vector4 tiling) {
    const Mesh& mesh = *shape.mesh;
    if (mesh.triangles().size() != 6 || mesh.uv().size() != mesh.vertices().size()) return {};

    Vector2 pixels[3], texels[3];
    float w[3];
    for (int i = 0; i < 3; ++i) {
        const int corner = mesh.triangles()[i];
        const Vector4 clip = worldToClip * (shape.toWorld * Vector4(mesh.vertices()[corner], 1));
        w[i] = clip.w;
        // Equal w at the corners means no perspective, without which a single step per texel would
        // not hold across the picture. The negated comparison also turns away NaN.
        if (!(w[i] > 0) || std::abs(w[i] - w[0]) > w[0] * 1e-3f) return {};
        pixels[i] = toPixels(clip, viewport);
        texels[i] = (mesh.uv()[corner] * Vector2(tiling.x, tiling.y) + Vector2(tiling.z, tiling.w)) * textureSize;
    }
    const Vector2 u = texels[1] - texels[0], v = texels[2] - texels[0], p = pixels[1] - pixels[0],
                  q = pixels[2] - pixels[0];
    const float area = cross(u, v);
    if (std::abs(area) < Tiny) return {};
    // Solves p = stepX * u.x + stepY * u.y, and the same for q and v. With u = (100, 0), v = (0,
    // 100), p = (50, 0) and q = (0, 50), the steps are (0.5, 0) and (0, 0.5): half a pixel per
    // texel.
    const Vector2 stepX = (p * v.y - q * u.y) / area, stepY = (q * u.x - p * v.x) / area;
    return PictureFit{pixels[0] - stepX * texels[0].x - stepY * texels[0].y, stepX, stepY};
}

bool PictureFit::texelForPixel(Vector2 textureSize) const {
    const auto drift = [](Vector2 v) { return distance(v, Vector2(std::round(v.x), std::round(v.y))); };
    // The error of a step adds up across the texture: 1.0001 over 1024 texels is off by about 0.1
    // and fails. The product of the lengths rejects whole steps that are not one pixel, such as 0
    // or 2.
    return drift(origin) + drift(stepX) * textureSize.x + drift(stepY) * textureSize.y < 0.01f &&
           std::abs(stepX.length() * stepY.length() - 1) < 0.01f;
}

// The shorter step decides, so a picture squeezed in one direction counts by that one.
float PictureFit::texelsPerPixel() const { return 1 / std::max(std::min(stepX.length(), stepY.length()), Tiny); }

Rect PictureFit::pixelsOf(Rect texels) const {
    if (texels.empty()) return {};
    // Filtering spreads a texel beyond its own place, and further the more the picture shrinks: at
    // 2 texels per pixel, 5 texels are added on each side.
    const float blur = 1 + 2 * texelsPerPixel();
    const auto at = [&](float x, float y) { return origin + stepX * x + stepY * y; };
    const float left = texels.x - blur, right = texels.xMax() + blur, bottom = texels.y - blur,
                top = texels.yMax() + blur;
    return wholePixelsAround(std::array{at(left, bottom), at(left, top), at(right, bottom), at(right, top)});
}

Rect pixelsOf(const Shape& shape, const Matrix4& worldToClip, Rect viewport) {
    const Bounds box = shape.mesh->bounds();
    std::array<Vector2, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the low or high side per axis: 5 is high in x and z, low in y.
        const Vector3 corner = box.min() + box.size() * Vector3(i & 1, i >> 1 & 1, i >> 2);
        const Vector4 clip = worldToClip * (shape.toWorld * Vector4(corner, 1));
        // A corner at or behind the eye has no place on the screen, so the shape may reach
        // anywhere.
        if (!(clip.w > 0) || !clip.finite()) return viewport;
        corners[i] = toPixels(clip, viewport);
    }
    return wholePixelsAround(corners).intersection(viewport);
}

Rect pixelsOf(std::span<const Vector3> points, const Matrix4& worldToClip, Rect viewport) {
    if (points.empty()) return {};
    std::vector<Vector2> onScreen;
    for (const Vector3 point : points) {
        const Vector4 clip = worldToClip * Vector4(point, 1);
        if (!(clip.w > 0) || !clip.finite()) return viewport;
        onScreen.push_back(toPixels(clip, viewport));
    }
    return wholePixelsAround(onScreen).intersection(viewport);
}

// An empty rectangle adds nothing, so a union can start from a default one without being drawn
// towards the origin.
Rect united(Rect a, Rect b) {
    return a.empty() ? b : b.empty() ? a : Rect::between(min(a.min(), b.min()), max(a.max(), b.max()));
}

std::vector<Rect> separated(std::vector<Rect> rects) {
    // Every rectangle costs each pass over the part a draw, so those that would cover few pixels more as one are one.
    constexpr float wasteTaken = 64 * 64;
    std::erase_if(rects, [](const Rect& rect) { return rect.empty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const Rect both = united(rects[i], rects[j]);
                const float covered = areaOf(rects[i]) + areaOf(rects[j]) - areaOf(rects[i].intersection(rects[j]));
                // Two 100 by 100 squares 10 apart waste 1000 pixels and become one; 50 apart they
                // would waste 5000, over the 4096 taken, and stay two.
                if (areaOf(both) - covered > wasteTaken) continue;
                rects[i] = both;
                rects.erase(rects.begin() + ptrdiff_t(j));
                // The search starts over, since the grown rectangle may now suit one that was
                // passed before. Each merge removes a rectangle, so it ends.
                merged = true;
            }
    }
    // The passes that lay the sky under the part or blend over it must see each pixel once.
    std::vector<Rect> apart;
    for (const Rect& rect : rects) {
        std::vector<Rect> pieces{rect};
        for (const Rect& taken : apart) {
            std::vector<Rect> outside;
            // Each piece loses what earlier rectangles already cover; one that is wholly covered
            // leaves none.
            for (const Rect& piece : pieces) addOutside(piece, taken, outside);
            pieces = std::move(outside);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    return apart;
}

Ref<Texture> displayCopy(Texture& texture, int level) {
    display->age();
    // There is one copy per texture, so asking for another level replaces it.
    auto& [copy, lastUse] = display->copies[&texture];
    lastUse = display->uses;

    Rect changed = texture.takeChangedArea();
    const int width = std::max(texture.width() >> level, 1), height = std::max(texture.height() >> level, 1);
    if (!copy || copy->size() != Vector2(width, height)) {
        destroy(std::exchange(copy, make<RenderTexture>(width, height)));
        // A new copy holds nothing yet, so the changes alone would not fill it.
        changed = texture.paintedArea();
    }
    // Set even when no pixels changed, as the texture's mode may have.
    copy->setWrapMode(texture.wrapMode());
    if (changed.empty()) return copy;

    Painter painter(Surface::premultiplied(*copy));
    // This fit maps the texture's texels to the copy's pixels, and its margin takes in neighbours
    // that filtering blends with the changed ones.
    painter.clip(
        PictureFit{{}, {float(width) / texture.width(), 0}, {0, float(height) / texture.height()}}.pixelsOf(changed));
    painter.cover(stockMaterial("effects/premultiply").state(), &texture);
    return copy;
}

}  // namespace mavu
