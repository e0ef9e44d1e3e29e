/*
 * Walks a tree of nodes and flattens its graphics into one list of clip-space vertices, indices
 * and draws. `visit` carries alpha, scissor and mask depth downwards, `add` places a graphic's
 * mesh on the view, and `addTriangle` drops what can't be seen and joins neighbours of equal state
 * into a draw. If the atlas overflows during the walk, `collect` empties it and walks again, up to
 * a fixed number of attempts. `coversView` and `fingerprint` then read the finished lists.
 */
#include "engine/widgets/drawing/UiBatch.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/drawing/UiAtlas.h"

#include <bit>

namespace mavu {

namespace {

/// Not about one half, which layouts hit all the time: two edges a whole number apart must round the same way.
Vector2 snapped(Vector2 pixel) { return {std::floor(pixel.x + 0.47f), std::floor(pixel.y + 0.47f)}; }

}  // namespace

/// How one rectangle's coordinates fall on the view.
class UiBatch::Placement {
public:
    Placement(const UiBatch& batch, const Transform& node)
        : _toClip(batch._worldToClip * node.localToWorld()), _halfView(batch._viewSize / 2) {}

    /// Pixels to a unit at the pivot, along the axis that has more.
    float scale() const {
        const Vector4 origin = _toClip[3];
        auto along = [&](Vector4 axis) {
            // This is how fast the projected point moves as it leaves the pivot, by the quotient
            // rule. Without perspective `axis.w` is 0 and only the plain scale remains.
            const Vector2 slope = axis.xyz().xy() - origin.xyz().xy() * (axis.w / origin.w);
            return (slope * _halfView / origin.w).length();
        };
        // A pivot at or behind the eye gives 0, on which `UiBatch::add` skips the graphic.
        return origin.w > 0 ? std::max(along(_toClip[0]), along(_toClip[1])) : 0;
    }

    /// Whether a mesh made for that resolution lands pixel on pixel.
    bool isTrueTo(float pixelsPerUnit) const {
        auto isStep = [&](Vector4 axis, Vector2 step) {
            // One mesh pixel along the axis must be one view pixel in the same direction, with no
            // change of depth; rotation, tilt or another scale fails this.
            return distance(axis.xyz().xy() * _halfView / (_toClip[3].w * pixelsPerUnit), step) < 1e-3f &&
                   std::abs(axis.w) < 1e-6f;
        };
        return isStep(_toClip[0], Vector2::right) && isStep(_toClip[1], Vector2::up);
    }

    Vector4 clip(Vector2 point) const { return _toClip[0] * point.x + _toClip[1] * point.y + _toClip[3]; }
    Vector2 pixel(Vector4 clip) const { return (clip.xyz().xy() / clip.w + Vector2::one) * _halfView; }

    Vector4 snappedClip(Vector2 point) const {
        const Vector4 exact = clip(point);
        const Vector2 at = snapped(pixel(exact));
        // Multiplying by w undoes the later perspective division. In a view 200 wide, pixel 150
        // becomes 0.5 times w.
        return {(at.x / _halfView.x - 1) * exact.w, (at.y / _halfView.y - 1) * exact.w, exact.z, exact.w};
    }

    /// The pixels that a rectangle spans; the whole view if it reaches behind the eye.
    Rect span(const Rect& rect) const {
        Vector2 low = pixel(clip(rect.min())), high = low;
        for (Vector2 corner : {rect.min(), rect.max(), Vector2{rect.x, rect.yMax()}, Vector2{rect.xMax(), rect.y}}) {
            if (clip(corner).w <= 0) return {Vector2::zero, _halfView * 2};
            low = min(low, pixel(clip(corner)));
            high = max(high, pixel(clip(corner)));
        }
        return Rect::between(low, high);
    }

private:
    Matrix4 _toClip;
    Vector2 _halfView;
};

void UiBatch::collect(RectTransform& root, const View& view, float canvasScale) {
    constexpr int mostAttempts = 8;
    _worldToClip = view.worldToClip;
    _viewSize = {float(view.width), float(view.height)};
    _canvasScale = canvasScale;
    UiAtlas& atlas = UiAtlas::shared();
    // Once the last walk left fewer than half the vertices noted when glyphs were made coarser,
    // full size is tried again: 10000 noted means below 5000. A noted size of 0 never passes this
    // test.
    if (_vertices.size() * 2 < _sizeWhenCoarsened) {
        _sizeWhenCoarsened = 0;
        atlas.makeRoom(0);
    }
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        _vertices.clear();
        _indices.clear();
        _draws.clear();
        visit(root, {.scissor = {Vector2::zero, _viewSize}});
        // Attempt 1 follows `makeRoom(0)`, which empties the atlas but keeps the full size.
        // Attempt 2 is the first with a halved limit, so the size is noted from there on.
        if (attempt > 1) _sizeWhenCoarsened = _vertices.size();
        if (!atlas.overflowed()) return;
        atlas.makeRoom(attempt);
    }
}

void UiBatch::visit(Transform& node, Scope scope) {
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (!rect) return visitChildren(node, scope);
    const RectTransform::Parts& parts = rect->parts();
    if (parts.canvas && !parts.canvas->enabled()) return;
    // `scope` is this call's own copy, so the changes reach the nodes below but not the siblings.
    if (parts.group) scope.alpha *= parts.group->alpha();
    if (scope.alpha <= 0 || scope.scissor.empty()) return;

    constexpr int deepestMask = 255;
    const Ref<Graphic> graphic = parts.graphic;
    const bool masks = graphic && parts.mask && scope.maskDepth < deepestMask;
    // The visible graphic is added before its own mask or rect mask takes effect, so only those
    // further up cut it.
    if (graphic && (!masks || parts.mask->showMaskGraphic)) add(*graphic, scope, Stencil::Test);

    if (parts.rectMask) {
        const Rect span = Placement(*this, node).span(parts.rectMask->area());
        // The edges are rounded like snapped vertices, so that the cut falls on whole pixels.
        scope.scissor = scope.scissor.intersection(Rect::between(snapped(span.min()), snapped(span.max())));
    }
    if (!masks) return visitChildren(node, scope);
    // The mask's shape is added before and after its children. Under no other mask, Enter carries
    // depth 0, while the children and Leave carry 1.
    add(*graphic, scope, Stencil::Enter);
    ++scope.maskDepth;
    visitChildren(node, scope);
    add(*graphic, scope, Stencil::Leave);
}

void UiBatch::visitChildren(Transform& node, const Scope& scope) {
    for (int i = 0; i < node.childCount(); ++i)
        if (Transform& child = *node.childList()[size_t(i)]; child.activeSelf()) visit(child, scope);
}

void UiBatch::add(Graphic& graphic, const Scope& scope, Stencil stencil) {
    const bool isShape = stencil != Stencil::Test;
    Color tint = graphic.tint();
    tint.a *= scope.alpha;
    const Placement placement(*this, *graphic.transform());
    const float scale = placement.scale();
    // A mask's shape counts even when its tint is fully transparent; an ordinary graphic is
    // skipped then.
    if (!(scale > 0) || (!isShape && tint.a <= 0)) return;
    graphic.adaptTo(scale, _canvasScale);
    const UiMesh& mesh = graphic.mesh();
    const Rect span = placement.span(graphic.meshBounds());
    if (mesh.indices.empty() || !span.overlaps(scope.scissor)) return;

    // Rounding the corners of a turned or rescaled mesh would distort it, so such a mesh keeps its
    // exact positions.
    const bool snaps = placement.isTrueTo(graphic.pixelsPerUnit());
    const size_t firstVertex = _vertices.size(), firstIndex = _indices.size();
    for (const UiVertex& vertex : mesh.vertices)
        _vertices.push_back({snaps ? placement.snappedClip(vertex.position) : placement.clip(vertex.position),
                             vertex.uv, vertex.atlasUv, (vertex.color * tint).bytes()});

    State state{graphic.mainTexture().get(), scope.scissor, stencil, scope.maskDepth};
    auto corner = [&](size_t i) { return uint32_t(firstVertex + size_t(mesh.indices[i])); };
    // A mask passes over the leading shadow triangles, so that a shadow doesn't widen what it lets
    // through.
    for (size_t i = isShape ? mesh.shadowIndices : 0; i + 2 < mesh.indices.size(); i += 3)
        addTriangle({corner(i), corner(i + 1), corner(i + 2)}, placement, state);
    // If no triangle was kept, no index refers to the new vertices and they can go.
    if (_indices.size() == firstIndex) _vertices.resize(firstVertex);
}

void UiBatch::addTriangle(const std::array<uint32_t, 3>& corners, const Placement& placement, State& state) {
    constexpr float largeBox = 160 * 160;  // Pixels.
    const Vertex &a = _vertices[corners[0]], &b = _vertices[corners[1]], &c = _vertices[corners[2]];
    auto all = [&](auto test) { return test(a) && test(b) && test(c); };
    const bool paints = state.stencil == Stencil::Test;
    if (paints && all([](const Vertex& v) { return v.color.a == 0; })) return;

    Rect visible = state.scissor;
    // Dividing by w means nothing for a corner behind the eye, so such a triangle isn't culled and
    // the whole scissor counts as its visible part.
    if (all([](const Vertex& v) { return v.clip.w > 0; })) {
        const Vector2 p = placement.pixel(a.clip), q = placement.pixel(b.clip), r = placement.pixel(c.clip);
        visible = visible.intersection(Rect::between(min(p, min(q, r)), max(p, max(q, r))));
        if (visible.empty()) return;
    }

    const bool flat = all([](const Vertex& v) { return identical(v.atlasUv, UiVertex::solidRect.min()); });
    // The caller reuses `state` for the next triangle, so the fill is set anew each time. A
    // visible box of 200 by 150 is 30000 pixels, above the limit of 25600, and may be Flat or
    // Opaque; smaller ones stay Mixed and don't split a draw for their fill.
    state.fill = Fill::Mixed;
    if (paints && flat && visible.width * visible.height >= largeBox)
        state.fill =
            !state.texture && all([](const Vertex& v) { return v.color.a == 255; }) ? Fill::Opaque : Fill::Flat;

    // Only the latest draw can be extended, which keeps the painting order.
    if (_draws.empty() || _draws.back().state != state)
        _draws.push_back({.state = state, .firstIndex = _indices.size()});
    _indices.insert(_indices.end(), corners.begin(), corners.end());
    _draws.back().usesAtlas |= !flat;
    _draws.back().indexCount += corners.size();
}

bool UiBatch::coversView() const {
    constexpr float near = 1e-3f;  // pixels
    const Rect whole(Vector2::zero, _viewSize);
    // Whether two triangles are the halves of an upright rectangle that holds the view.
    const auto halvesCover = [&](size_t first) {
        Vector2 low = Vector2::one * std::numeric_limits<float>::infinity(), high = -low;
        std::array<Vector2, 6> points;
        for (size_t i = 0; i < 6; ++i) {
            const Vector4 clip = _vertices[_indices[first + i]].clip;
            // A point outside this depth range would be clipped away, so the triangle might not
            // cover its whole area.
            if (!(clip.w > 0) || std::abs(clip.z) > clip.w) return false;
            points[i] = (clip.xyz().xy() / clip.w + Vector2::one) * _viewSize / 2;
            low = min(low, points[i]);
            high = max(high, points[i]);
        }
        if (low.x > near || low.y > near || high.x < whole.xMax() - near || high.y < whole.yMax() - near) return false;
        std::array<int, 6> corners;  // of the rectangle, that each point lies at
        for (size_t i = 0; i < 6; ++i) {
            const auto at = [&](float value, float lowEnd, float highEnd) {
                return std::abs(value - lowEnd) < near ? 0 : std::abs(value - highEnd) < near ? 1 : -1;
            };
            const int x = at(points[i].x, low.x, high.x), y = at(points[i].y, low.y, high.y);
            if (x < 0 || y < 0) return false;
            // Bit 0 means the right side and bit 1 the top, so corners that lie across from each
            // other differ in both bits.
            corners[i] = x | y << 1;
        }
        // Each has three corners, and what one leaves out lies across from what the other does.
        const auto missing = [&](size_t from) {
            // A triangle at corners 0, 1 and 3 sets the bits of 11 and lacks corner 2. Its partner
            // at 0, 3 and 2 sets those of 13 and lacks corner 1; 2 ^ 1 is 3, so together they fill
            // the rectangle.
            const int seen = 1 << corners[from] | 1 << corners[from + 1] | 1 << corners[from + 2];
            return std::popcount(unsigned(seen)) == 3 ? std::countr_zero(unsigned(~seen & 15)) : -1;
        };
        const int one = missing(0), other = missing(3);
        return one >= 0 && other >= 0 && (one ^ other) == 3;
    };
    for (const Draw& draw : _draws) {
        const State& state = draw.state;
        // A mask, a narrower scissor or a fill that isn't opaque could leave part of the view
        // showing through.
        if (state.fill != Fill::Opaque || state.stencil != Stencil::Test || state.maskDepth > 0 ||
            state.scissor != whole)
            continue;
        // The step is one triangle, as a covering pair may start at any triangle of the draw, but
        // both halves must belong to the same draw.
        for (size_t i = draw.firstIndex; i + 6 <= draw.firstIndex + draw.indexCount; i += 3)
            if (halvesCover(i)) return true;
    }
    return false;
}

void UiBatch::fingerprint(Fingerprint& print) const {
    // After the atlas is emptied, the same uv may point at another picture, so equal vertices
    // alone don't prove an equal image.
    print.add(UiAtlas::shared().generation());
    print.addBytes(_vertices.data(), _vertices.size() * sizeof(Vertex));
    print.addBytes(_indices.data(), _indices.size() * sizeof(uint32_t));
    // `firstIndex` is left out because it follows from the counts of the draws before it.
    for (const auto& [state, usesAtlas, firstIndex, indexCount] : _draws)
        print.add(state.texture ? state.texture->version() : 0, state.scissor, state.stencil, state.maskDepth,
                  indexCount);
}

}  // namespace mavu
