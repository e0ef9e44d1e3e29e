#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

#include <limits>
#include <optional>
#include <vector>

namespace mavu {

struct RaycastHit {
    Vector3 point;  ///< On the surface that was hit, in world space.
    Vector3 normal;
    float distance = 0;  ///< How far the ray or the shape travelled.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< The body that the collider is attached to.
};

/// Queries against the enabled colliders. A cast does not hit a collider that it starts in.
/// Lists of hits run from near to far.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = unlimited, LayerMask layers = {});
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = unlimited, LayerMask layers = {});
    static std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = unlimited,
                                                LayerMask layers = {});
    static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = unlimited,
                                                 LayerMask layers = {});
    static std::vector<Ref<Collider>> overlapSphere(Vector3 center, float radius, LayerMask layers = {});

    /// The one query behind all casts: the first touch of any of `movers` with each collider that `wanted` accepts.
    static std::vector<RaycastHit> sweepAll(std::span<const Convex> movers, Vector3 direction, float maxDistance,
                                            const std::function<bool(const Collider&)>& wanted);
    static std::optional<RaycastHit> nearest(const std::vector<RaycastHit>& hits);
};

}  // namespace mavu
