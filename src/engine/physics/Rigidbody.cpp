/*
 * Sweeps the shapes of a body's colliders together, as the movers of one `Physics::sweepAll`.
 */
#include "engine/physics/Rigidbody.h"

namespace mavu {

std::optional<RaycastHit> Rigidbody::sweepTest(Vector3 direction, float maxDistance) const {
    return Physics::nearest(sweepTestAll(direction, maxDistance));
}

std::vector<RaycastHit> Rigidbody::sweepTestAll(Vector3 direction, float maxDistance) const {
    // One test both picks the body's shapes and filters the targets, so the body never hits
    // itself.
    auto isOther = [this](const Collider& collider) { return collider.attachedRigidbody().get() != this; };
    std::vector<Convex> body;
    for (const Ref<Collider>& collider : getAllInChildren<Collider>())
        if (collider->activeAndEnabled() && !isOther(*collider))
            std::ranges::copy(collider->pieces(), std::back_inserter(body));
    return Physics::sweepAll(body, direction, maxDistance, isOther);
}

}  // namespace mavu
