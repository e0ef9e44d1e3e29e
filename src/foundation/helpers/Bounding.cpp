/*
 * Picks random points in boxes and spheres and registers the bounding shapes' fields. The box
 * overloads all end in the one that takes a `Bounds`, which draws each axis by itself.
 */
#include "foundation/helpers/Bounding.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace mavu {

Vector3 BoundsEx::getRandomPoint(const Bounds& box) {
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Random::range(box.min()[axis], box.max()[axis]);
    return point;
}

Vector3 BoundsEx::getRandomPoint(Vector3 size) { return getRandomPoint(Vector3::zero, size); }

// `Bounds` holds half sizes: a size of (4, 2, 6) about (1, 0, 0) becomes extents of (2, 1, 3), so
// x runs from -1 to 3.
Vector3 BoundsEx::getRandomPoint(Vector3 center, Vector3 size) { return getRandomPoint(Bounds{center, size / 2}); }

Vector3 BoundsEx::getRandomPoint(const Ref<BoxCollider>& collider) {
    return getRandomPoint(collider->center + collider->transform()->position(), collider->size);
}

// Scales before it shifts, or the centre would be scaled too. With radius 2 and centre (5, 0, 0),
// the unit point (0.5, 0, 0) lands on (6, 0, 0).
Vector3 Sphere::randomInsideUnitSphere() const { return Random::insideUnitSphere() * radius + center; }

Vector3 Sphere::randomOnUnitSphere() const { return Random::onUnitSphere() * radius + center; }

void Sphere::describe(Class<Sphere>& c) {
    c.field("center", &Sphere::center);
    c.field("radius", &Sphere::radius);
}

void BoundingBox::describe(Class<BoundingBox>& c) {
    c.base<Bounding>();
    c.field(
        "center", [](BoundingBox& box) { return box._bounds.center; },
        [](BoundingBox& box, Vector3 center) { box._bounds.center = center; });
    // Shown as a full size but stored as half of it, so the setter must halve what the getter
    // gives.
    c.field(
        "size", [](BoundingBox& box) { return box._bounds.size(); },
        [](BoundingBox& box, Vector3 size) { box._bounds.extents = size / 2; });
}

void BoundingSize::describe(Class<BoundingSize>& c) {
    c.base<Bounding>();
    c.field("size", &BoundingSize::size);
}

void BoundingRadius::describe(Class<BoundingRadius>& c) {
    c.base<Bounding>();
    c.field("radius", &BoundingRadius::radius);
}

void BoundingSphere::describe(Class<BoundingSphere>& c) {
    c.base<Bounding>();
    c.field("sphere", &BoundingSphere::sphere);
}

}  // namespace mavu
