/*
 * Tests two convex shapes against each other, either where they stand or along a straight path.
 * Both tests build a `Pair`, which moves and scales the shapes into Bullet's working size, asks
 * Bullet, and turns a contact back into world units. The centres and `reach` are read first, since
 * they can settle a query without Bullet. A bare point swept against a triangle takes the direct
 * formula in `rayTriangle` instead.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <cmath>

namespace mavu {
namespace {

btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform placedAt(Vector3 position) { return btTransform(btQuaternion::getIdentity(), toBullet(position)); }

/// Bullet's tolerances are absolute, and coarser than a finger's handle. So each pair is moved to the origin and
/// enlarged to one size before it is tested.
class Pair {
public:
    // Fields are initialised in the order of their declaration: `scale_` needs `reach`, and the
    // hulls need the centres and `scale_`. The lower limit on `reach` keeps the scale finite when
    // both shapes are bare points.
    Pair(const Convex& mover, const Convex& target)
        : moverCenter(mover.bounds().center),
          targetCenter(target.bounds().center),
          reach(std::max(mover.bounds().extents.length() + target.bounds().extents.length(), 1e-6f)),
          scale_(standardReach / reach),
          mover_(mover, moverCenter, scale_, skin),
          target_(target, targetCenter, scale_, 0) {}

    bool overlaps() {
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = moverAt({});
        input.m_transformB = btTransform::getIdentity();
        btPointCollector closest;
        btGjkPairDetector(&mover_.shape, &target_.shape, &simplex_, &depth_).getClosestPoints(input, closest, nullptr);
        // No result counts as overlapping, and so does mere touching at distance 0.
        return !closest.m_hasResult || closest.m_distance <= 0;
    }

    std::optional<Contact> sweep(Vector3 direction, float from, float to) {
        btConvexCast::CastResult result;
        const btTransform& still = btTransform::getIdentity();
        if (!btContinuousConvexCollision(&mover_.shape, &target_.shape, &simplex_, &depth_)
                 .calcTimeOfImpact(moverAt(direction * from), moverAt(direction * to), still, still, result))
            return std::nullopt;
        // The hit point comes back enlarged and relative to the target's centre. The fraction runs
        // from 0 at `from` to 1 at `to`: between 3 and 7, a fraction of 0.25 gives the distance 4.
        return Contact{targetCenter + fromBullet(result.m_hitPoint) / scale_, fromBullet(result.m_normal).normalized(),
                       from + (to - from) * result.m_fraction};
    }

    const Vector3 moverCenter, targetCenter;
    const float reach;  ///< Centres farther apart than this cannot touch.

private:
    static constexpr float standardReach = 100;
    static constexpr float skin = 0.02f;  // Between two sharp shapes that touch there is no normal to be found.

    // The Bullet shape keeps a pointer into `points`, so a hull must stay where it was built and
    // must not be copied.
    struct Hull {
        Hull(const Convex& convex, Vector3 center, float scale, float smallestRadius) {
            for (int i = 0; i < convex.count; ++i) points[i] = toBullet((convex.points[i] - center) * scale);
            shape.setMargin(std::max(convex.radius * scale, smallestRadius));
            shape.setPoints(points.data(), convex.count);
        }
        std::array<btVector3, 8> points;
        btConvexPointCloudShape shape;
    };

    btTransform moverAt(Vector3 moved) const { return placedAt((moverCenter - targetCenter + moved) * scale_); }

    float scale_;
    Hull mover_, target_;
    btVoronoiSimplexSolver simplex_;
    btGjkEpaPenetrationDepthSolver depth_;
};

}  // namespace

Bounds Convex::bounds() const {
    Bounds box{points[0], {}};
    for (int i = 1; i < count; ++i) box.include(points[i]);
    box.extents += Vector3(radius, radius, radius);
    return box;
}

bool overlap(const Convex& a, const Convex& b) {
    Pair pair(a, b);
    return (pair.moverCenter - pair.targetCenter).length() <= pair.reach && pair.overlaps();
}

std::optional<Contact> sweep(const Convex& mover, Vector3 direction, float maxDistance, const Convex& target) {
    if (mover.count == 1 && mover.radius == 0 && target.count == 3) {
        const auto hit = rayTriangle(mover.points[0], direction, target.points[0], target.points[1], target.points[2]);
        return hit && hit->distance <= maxDistance ? hit : std::nullopt;
    }
    // Only the stretch of the way that passes the target is swept, however long the whole way is.
    Pair pair(mover, target);
    // How far the mover's centre travels until it is level with the target's. This is a distance
    // only because `direction` has length 1.
    const float abreast = dot(pair.targetCenter - pair.moverCenter, direction);
    const float from = std::max(abreast - 1.1f * pair.reach, 0.0f);
    const float to = std::min(abreast + 1.1f * pair.reach, maxDistance);
    // With a reach of 2 and a target 10 ahead, the stretch is 7.8 to 12.2. It is empty when the
    // target lies behind or beyond `maxDistance`. Only a stretch that begins at 0 can start in an
    // overlap; otherwise the centres are still too far apart. `to` stays finite even for an
    // unlimited cast.
    if (from >= to || (from == 0 && pair.overlaps())) return std::nullopt;
    return pair.sweep(direction, from, to);
}

std::optional<Contact> rayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    constexpr float seam = 1e-5f;  // so that a ray cannot slip between two triangles that share an edge
    const Vector3 ab = b - a, ac = c - a, fromA = origin - a;
    const Vector3 p = cross(direction, ac);
    const float determinant = dot(ab, p);
    if (determinant == 0) return std::nullopt;
    const float u = dot(fromA, p) / determinant;
    if (u < -seam || u > 1 + seam) return std::nullopt;
    const Vector3 q = cross(fromA, ab);
    const float v = dot(direction, q) / determinant;
    const float distance = dot(ac, q) / determinant;
    // Written as a negated whole so that a NaN in `u`, `v` or `distance` is rejected too.
    if (!(v >= -seam && u + v <= 1 + seam && distance >= 0)) return std::nullopt;

    const Vector3 across = cross(ab, ac);  // Too short for `normalized` on small triangles.
    const float length = across.length();
    if (length == 0) return std::nullopt;
    // The determinant is positive when `across` points against the ray, so its sign turns the
    // normal towards the origin. For corners (0,0,0), (1,0,0), (0,1,0) and direction (0,0,-1) it
    // is 1, and the normal is (0,0,1).
    return Contact{origin + direction * distance, across / std::copysign(length, determinant), distance};
}

}  // namespace mavu
