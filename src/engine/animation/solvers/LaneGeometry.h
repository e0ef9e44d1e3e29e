/*
 * Does vector, turn and angle arithmetic on four independent values at a time, with each component
 * kept in a register of its own. A comparison yields a mask whose lanes are all ones or all zeros,
 * and `pick` uses it to choose between two finished results. The side not chosen may therefore
 * have divided by zero, which does no harm once it is dropped. Regrouping a sum or product can
 * change its last bit, so the order of operations matters as much as the formula.
 */
#pragma once

#include "engine/animation/solvers/Turns.h"

#include <array>
#include <type_traits>

/// The geometry of `Turns.h` for four problems at once, one in each lane: the four limbs go through their solve as
/// one. Each function does what its namesake there does, operation for operation, so that every lane comes out the
/// same to the bit; where that takes a branch, both sides are worked out and each lane picks its own.
namespace mavu {

using LaneMask = int __attribute__((vector_size(16)));

inline Lanes lanesOf(float x) { return Lanes{x, x, x, x}; }
inline LaneMask maskOf(int x) { return LaneMask{x, x, x, x}; }

/// `a` where `mask` is set, else `b`.
inline Lanes pick(LaneMask mask, Lanes a, Lanes b) { return Lanes(((LaneMask)a & mask) | ((LaneMask)b & ~mask)); }

inline bool anyOf(LaneMask mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }

/// As `std::min` and `std::max`, which keep their first argument when the comparison fails.
inline Lanes lesser(Lanes a, Lanes b) { return pick(b < a, b, a); }
inline Lanes greater(Lanes a, Lanes b) { return pick(a < b, b, a); }
// A NaN fails both comparisons and passes through.
inline Lanes clampLanes(Lanes v, Lanes low, Lanes high) { return pick(v < low, low, pick(high < v, high, v)); }

inline Lanes magnitudeOf(Lanes v) { return Lanes((LaneMask)v & maskOf(0x7fffffff)); }
// Yields the sign bit alone, set for -0 too. Compare it with 0 before using it as a mask for
// `pick`.
inline LaneMask signOf(Lanes v) { return (LaneMask)v & maskOf(int(0x80000000)); }

inline Lanes root(Lanes x) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(x);
#else
    return Lanes{root(x[0]), root(x[1]), root(x[2]), root(x[3])};
#endif
}

/// Four vectors, a lane each.
struct VectorLanes {
    Lanes x, y, z;

    VectorLanes operator+(const VectorLanes& o) const { return {x + o.x, y + o.y, z + o.z}; }
    VectorLanes operator-(const VectorLanes& o) const { return {x - o.x, y - o.y, z - o.z}; }
    VectorLanes operator*(Lanes s) const { return {x * s, y * s, z * s}; }
    VectorLanes operator*(float s) const { return {x * s, y * s, z * s}; }

    Vector3 operator[](int lane) const { return {x[lane], y[lane], z[lane]}; }
    void set(int lane, Vector3 v) { x[lane] = v.x, y[lane] = v.y, z[lane] = v.z; }
};

/// Four turns, a lane each.
struct TurnLanes {
    Lanes x, y, z, w;

    Quaternion operator[](int lane) const { return {x[lane], y[lane], z[lane], w[lane]}; }
    void set(int lane, Quaternion q) { x[lane] = q.x, y[lane] = q.y, z[lane] = q.z, w[lane] = q.w; }
};

/// `of` each of four things, a lane each: `Lanes`, `VectorLanes` or `TurnLanes` as `of` gives floats, vectors or turns.
template <class Thing, class Of>
auto inLanes(const std::array<Thing, 4>& things, Of of) {
    using Value = decltype(of(things[0]));
    if constexpr (std::is_same_v<Value, float>) {
        return Lanes{of(things[0]), of(things[1]), of(things[2]), of(things[3])};
    } else {
        // A result that is neither a float nor a `Vector3` is taken to be a turn. Lane `i` belongs
        // to `things[i]` in every case.
        std::conditional_t<std::is_same_v<Value, Vector3>, VectorLanes, TurnLanes> lanes;
        for (int i = 0; i < 4; ++i) lanes.set(i, of(things[i]));
        return lanes;
    }
}

inline VectorLanes pick(LaneMask mask, const VectorLanes& a, const VectorLanes& b) {
    return {pick(mask, a.x, b.x), pick(mask, a.y, b.y), pick(mask, a.z, b.z)};
}

inline TurnLanes pick(LaneMask mask, const TurnLanes& a, const TurnLanes& b) {
    return {pick(mask, a.x, b.x), pick(mask, a.y, b.y), pick(mask, a.z, b.z), pick(mask, a.w, b.w)};
}

inline Lanes dot(const VectorLanes& a, const VectorLanes& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline VectorLanes cross(const VectorLanes& a, const VectorLanes& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Lanes lengthOf(const VectorLanes& v) { return root(dot(v, v)); }

inline VectorLanes unitOr(const VectorLanes& v, const VectorLanes& fallback) {
    const Lanes squared = dot(v, v);
    // The limit is on the squared length, so vectors shorter than about 1e-7 give the fallback, as
    // do NaN ones.
    return pick(squared > 1e-14f, v * (1.f / root(squared)), fallback);
}

// Right only for an axis of unit length: (3, 4, 0) across (1, 0, 0) is (0, 4, 0).
inline VectorLanes across(const VectorLanes& v, const VectorLanes& unitAxis) { return v - unitAxis * dot(v, unitAxis); }

// Expects unit turns. For a quarter turn about z, (1, 0, 0) gains (0, 1, 0) from the middle term
// and (-1, 0, 0) from the last, which makes (0, 1, 0).
inline VectorLanes turned(const TurnLanes& q, const VectorLanes& v) {
    const VectorLanes axis{q.x, q.y, q.z};
    const VectorLanes twice = cross(axis, v) * 2.f;
    return v + twice * q.w + cross(axis, twice);
}

// The result turns by `q` first and then by `p`. It is not normalized again.
inline TurnLanes composed(const TurnLanes& p, const TurnLanes& q) {
    return {p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y + p.y * q.w + p.z * q.x - p.x * q.z,
            p.w * q.z + p.z * q.w + p.x * q.y - p.y * q.x, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
}

// Eases from 0 to 1 with no slope at either end; from 0 to 0.25, an `x` of 0.125 gives 0.5. The
// two ends must differ, as their distance is a divisor.
inline Lanes ramp(Lanes from, Lanes to, Lanes x) {
    const Lanes t = clampLanes((x - from) * (1.f / (to - from)), lanesOf(0.f), lanesOf(1.f));
    return t * t * (3.f - 2.f * t);
}

inline TurnLanes unitized(const TurnLanes& q) {
    const Lanes square = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const Lanes share = 1.f / root(square);
    const TurnLanes scaled{q.x * share, q.y * share, q.z * share, q.w * share};
    const TurnLanes identity{lanesOf(0.f), lanesOf(0.f), lanesOf(0.f), lanesOf(1.f)};
    // The negated comparison catches NaN together with infinity; these and near-zero turns become
    // the identity.
    const LaneMask senseless = ~(magnitudeOf(square) <= std::numeric_limits<float>::max()) | (square < 1e-20f);
    // A turn that is already of unit length comes back bit for bit, so normalizing it again causes
    // no drift.
    return pick(magnitudeOf(square - 1) < 5e-7f, q, pick(senseless, identity, scaled));
}

inline TurnLanes turnBy(const VectorLanes& v) {
    const Lanes angle = lengthOf(v), half = angle / 2.f;
    Lanes sine, cosine;
    for (int i = 0; i < 4; ++i) {
        float s, c;
        sincosf(half[i], &s, &c);
        sine[i] = s, cosine[i] = c;
    }
    const LaneMask small = angle < 1e-6f;
    // `v` is the axis times the angle in radians. Near zero `sine / angle` tends to 0/0, so half
    // of `v` stands in, as the sine of a tiny angle is the angle itself.
    const VectorLanes axis = pick(small, v * 0.5f, v * (sine / angle));
    return {axis.x, axis.y, axis.z, pick(small, lanesOf(1.f), cosine)};
}

// Both inputs must be unit vectors. Crossing and dotting with the halfway vector gives the sine
// and cosine of half the angle, which are a quaternion's parts: x to y has the halfway vector
// (0.707, 0.707, 0) and gives (0, 0, 0.707, 0.707).
inline TurnLanes swing(const VectorLanes& from, const VectorLanes& to) {
    const VectorLanes sum = from + to;
    const LaneMask opposite = ~(dot(sum, sum) > 1e-14f);
    const VectorLanes half = unitOr(sum, {});
    const VectorLanes axis = cross(from, half);
    TurnLanes turn = unitized({axis.x, axis.y, axis.z, dot(from, half)});
    if (anyOf(opposite)) [[unlikely]] {
        for (int i = 0; i < 4; ++i)
            if (opposite[i]) turn.set(i, quaternionOf(perpendicular(from[i]), 0));
    }
    return turn;
}

inline Lanes arcTangent(Lanes y, Lanes x) {
    constexpr float tanEighth = 0.41421356f;
    const Lanes ax = magnitudeOf(x), ay = magnitudeOf(y);
    // Splits the quadrant into three parts so that the series only sees ratios up to `tanEighth`
    // in size. For y = x = 1 the middle part applies: the ratio is 0 and the base of Pi / 4 is the
    // answer.
    const LaneMask low = ay <= ax * tanEighth, high = ax <= ay * tanEighth;
    const Lanes over = pick(low, ay, pick(high, -ax, ay - ax));
    // The tiny floor turns 0/0 into 0, so the angle of (0, 0) is 0.
    const Lanes under = pick(low, greater(ax, lanesOf(std::numeric_limits<float>::min())), pick(high, ay, ay + ax));
    const Lanes base = pick(low, lanesOf(0.f), pick(high, lanesOf(Pi / 2), lanesOf(Pi / 4)));
    const Lanes u = over / under, z = u * u;
    const Lanes series = -0.33332931f + z * (0.19977141f + z * (-0.13872262f + z * 0.08037880f));
    const Lanes angle = base + (u + u * z * series);
    // Tests the sign bit and not `x < 0`, so -0 counts as negative. For y = 1 and x = -1, Pi / 4
    // becomes 3 Pi / 4.
    const Lanes mirrored = pick(signOf(x) != 0, Pi - angle, angle);
    return Lanes((LaneMask)magnitudeOf(mirrored) | signOf(y));
}

// The factored form keeps its precision near 1 and -1. `x` must stay between them: 1.1 makes the
// product -0.21 and the root NaN.
inline Lanes arcCosine(Lanes x) { return arcTangent(root((1.f - x) * (1.f + x)), x); }

// Signed by the right-hand rule about the axis. `from` and `to` need not be unit or square to it,
// as their lengths cancel: about z, from (2, 0, 5) to (0, 3, 1) gives sine part 6 and cosine part
// 0, a quarter turn.
inline Lanes angleAbout(const VectorLanes& unitAxis, const VectorLanes& from, const VectorLanes& to) {
    return arcTangent(dot(unitAxis, cross(from, to)), dot(across(from, unitAxis), to));
}

}  // namespace mavu
