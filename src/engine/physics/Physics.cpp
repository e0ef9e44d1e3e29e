/*
 * Answers casts and overlap queries by walking the list of enabled colliders, with a box test
 * before the exact one. Rays are sphere casts of radius 0, and these go through `sweepAll`, which
 * returns one hit for each collider touched, sorted by distance. The single-hit calls take the
 * first of that list, so they cost as much as the full ones.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"

namespace mavu {
namespace {

/// The cheap test that spares most colliders the exact one.
bool mayTouch(const Bounds& mover, Vector3 direction, float maxDistance, Bounds target) {
    // Growing the target by the mover's extents lets the mover shrink to its centre, so one ray
    // test is enough. Extents of 0.5 and 1 make a box of 1.5, and the small addition keeps flat
    // ones from having no thickness.
    target.extents += mover.extents + Vector3::one * 1e-4f;
    const auto entry = target.hit({mover.center, direction});
    return entry && *entry <= maxDistance;
}

std::optional<Contact> firstContact(std::span<const Convex> movers, Vector3 direction, float maxDistance,
                                    const Collider& collider) {
    std::optional<Contact> first;
    for (const Convex& mover : movers) {
        if (!mayTouch(mover.bounds(), direction, maxDistance, collider.bounds())) continue;
        for (const Convex& piece : collider.pieces()) {
            const auto contact = sweep(mover, direction, maxDistance, piece);
            // Pieces come in no order of distance, so all are tried; on a tie the earlier one
            // stays.
            if (contact && (!first || contact->distance < first->distance)) first = contact;
        }
    }
    return first;
}

}  // namespace

std::vector<RaycastHit> Physics::sweepAll(std::span<const Convex> movers, Vector3 direction, float maxDistance,
                                          const std::function<bool(const Collider&)>& wanted) {
    // The sweep needs a unit vector, and distances then count in world units. A zero direction
    // hits nothing.
    direction = direction.normalized();
    if (direction == Vector3::zero) return {};
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : Collider::allEnabled()) {
        if (!wanted(*collider)) continue;
        if (const auto contact = firstContact(movers, direction, maxDistance, *collider))
            hits.push_back(
                {contact->point, contact->normal, contact->distance, collider, collider->attachedRigidbody()});
    }
    // Colliders at the same distance keep their order in the enabled list.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::nearest(const std::vector<RaycastHit>& hits) {
    // Relies on the list being sorted from near to far, as `sweepAll` leaves it.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return nearest(raycastAll(ray, maxDistance, layers));
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCastAll(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return nearest(sphereCastAll(ray, radius, maxDistance, layers));
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const Convex sphere = Convex::sphere(ray.origin, std::max(radius, 0.f));
    return sweepAll({&sphere, 1}, ray.direction, maxDistance,
                    [layers](const Collider& collider) { return layers.has(collider.layer()); });
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vector3 center, float radius, LayerMask layers) {
    const Convex sphere = Convex::sphere(center, std::max(radius, 0.f));
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : Collider::allEnabled()) {
        if (!layers.has(collider->layer()) || !collider->bounds().intersects(sphere.bounds())) continue;
        // One touching piece is enough, so a collider is listed once, in the order of the enabled
        // list.
        if (std::ranges::any_of(collider->pieces(), [&](const Convex& piece) { return overlap(sphere, piece); }))
            found.push_back(collider);
    }
    return found;
}

}  // namespace mavu
