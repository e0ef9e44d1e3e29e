/*
 * Provides 2D, 3D and 4D float vectors that share their common operations through one base.
 * VectorBase<V> casts itself to V and builds compound assignment, comparison, length and
 * normalising from the operators and dot that V defines, without virtual calls. A new vector type
 * therefore has to supply +, -, * and / and its own dot. Comparison with == is tolerant, and the
 * zero tests that follow normalized() work with it because that gives either a zero vector or one
 * of length 1.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace mavu {

/// What vectors of every size share. Vector times vector works per component.
template <class V>
struct VectorBase {
    // Assigning through self() returns the derived type, so the result chains as a V and not as
    // the base.
    constexpr V& operator+=(V o) { return self() = self() + o; }
    constexpr V& operator-=(V o) { return self() = self() - o; }
    constexpr V& operator*=(float s) { return self() = self() * s; }
    constexpr V& operator/=(float s) { return self() = self() / s; }
    friend constexpr V operator*(float s, V v) { return v * s; }
    /// Equal within `Tiny`; see `identical` for the exact test.
    friend constexpr bool operator==(V a, V b) { return (a - b).sqrLength() < Tiny * Tiny; }
    friend constexpr bool identical(V a, V b) { return (a - b).sqrLength() == 0; }
    friend float distance(V a, V b) { return (a - b).length(); }

    // Skips the square root; compare it with a squared limit, as == does with Tiny * Tiny.
    constexpr float sqrLength() const { return dot(self(), self()); }
    float length() const { return std::sqrt(sqrLength()); }
    // One test covers the components, as a NaN or infinity in any of them spreads through the sum
    // of squares. Components around 1e20 fail as well, since their squares overflow a float.
    bool finite() const { return std::isfinite(sqrLength()); }
    /// Zero for a length up to `Tiny`.
    V normalized() const {
        // Very short vectors give zero instead of being divided by almost nothing, so callers must
        // be ready for a result without a direction.
        float l = length();
        return l > Tiny ? self() / l : V{};
    }

private:
    // The cast is valid only because each vector derives from VectorBase of itself.
    constexpr V& self() { return static_cast<V&>(*this); }
    constexpr const V& self() const { return static_cast<const V&>(*this); }
};

struct Vector2 : VectorBase<Vector2> {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static const Vector2 zero, one, right, up;

    // Index 0 is x and whatever else is y; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    friend constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3 : VectorBase<Vector3> {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a 2D vector doesn't turn into a 3D one unnoticed.
    constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static const Vector3 zero, one, right, left, up, down, forward, back;

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    friend constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

struct Vector4 : VectorBase<Vector4> {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Use w = 1 for a point and 0 for a direction: Matrix4 adds its position column times w, so
    // only points are moved.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(Vector4 o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    friend constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

// Defined out here because a struct can't hold constexpr members of its own, still incomplete,
// type.
inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::right{1, 0}, Vector2::up{0, 1};
inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::right{1, 0, 0},
    Vector3::left{-1, 0, 0}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0}, Vector3::forward{0, 0, 1},
    Vector3::back{0, 0, -1};

// The z part of the 3D product, positive for a turn from +x towards +y: (1, 0) and (0, 1) give 1.
constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Swapping the arguments flips the sign; right and up, in that order, give forward.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
constexpr Vector2 min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vector2 max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
constexpr Vector3 min(Vector3 a, Vector3 b) { return Vector3(min(a.xy(), b.xy()), std::min(a.z, b.z)); }
constexpr Vector3 max(Vector3 a, Vector3 b) { return Vector3(max(a.xy(), b.xy()), std::max(a.z, b.z)); }

/// In [0, 180]; 0 when either is zero.
float angle(Vector3 a, Vector3 b);
/// Positive from +x towards +y.
float signedAngle(Vector2 from, Vector2 to);
// Negative when cross(from, to) points against axis; a cross product of zero counts as positive,
// since sign(0) is 1.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
// onto needs no unit length, as its square is divided out: (2, 3, 0) onto (5, 0, 0) is 10 / 25 of
// it, (2, 0, 0).
Vector3 project(Vector3 v, Vector3 onto);
// What is left of v without its part along normal: (2, 3, 0) with normal up gives (2, 0, 0).
Vector3 projectOnPlane(Vector3 v, Vector3 normal);
/// Some unit vector at a right angle to `v`.
Vector3 perpendicular(Vector3 v);
/// Turns the direction and interpolates the length.
Vector3 slerp(Vector3 a, Vector3 b, float t);
// A t outside 0..1 goes on turning and changing the length past the ends.
Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);
// Returns target itself once the gap is maxStep or less, so repeated steps end there exactly.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep);
// velocity is both read and written: keep one variable per moving value and pass it in again on
// the next call. A dt of 0 or less leaves it and the position unchanged.
Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float time, float dt);
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float time, float dt);

}  // namespace mavu
