/*
 * Intersects rays with planes and boxes, tests boxes against each other and carries boxes through
 * matrices.
 */
#include "engine/math/Geometry.h"

namespace mavu {
namespace {

Vector3 magnitudes(Vector3 v) { return max(v, -v); }

bool within(Vector3 offset, Vector3 reach) {
    Vector3 d = magnitudes(offset);
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

}  // namespace

Plane Plane::through(Vector3 point, Vector3 normal) {
    Vector3 unit = normal.normalized();
    return {unit, -dot(unit, point)};
}

std::optional<float> Plane::hit(const Ray& ray) const {
    float approach = dot(ray.direction, normal);
    if (std::abs(approach) < 1e-8f) return {};
    float along = -distanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

// Boxes meet when their centres are no farther apart on each axis than both half sizes together;
// touching counts.
bool Bounds::intersects(const Bounds& o) const { return within(o.center - center, extents + o.extents); }

std::optional<float> Bounds::hit(const Ray& ray) const {
    // Starting at 0 ignores what lies behind the origin and gives 0 from inside.
    float enter = 0, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        float low = min()[axis] - ray.origin[axis], high = max()[axis] - ray.origin[axis], speed = ray.direction[axis];
        // Dividing by 0 could give NaN for an origin on a face, so a ray along the slab is tested
        // by position.
        if (speed == 0) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        enter = std::max(enter, std::min(low / speed, high / speed));
        leave = std::min(leave, std::max(low / speed, high / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::transformed(const Matrix4& m) const {
    Vector3 reach;
    // Absolute columns add up to the half size that encloses the turned box: extents of 1 turned
    // 45 degrees about y reach about 1.414 in x and z.
    for (int axis = 0; axis < 3; ++axis) reach += magnitudes(m[axis].xyz() * extents[axis]);
    return {m.point(center), reach};
}

}  // namespace mavu
