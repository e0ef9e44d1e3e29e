/*
 * Draws a polygon as triangles between its centre and each pair of neighbouring corners, and tests
 * pointers against those same triangles. The shape methods fill `points` through `build` and then
 * shift or remove corners by index. Since drawing, hit test and fringe all read that list, its
 * counter-clockwise order matters to each of them.
 */
#include "ui/widgets/shapes/Polygon.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace mavu {
namespace {

constexpr Vector2 uvs_A[]{{0, 0}, {1, 0}};
constexpr Vector2 uvs_B[]{{0, 0.5f}, {0.5f, 0}};
constexpr Vector2 uvs_C[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

Ref<Texture> Polygon::mainTexture() const { return _texture ? _texture : Graphic::mainTexture(); }

Vector2 Polygon::getUV(int i) const {
    switch (_uvType) {
        case UVType::_2D_UV_A: return uvs_A[i % std::size(uvs_A)] * _uvScale;
        case UVType::_2D_UV_B: return uvs_B[i % std::size(uvs_B)] * _uvScale;
        case UVType::_2D_UV_C: return uvs_C[i % std::size(uvs_C)] * _uvScale;
        default: return {_uvScale, 0};
    }
}

void Polygon::fillMesh(UiMesh& mesh) {
    // Also keeps `corner` from dividing by a count of zero.
    if (points->empty()) return;
    mesh.addVertex(_center(), color(), getCenterUV());
    // The first corner comes again at the end, with texture coordinates of its own.
    for (int k = 0; k <= cornerCount(); ++k) {
        // Corner k becomes vertex k + 1, as the centre is vertex 0, so a hexagon has 8 vertices
        // and 6 triangles. With the four-entry table its repeated corner gets entry 6 % 4 = 2,
        // while the first one has entry 0.
        mesh.addVertex(corner(k), color(), getUV(k));
        if (k > 0) mesh.addTriangle(0, k + 1, k);
    }
}

// Angles run counter-clockwise from up: with 4 corners, i = 0 is the top and i = 1 the left, at
// (-1, 0) times half the size. The list is edited in place, so polygons that share it change too,
// but only this one is marked dirty.
void Polygon::build(int corners) {
    points->clear();
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * Pi * float(i) / float(corners);
        points->push_back(rect().center() + rect().size() / 2 * Vector2(-std::sin(angle), std::cos(angle)));
    }
    setVerticesDirty();
}

// The corners are 0 top, 1 upper left, 2 lower left, 3 bottom, 4 lower right, 5 upper right. The
// cuts below rely on this order.
void Polygon::Hexagon_Center() {
    build(6);
    Corners& p = *points;
    p[1].x = p[2].x = rect().x;
    p[4].x = p[5].x = rect().xMax();
}

void Polygon::removeCorners(int first, int count) {
    points->erase(points->begin() + first, points->begin() + first + count);
}

// clang-format off
void Polygon::Hexagon_Cut_Left()       { Hexagon_Center();    removeCorners(1, 2); }
void Polygon::Hexagon_Cut_Right()      { Hexagon_Center();    removeCorners(4, 2); }
void Polygon::Hexagon_Cut_Up()         { Hexagon_Center();    raise(1); raise(5); }
// With the bottom corner gone, the lower right one moves from index 4 to 3.
void Polygon::Hexagon_Cut_Down()       { Hexagon_Center();    removeCorners(3, 1); lower(2); lower(3); }
// After the left cut the corners are 0 top, 1 bottom, 2 lower right, 3 upper right.
void Polygon::Hexagon_Cut_Left_Up()    { Hexagon_Cut_Left();  raise(3); }
void Polygon::Hexagon_Cut_Left_Down()  { Hexagon_Cut_Left();  lower(2); }
void Polygon::Hexagon_Cut_Right_Up()   { Hexagon_Cut_Right(); raise(1); }
void Polygon::Hexagon_Cut_Right_Down() { Hexagon_Cut_Right(); lower(2); }
// clang-format on

bool Polygon::isRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    const Ray world = eventCamera ? eventCamera->screenPointToRay(screenPoint) : Ray{Vector3(screenPoint)};
    const Ray ray{transform()->inverseTransformPoint(world.origin),
                  transform()->inverseTransformDirection(world.direction)};
    const Vector3 center(_center());
    // `corner` wraps, so the last triangle closes the outline. Without corners nothing is hit.
    for (int i = 0; i < cornerCount(); ++i)
        if (isPointInTriangle(ray, center, Vector3(corner(i + 1)), Vector3(corner(i)))) return true;
    return false;
}

// `u` and `v` are left undivided and compared with `det`. For v0 (0, 0), v1 (0, 1), v2 (1, 0) and
// a ray along +z from (0.25, 0.25), `det` is 1 and `u` and `v` are 0.25, so it hits; with v1 and
// v2 swapped `det` is -1 and it misses. Distance is not checked, so a triangle behind the origin
// counts as well.
bool Polygon::isPointInTriangle(const Ray& ray, Vector3 v0, Vector3 v1, Vector3 v2) {
    const Vector3 e1 = v1 - v0, p = cross(ray.direction, v2 - v0), t = ray.origin - v0;
    const float det = dot(e1, p), u = dot(t, p), v = dot(ray.direction, cross(t, e1));
    return det >= epsilon && u >= 0 && v >= 0 && u + v <= det;
}

void Polygon::describe(Class<Polygon>& c) {
    c.base<Graphic>();
    auto setPoints = [](Polygon& polygon, const Corners& corners) {
        // A new list, so that polygons sharing the old one keep their corners.
        polygon.points = std::make_shared<Corners>(corners);
        polygon.setVerticesDirty();
    };
    c.field(
        "points", [](Polygon& polygon) { return *polygon.points; }, setPoints);
    c.field("uvType", &Polygon::uvType, &Polygon::setUvType);
    c.field("uvScale", &Polygon::uvScale, &Polygon::setUvScale);
    c.field("texture", &Polygon::texture, &Polygon::setTexture);
}

void PolygonFringe::modifyMesh(UiMesh& mesh) {
    Ref<Polygon> polygon = get<Polygon>();
    if (!polygon) return;
    const Polygon::Corners& corners = *polygon->points;
    const Color solid = polygon->color(), clear = solid.withAlpha(0);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()], along = (b - a).normalized();
        // The right-hand normal of the edge, which points outward for counter-clockwise corners: a
        // bottom edge running right gives (0, -1). At 2 pixels per unit the fringe is 0.5 units
        // wide.
        const Vector2 out = Vector2(along.y, -along.x) / polygon->pixelsPerUnit();
        // Taking i + 1 without wrapping matches the repeated last corner of `fillMesh`.
        const Vector2 uvA = polygon->getUV(int(i)), uvB = polygon->getUV(int(i) + 1);
        const UiVertex quad[]{{a, solid, uvA}, {a + out, clear, uvA}, {b + out, clear, uvB}, {b, solid, uvB}};
        mesh.addQuad(quad);
    }
}

}  // namespace mavu
