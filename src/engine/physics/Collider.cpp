/*
 * Gives each collider's shape as convex pieces in world space, and keeps a shared list of the
 * enabled colliders, which they join and leave as they are switched on and off. The pieces are
 * computed from the transform's current matrix at each call and not cached, so a moved object
 * needs no update here.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace mavu {
namespace {

Global<Roster<Collider>> colliders;

// The length of an axis in world space, so parents' scales count and mirroring gives no negative.
// The remainder lets callers pass axis + 1 and axis + 2: for axis 2 these are 0 and 1.
float scaleAlong(const Transform& transform, int axis) { return transform.localToWorld()[axis % 3].xyz().length(); }

}  // namespace

const std::vector<Ref<Collider>>& Collider::allEnabled() { return colliders->members(); }
Ref<Rigidbody> Collider::attachedRigidbody() const { return getInParent<Rigidbody>(); }
void Collider::onEnable() { colliders->join(this); }
void Collider::onDisable() { colliders->leave(this); }

std::vector<Convex> BoxCollider::pieces() const {
    const Matrix4& toWorld = transform()->localToWorld();
    Convex box{.count = 8};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks a side of one axis: 5 is binary 101 and gives (0.5, -0.5,
        // 0.5).
        const Vector3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        box.points[corner] = toWorld.point(center + size * side);
    }
    return {box};
}

void BoxCollider::describe(Class<BoxCollider>& c) {
    c.base<Collider>();
    c.field("center", &BoxCollider::center);
    c.field("size", &BoxCollider::size);
}

std::vector<Convex> SphereCollider::pieces() const {
    const Transform& place = *transform();
    // A sphere stays a sphere under uneven scale, so the largest one counts: radius 0.5 at scale
    // (1, 2, 3) becomes 1.5.
    const float scale = std::max({scaleAlong(place, 0), scaleAlong(place, 1), scaleAlong(place, 2)});
    return {Convex::sphere(place.transformPoint(center), std::abs(radius) * scale)};
}

void SphereCollider::describe(Class<SphereCollider>& c) {
    c.base<Collider>();
    c.field("center", &SphereCollider::center);
    c.field("radius", &SphereCollider::radius);
}

std::vector<Convex> CapsuleCollider::pieces() const {
    const Transform& place = *transform();
    // A direction outside 0 to 2 becomes the nearest axis.
    const int axis = clampInt(direction, 0, 2);
    const float worldRadius = std::abs(radius) * std::max(scaleAlong(place, axis + 1), scaleAlong(place, axis + 2));
    // The height includes both caps. Height 2 and radius 0.5 give a core of 0.5 to each side;
    // height 1 and radius 1 would give -0.5, so the core shrinks to a point and leaves a sphere.
    const float halfCore = std::max(height * scaleAlong(place, axis) / 2 - worldRadius, 0.f);
    const Vector3 middle = place.transformPoint(center);
    // Normalized because `halfCore` is already in world units.
    const Vector3 along = place.localToWorld()[axis].xyz().normalized() * halfCore;
    return {Convex{{middle - along, middle + along}, 2, worldRadius}};
}

void CapsuleCollider::describe(Class<CapsuleCollider>& c) {
    c.base<Collider>();
    c.field("center", &CapsuleCollider::center);
    c.field("radius", &CapsuleCollider::radius);
    c.field("height", &CapsuleCollider::height);
    c.field("direction", &CapsuleCollider::direction);
}

// The collider's own mesh goes before the one of the MeshFilter. Null if there is none, or if it
// cannot be drawn or is not made of triangles.
const Mesh* MeshCollider::surface() const {
    Ref<Mesh> mesh = sharedMesh;
    if (auto filter = get<MeshFilter>(); filter && !mesh) mesh = filter->sharedMesh();
    return mesh && mesh->drawable() && mesh->topology() == Topology::Triangles ? mesh.get() : nullptr;
}

Bounds MeshCollider::bounds() const {
    const Mesh* mesh = surface();
    return (mesh ? mesh->bounds() : Bounds()).transformed(transform()->localToWorld());
}

std::vector<Convex> MeshCollider::pieces() const {
    const Mesh* mesh = surface();
    if (!mesh) return {};
    const Matrix4& toWorld = transform()->localToWorld();
    // One piece for each triangle, as the whole mesh need not be convex. The division drops
    // leftover indices: 7 make two triangles.
    std::vector<Convex> triangles(mesh->triangles().size() / 3, Convex{.count = 3});
    for (size_t i = 0; i < triangles.size() * 3; ++i)
        triangles[i / 3].points[i % 3] = toWorld.point(mesh->vertices()[mesh->triangles()[i]]);
    return triangles;
}

void MeshCollider::describe(Class<MeshCollider>& c) {
    c.base<Collider>();
    c.field("sharedMesh", &MeshCollider::sharedMesh);
}

}  // namespace mavu
