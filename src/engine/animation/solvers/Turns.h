#pragma once

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

/// Small geometry that the solvers share. Angles are in radians here.
namespace mavu {

/// Four floats in the compiler's vector type. The solvers turn points and compose turns all the time, and done lane by
/// lane these take a third fewer instructions than the component-wise operators compile to, with the same result to
/// the bit.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes lanesOf(Vector3 v) { return {v.x, v.y, v.z, 0}; }
inline Vector3 vectorOf(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

/// Of the first three lanes, summed in the order that `dot` sums.
inline float dotLanes(Lanes a, Lanes b) {
    const Lanes product = a * b;
    return product[0] + product[1] + product[2];
}

inline Lanes crossLanes(Lanes a, Lanes b) {
    return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
           __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

/// `q * v`.
inline Vector3 turned(Quaternion q, Vector3 v) {
    const Lanes axis{q.x, q.y, q.z, 0}, point{v.x, v.y, v.z, 0};
    const Lanes twice = crossLanes(axis, point) * 2;
    const Lanes result = point + twice * q.w + crossLanes(axis, twice);
    return {result[0], result[1], result[2]};
}

/// `a * b`.
inline Quaternion composed(Quaternion a, Quaternion b) {
    const Lanes p{a.x, a.y, a.z, a.w}, q{b.x, b.y, b.z, b.w}, lastNegated{1, 1, 1, -1};
    const Lanes result =
        __builtin_shufflevector(p, p, 3, 3, 3, 3) * q +
        __builtin_shufflevector(p, p, 0, 1, 2, 0) * __builtin_shufflevector(q, q, 3, 3, 3, 0) * lastNegated +
        __builtin_shufflevector(p, p, 1, 2, 0, 1) * __builtin_shufflevector(q, q, 2, 0, 1, 1) * lastNegated -
        __builtin_shufflevector(p, p, 2, 0, 1, 2) * __builtin_shufflevector(q, q, 1, 2, 0, 2);
    return {result[0], result[1], result[2], result[3]};
}

/// `std::sqrt` of a number that is not negative, in one instruction: without the library's errno there is no call to
/// keep registers free for, which the solvers' many roots otherwise pay for. The root is the same to the bit.
inline float root(float x) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtss(Lanes{x, 0, 0, 0})[0];
#else
    return std::sqrt(x);
#endif
}

inline float lengthOf(Vector3 v) { return root(dot(v, v)); }

inline Vector3 unitOr(Vector3 v, Vector3 fallback) {
    const float squared = dot(v, v);
    return squared > 1e-14f ? v * (1 / root(squared)) : fallback;
}

inline Vector3 across(Vector3 v, Vector3 unitAxis) { return v - unitAxis * dot(v, unitAxis); }

inline Quaternion quaternionOf(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }

inline Vector3 capLength(Vector3 v, float most) {
    const float square = dot(v, v);
    return square > most * most ? v * (most / root(square)) : v;
}

/// 0 at `from`, 1 at `to`, and level at both.
inline float ramp(float from, float to, float x) {
    const float t = std::clamp((x - from) * (1 / (to - from)), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// `x` up to `knee`; beyond it, bends over without a corner and never passes `knee + room`.
inline float softCap(float x, float knee, float room) {
    if (x <= knee) return x;
    return room > 1e-7f ? knee + room * (1 - std::exp((knee - x) / room)) : knee;
}

/// As `Quaternion::normalized`, here where the solvers can have it inline: a unit one is left as it is.
inline Quaternion unitized(Quaternion q) {
    const float square = dot(q, q);
    if (std::abs(square - 1) < 5e-7f) return q;
    if (!std::isfinite(square) || square < 1e-20f) return Quaternion::identity;
    const float share = 1 / root(square);
    return {q.x * share, q.y * share, q.z * share, q.w * share};
}

/// The turn about `v` by its length.
inline Quaternion turnBy(Vector3 v) {
    const float angle = lengthOf(v);
    if (angle < 1e-6f) return quaternionOf(v * 0.5f, 1);
    float sine, cosine;
    sincosf(angle / 2, &sine, &cosine);
    return quaternionOf(v * (sine / angle), cosine);
}

/// The shortest turn from one unit vector to another.
inline Quaternion swing(Vector3 from, Vector3 to) {
    const Vector3 half = unitOr(from + to, Vector3::zero);
    if (half == Vector3::zero) return quaternionOf(perpendicular(from), 0);
    // Of unit length but for rounding, which is all that is left to take out.
    return unitized(quaternionOf(cross(from, half), dot(from, half)));
}

/// `std::atan2` within three ulps, for finite arguments, at a fraction of its cost.
inline float arcTangent(float y, float x) {
    constexpr float tanEighth = 0.41421356f;
    const float ax = std::abs(x), ay = std::abs(y);
    // Brought within an eighth of a turn of 0, a quarter or a half, where a short odd series is enough.
    const bool low = ay <= ax * tanEighth, high = ax <= ay * tanEighth;
    const float over = low ? ay : high ? -ax : ay - ax;
    const float under = low ? std::max(ax, std::numeric_limits<float>::min()) : high ? ay : ay + ax;
    const float base = low ? 0 : high ? Pi / 2 : Pi / 4;
    const float u = over / under, z = u * u;
    const float series = -0.33332931f + z * (0.19977141f + z * (-0.13872262f + z * 0.08037880f));
    const float angle = base + (u + u * z * series);
    return std::copysign(std::signbit(x) ? Pi - angle : angle, y);
}

/// `std::acos` within 3e-7, for an argument within [-1, 1].
inline float arcCosine(float x) { return arcTangent(root((1 - x) * (1 + x)), x); }

inline float angleAbout(Vector3 unitAxis, Vector3 from, Vector3 to) {
    return arcTangent(dot(unitAxis, cross(from, to)), dot(across(from, unitAxis), to));
}

/// The turn that takes the unit axes to `x`, `y` and `x cross y`, which must be at right angles and of unit length.
/// It is worked out from its largest component, which comes out positive.
inline Quaternion turnOfAxes(Vector3 x, Vector3 y) {
    const Vector3 z = cross(x, y);
    const float w4 = x.x + y.y + z.z, x4 = x.x - y.y - z.z, y4 = y.y - x.x - z.z, z4 = z.z - x.x - y.y;
    const float most = std::max({w4, x4, y4, z4}), largest = root(most + 1) * 0.5f, share = 0.25f / largest;
    if (most == w4) return {(y.z - z.y) * share, (z.x - x.z) * share, (x.y - y.x) * share, largest};
    if (most == x4) return {largest, (x.y + y.x) * share, (z.x + x.z) * share, (y.z - z.y) * share};
    if (most == y4) return {(x.y + y.x) * share, largest, (y.z + z.y) * share, (z.x - x.z) * share};
    return {(z.x + x.z) * share, (y.z + z.y) * share, largest, (x.y - y.x) * share};
}

/// The frame whose x is along `right` and whose y is as near to `up` as can be.
inline Quaternion frameOf(Vector3 right, Vector3 up) {
    const Vector3 x = unitOr(right, Vector3(1, 0, 0)), upright = across(up, x);
    const Vector3 y = dot(upright, upright) > 1e-14f ? unitOr(upright, x) : perpendicular(x);
    // Where `up` is nearly along `right`, `y` is not quite square to `x`: y holds, and x gives way.
    return turnOfAxes(cross(y, unitOr(cross(x, y), Vector3(0, 0, 1))), y);
}

/// False for NaN, and for distances whose squares would overflow.
inline bool isUsable(Vector3 v) { return dot(v, v) < 1e16f; }
inline bool isUsable(Quaternion q) { return dot(q, q) > 1e-8f && dot(q, q) < 1e8f; }

}  // namespace mavu
