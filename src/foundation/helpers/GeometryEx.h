#pragma once

#include "engine/math/Math.h"

namespace mavu {

struct Vector3Ex {
    static constexpr float defaultSqrEpsilon = 0.001f;

    static bool equals(Vector3 l, Vector3 r, float sqrEpsilon = defaultSqrEpsilon) {
        return (l - r).sqrLength() < sqrEpsilon;
    }
    static bool isZero(Vector3 motion, float sqrEpsilon = defaultSqrEpsilon) { return equals(motion, {}, sqrEpsilon); }
    static bool notZero(Vector3 motion, float sqrEpsilon = defaultSqrEpsilon) { return !isZero(motion, sqrEpsilon); }
};

struct RectEx {
    /// The rectangle grown to reach the point.
    static Rect encapsulate(Rect rect, Vector2 point);
    /// The point pulled into the rectangle.
    static Vector2 clamp(Rect rect, Vector2 point) { return max(min(point, rect.max()), rect.min()); }
};

/// Where a rotation takes the three unit vectors.
struct QuaternionEx {
    static Vector3 xAxis(Quaternion q);
    static Vector3 yAxis(Quaternion q);
    static Vector3 zAxis(Quaternion q);
    static void ToAxes(Quaternion q, Vector3& xaxis, Vector3& yaxis, Vector3& zaxis);
};

struct RayEx {
    static mavu::Ray Ray(Vector3 origin, Vector3 target) { return {origin, (target - origin).normalized()}; }
    static mavu::Ray Ray(mavu::Ray ray, Vector3 origin, Vector3 target) { return ray = Ray(origin, target); }
};

struct Triangle {
    static float sign(Vector2 p1, Vector2 p2, Vector2 p3) { return cross(p1 - p3, p2 - p3); }
    /// A point on an edge is inside for one winding only.
    static bool isPointIn(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3);

    /// Whether the two points lie on one side of the line through `a` and `b`.
    static bool sameSide(Vector3 p1, Vector3 p2, Vector3 a, Vector3 b);
    /// Accepts the whole prism over the triangle, its faces included.
    static bool isPointIn(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace mavu
