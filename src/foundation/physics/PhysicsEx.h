#pragma once

#include "engine/physics/Physics.h"

namespace mavu {

/// Physics queries along the segment from `begin` to `end`. A miss leaves `hitInfo` empty.
struct PhysicsEx {
    using Hits = std::vector<RaycastHit>;
    using Colliders = std::vector<Ref<Collider>>;

    /// The colliders whose objects lie in a cone. Each walk over it makes the query anew.
    struct Cone {
        Vector3 position, dir;
        /// Degrees, from side to side.
        float angle = 0;
        float radius = 0;
        LayerMask layerMask = {};
        Colliders found = {};

        Colliders::const_iterator begin();
        Colliders::const_iterator end() const { return found.end(); }
    };

    static bool raycast(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask = {});
    static bool sphereCast(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo, LayerMask layerMask = {});
    static Hits raycastAll(Vector3 begin, Vector3 end, LayerMask layerMask = {});
    static Hits sphereCastAll(Vector3 begin, Vector3 end, float radius, LayerMask layerMask = {});

    /// The nearest hit that is not attached to a rigid body.
    static bool raycastExcludeRigidbody(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask = {});
    static bool sphereCastExcludeRigidbody(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo,
                                           LayerMask layerMask = {});
    /// Leaves out only the colliders whose own object carries a rigid body.
    static Colliders overlapSphereExcludeRigidbody(Vector3 position, float radius, LayerMask layerMask = {});
    static Cone overlapCone(Vector3 position, Vector3 dir, float angle, float radius, LayerMask layerMask = {});

    /// `point` is zero when the plane does not lie ahead. It may lie beyond `end`.
    static bool raycast(const Plane& p, const Ray& r, Vector3& point);
    static bool raycast(const Plane& p, Vector3 begin, Vector3 end, Vector3& point);

    /// As if the body stood at `begin`.
    static bool sweepTest(const Ref<Rigidbody>& self, Vector3 begin, Vector3 direction, RaycastHit& hitInfo,
                          float distance = Physics::unlimited);
    static Hits sweepTestAll(const Ref<Rigidbody>& self, Vector3 begin, Vector3 direction,
                             float distance = Physics::unlimited);

    /// The same, shown as debug lines whose colour tells the number of hits.
    static bool raycastAndDraw(Vector3 begin, Vector3 end, RaycastHit& hitInfo, LayerMask layerMask = {});
    static bool raycastAndDraw(const Ray& ray, RaycastHit& hitInfo, float maxDistance, LayerMask layerMask = {});
    static bool sphereCastAndDraw(Vector3 begin, Vector3 end, float radius, RaycastHit& hitInfo,
                                  LayerMask layerMask = {});
    static Hits raycastAllAndDraw(Vector3 begin, Vector3 end, LayerMask layerMask = {});
    static Hits sphereCastAllAndDraw(Vector3 begin, Vector3 end, float radius, LayerMask layerMask = {});
    /// Has no drawing, and logs that.
    static Cone overlapConeAndDraw(Vector3 position, Vector3 dir, float angle, float radius, LayerMask layerMask = {});

    /// Seconds for which a debug line shows; 5 at first.
    static float& duration();
    static void debugDrawRay(Vector3 begin, Vector3 end, Color color, float duration_ = duration());
    /// One unit long.
    static void debugDraw(const Ray& ray, Color color, float duration_ = duration());
    /// Points are not shown.
    static void debugDrawPoint(Vector3 /*point*/, Vector3 /*normal*/, Color /*color*/) {}
};

}  // namespace mavu
