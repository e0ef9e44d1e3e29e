#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>

namespace mavu {

/// Everything within `radius` of the hull of a few points, in world space: one point makes a sphere, two a capsule,
/// three a triangle and eight a box.
struct Convex {
    std::array<Vector3, 8> points{};
    int count = 1;
    float radius = 0;

    static Convex sphere(Vector3 center, float radius) { return {{center}, 1, radius}; }
    Bounds bounds() const;
};

struct Contact {
    Vector3 point, normal;  ///< On the shape that stands still.
    float distance = 0;
};

bool overlap(const Convex& a, const Convex& b);

/// Where `mover` first touches `target` on its way along the unit vector. Shapes that start out overlapping never do.
std::optional<Contact> sweep(const Convex& mover, Vector3 direction, float maxDistance, const Convex& target);

/// Hits both faces; the normal faces the ray. The distance counts in lengths of `direction`.
std::optional<Contact> rayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c);

}  // namespace mavu
