/*
 * Measures angles, projects vectors, and moves them towards a target by turning, stepping or
 * damping. Both smoothDamp overloads share the damp template, whose only memory between calls is
 * the caller's velocity. slerp turns the direction with a Quaternion and interpolates the length
 * apart from it.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace mavu {
namespace {

template <class V>
V damp(V current, V target, V& velocity, float time, float dt) {
    if (dt <= 0) return current;
    float omega = 2 / std::max(time, 1e-4f), x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target, push = (velocity + change * omega) * dt;
    velocity = (velocity - push * omega) * decay;
    V result = target + (change + push) * decay;
    // A positive product means the step went past the target; it then lands there and drops its
    // velocity, or the leftover speed would carry it on.
    if (dot(target - current, result - target) <= 0) return result;
    velocity = {};
    return target;
}

}  // namespace

float angle(Vector3 a, Vector3 b) {
    if (a.sqrLength() == 0 || b.sqrLength() == 0) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos does not.
    return std::atan2(cross(a, b).length(), dot(a, b)) * Rad2Deg;
}

float signedAngle(Vector2 from, Vector2 to) { return signedAngle(Vector3(from), Vector3(to), Vector3::forward); }

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) { return angle(from, to) * sign(dot(axis, cross(from, to))); }

Vector3 project(Vector3 v, Vector3 onto) {
    float square = onto.sqrLength();
    // With nothing to project onto the result is zero, so projectOnPlane then returns v unchanged.
    return square > 1e-20f ? onto * (dot(v, onto) / square) : Vector3{};
}

Vector3 projectOnPlane(Vector3 v, Vector3 normal) { return v - project(v, normal); }

Vector3 perpendicular(Vector3 v) {
    Vector3 unit = v.normalized();
    if (unit == Vector3::zero) return Vector3::right;
    return cross(unit, std::abs(unit.y) < 0.9f ? Vector3::up : Vector3::forward).normalized();
}

Vector3 slerp(Vector3 a, Vector3 b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.length(), lengthB = b.length();
    if (lengthA <= Tiny || lengthB <= Tiny) return lerpUnclamped(a, b, t);
    Vector3 from = a / lengthA, to = b / lengthB, axis = cross(from, to).normalized();
    // A zero axis means the two are parallel or opposite; opposite ones have no single plane to
    // turn in, so one is picked.
    if (axis == Vector3::zero) {
        if (dot(from, to) > 0) return lerpUnclamped(a, b, t);
        axis = perpendicular(from);
    }
    return Quaternion::angleAxis(angle(from, to) * t, axis) * from * lerpUnclamped(lengthA, lengthB, t);
}

Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep) {
    float gap = distance(current, target);
    // The gap == 0 test matters for a negative maxStep, which moves away and would otherwise
    // divide by 0.
    return gap <= maxStep || gap == 0 ? target : current + (target - current) / gap * maxStep;
}

Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float time, float dt) {
    return damp(current, target, velocity, time, dt);
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float time, float dt) {
    return damp(current, target, velocity, time, dt);
}

}  // namespace mavu
