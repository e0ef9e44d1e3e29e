#pragma once

#include "engine/math/Vector.h"

namespace mavu {

/// A rotation. `a * b` applies b first; +90 about y takes +z to +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    static const Quaternion identity;

    /// Applies z, then x, then y.
    static Quaternion euler(Vector3 degrees);
    static Quaternion euler(float x, float y, float z) { return euler({x, y, z}); }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up);
    /// The shortest turn that takes one direction to the other.
    static Quaternion fromTo(Vector3 from, Vector3 to);

    /// Each in [0, 360).
    Vector3 eulerAngles() const;
    /// Identity for a zero quaternion.
    Quaternion normalized() const;
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 axis{x, y, z}, t = cross(axis, v) * 2;
        return v + t * w + cross(axis, t);
    }
    friend constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return dot(a, b) > 1 - 1e-6f; }
    friend constexpr bool identical(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

inline constexpr Quaternion Quaternion::identity{};

/// In [0, 180].
float angle(Quaternion a, Quaternion b);
/// Normalised, the short way.
Quaternion lerp(Quaternion a, Quaternion b, float t);
Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion slerp(Quaternion a, Quaternion b, float t);
Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);

}  // namespace mavu
