/*
 * Builds a frame's outline, turns it into a mesh and cuts it in two. BuildTrapezoidal lays this
 * frame over its nearest neighbour and calls TrapezoidalMatch, which makes two opposite planes
 * through one point and has TrapezoidalMatchPoints clip the same corners for either frame. Each
 * clipped list goes to Build, which marks the mesh as out of date.
 */
#include "ui/widgets/shapes/Trapezoidal.h"

#include "foundation/helpers/GeometryEx.h"

namespace mavu {
namespace {

/// World units by which a cut may miss an edge's end or the frame's rectangle.
constexpr float slack = 0.01f;

/// Where the edge from `a` to `b` leaves the positive side of the plane, in the frame's coordinates like the two.
std::optional<Vector2> _raycast(const Plane& plane, Vector2 a, Vector2 b, const Transform& frame, Rect worldRect) {
    const Vector3 from = frame.transformPoint(Vector3(a)), edge = frame.transformPoint(Vector3(b)) - from;
    // descent is the height lost per unit of edge length: with height 3 and descent 0.6 the plane
    // is met 5 units along, halfway down an edge of 10.
    const float height = plane.distanceTo(from), descent = -dot(plane.normal, edge.normalized());
    // A start on the plane itself doesn't count, so a cut through a corner is found on the edge
    // that ends there and not on the one that starts there. The slack keeps rounding from losing
    // it.
    if (height <= 0 || descent <= 0 || height / descent > edge.length() + slack) return {};

    const Vector3 hit = from + edge.normalized() * (height / descent);
    if (!worldRect.contains(hit.xy())) return {};
    // The share of the way is the same in world and local coordinates.
    return lerpUnclamped(a, b, height / descent / edge.length());
}

}  // namespace

void Trapezoidal::onCreate() {
    Polygon::onCreate();
    if (points->empty()) BuildRectangle();
}

void Trapezoidal::Build(SharedCorners _points) {
    if (FAILED_IF(_points == null)) return;
    points = std::move(_points);
    setVerticesDirty();
}

void Trapezoidal::BuildRectangle() {
    const Rect r = rect();
    // Top left, bottom left, bottom right, top right: isRect compares the corners in this order.
    Build(std::make_shared<Corners>(Corners{{r.x, r.yMax()}, r.min(), {r.xMax(), r.y}, r.max()}));
}

bool Trapezoidal::isRect() const {
    const Corners& p = *points;
    return p.size() >= 4 && p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
}

Vector2 Trapezoidal::_center() const {
    Vector2 sum;
    for (Vector2 point : *points) sum += point;
    return points->empty() ? sum : sum / float(cornerCount());
}

Rect Trapezoidal::worldRect() const {
    Rect bounds(transform()->position().xy(), Vector2::zero);
    for (Vector2 point : *points)
        bounds = RectEx::encapsulate(bounds, transform()->transformPoint(Vector3(point)).xy());
    return bounds;
}

Vector2 Trapezoidal::getNormal(int pIndex) const {
    if (FAILED_IF(points->empty())) return {};
    const Vector2 c = corner(pIndex);
    // Both unit vectors point out of the corner, so s lies along its bisector. For the upper right
    // corner of a rectangle s is (1, 1), and an edgeSize of 10 gives about (8.54, 8.54). corner
    // must wrap, as it also gets -1 and the count.
    const Vector2 s = (c - corner(pIndex - 1)).normalized() + (c - corner(pIndex + 1)).normalized();
    return (s + s.normalized()) * (edgeSize / 2);
}

void Trapezoidal::fillMesh(UiMesh& mesh) {
    if (points->empty()) return;
    auto addInner = [&](int k) { mesh.addVertex(corner(k) - getNormal(k), color(), getCenterUV()); };
    auto addRim = [&](int k) { mesh.addVertex(corner(k), color(), getUV(k)); };

    mesh.addVertex(_center(), color(), getCenterUV());
    // The first inner corner is added again at the end to close the fan, so inner corner k is
    // vertex k + 1.
    for (int k = 0; k <= cornerCount(); ++k) {
        addInner(k);
        if (k > 0) mesh.addTriangle(0, k + 1, k);
    }
    for (int k = 0; k < cornerCount(); ++k) {
        const int a = mesh.vertexCount();
        addRim(k);
        addInner(k);
        addInner(k + 1);
        addRim(k + 1);
        mesh.addTriangle(a, a + 1, a + 2);
        mesh.addTriangle(a + 2, a + 3, a);
    }
}

std::vector<Ref<Trapezoidal>> Trapezoidal::neighbours() const {
    Ref<Transform> parent = transform()->parent();
    if (!parent) return {};
    auto frames = parent->getAllInChildren<Trapezoidal>();
    std::erase_if(frames, [this](auto& frame) { return frame.get() == this; });
    return frames;
}

Ref<Trapezoidal> Trapezoidal::findBaseTrapezoidal() const {
    const auto frames = neighbours();
    if (frames.empty()) return nullptr;
    // min needs a range that isn't empty; of equally near frames the first wins.
    return std::ranges::min(frames, {}, [&](auto& frame) { return distance(frame->worldCenter(), worldCenter()); });
}

Ref<Trapezoidal> Trapezoidal::findBaseTrapezoidal(const Ref<Trapezoidal>& topTrapezoidal, Vector2 mousePosition,
                                                  const Ref<Camera>& camera) {
    for (auto& frame : topTrapezoidal->neighbours())
        if (frame->rectTransform().containsScreenPoint(mousePosition, camera)) return frame;
    return nullptr;
}

void Trapezoidal::BuildTrapezoidal() {
    Ref<Trapezoidal> baseTrapezoidal = findBaseTrapezoidal();
    if (FAILED_IF(baseTrapezoidal == null)) return;
    // Taken before the move, which shifts worldCenter: the place where this frame lay decides the
    // cut.
    const Vector2 reference = worldCenter();
    rectTransform().setAnchoredPosition3D(baseTrapezoidal->rectTransform().anchoredPosition3D());
    rectTransform().setSizeDelta(baseTrapezoidal->rectTransform().sizeDelta());
    TrapezoidalMatch(*baseTrapezoidal->points, baseTrapezoidal->worldRect(), reference, baseTrapezoidal, this);
}

// The corners come by value because the first cut replaces the base's list while the second still
// needs the old one.
void Trapezoidal::TrapezoidalMatch(Corners baseFourCorners, Rect baseWorldRect, Vector2 topReference,
                                   const Ref<Trapezoidal>& baseTrapezoidal, const Ref<Trapezoidal>& topTrapezoidal) {
    const Vector3 p(RectEx::clamp(baseWorldRect, topReference));
    const Vector2 margin(slack, slack);
    const Rect reach = Rect::between(baseWorldRect.min() - margin, baseWorldRect.max() + margin);
    // For a rectangle from (0, 0) to (10, 6) and a reference at (8, 3) the plane is x = 8: the
    // base keeps x < 8 and the top the rest.
    const Vector3 toCenter = Vector3(reach.center()) - p;
    // At the very centre there is no direction to cut across, so both outlines stay as they are.
    if (toCenter == Vector3::zero) return;
    TrapezoidalMatchPoints(Plane::through(p, toCenter.normalized()), baseFourCorners, reach, baseTrapezoidal);
    TrapezoidalMatchPoints(Plane::through(p, -toCenter.normalized()), baseFourCorners, reach, topTrapezoidal);
}

void Trapezoidal::TrapezoidalMatchPoints(const Plane& plane, const Corners& baseFourCorners, Rect baseWorldRect,
                                         const Ref<Trapezoidal>& trapezoidal) {
    if (FAILED_IF(trapezoidal == null)) return;
    const int n = int(baseFourCorners.size());
    auto at = [&](int i) { return baseFourCorners[(i + n) % n]; };
    auto crossing = [&](int i, int j) {
        return _raycast(plane, at(i), at(j), *trapezoidal->transform(), baseWorldRect);
    };

    int last = 0;
    while (last < n && !crossing(last, last + 1)) ++last;
    // No edge crosses the plane, so the frame keeps the outline it has.
    if (failedIf(last == n, "newPoints.Count != 0  newPoints.Count=", 0)) return;

    // Back from the edge that leaves the positive side to the one that enters it; the corner there closes the list.
    Corners kept{at(last), *crossing(last, last + 1)};
    // For the square (0, 10), (0, 0), (10, 0), (10, 10) and the side x < 4, last is 1 and kept
    // starts as (0, 0), (4, 0); j = 0 then adds (4, 10) and (0, 10).
    for (int j = last; j > last - n; --j) {
        if (const auto entry = crossing(j, j - 1)) {
            kept.insert(kept.end(), {*entry, at(j)});
            break;
        }
        if (j != last) kept.insert(kept.begin(), at(j));
    }
    // If a single corner lies inside, it is both first and last in the list, so one copy goes.
    if (kept.front() == kept.back()) kept.pop_back();
    trapezoidal->Build(std::make_shared<Corners>(std::move(kept)));
}

void Trapezoidal::describe(Class<Trapezoidal>& c) {
    c.base<Polygon>();
    c.field("edgeSize", &Trapezoidal::edgeSize);
    c.property("isRect", &Trapezoidal::isRect);
}

}  // namespace mavu
