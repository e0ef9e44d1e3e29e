/*
 * Builds, blends and reads back rotations, with unit length as the state that inverting and
 * turning vectors count on. Builders take degrees or directions and fall back to the identity when
 * a needed direction has no length. lerp and slerp clamp t and pass on to their unclamped forms,
 * which end in blend, where the short way is picked and the result normalised.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace mavu {
namespace {

float wrapDegrees(double radians) {
    auto degrees = float(glm::degrees(radians));
    // Rounding noise just below zero should read as 0, not as 360.
    if (degrees < -1e-4f) degrees += 360;
    return degrees <= 0 || degrees >= 360 ? 0 : degrees;
}

Quaternion blend(Quaternion a, float wa, Quaternion b, float wb) {
    // q and -q are the same rotation; flipping one weight avoids the long way round.
    if (dot(a, b) < 0) wb = -wb;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

}  // namespace

Quaternion Quaternion::euler(Vector3 degrees) {
    return angleAxis(degrees.y, Vector3::up) * angleAxis(degrees.x, Vector3::right) *
           angleAxis(degrees.z, Vector3::forward);
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    float length = axis.length();
    if (length < 1e-12f) return {};
    float half = degrees * Deg2Rad / 2;
    Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z == Vector3::zero) return {};
    Vector3 x = cross(up.normalized(), z).normalized();
    // No x axis comes out when up is zero or parallel to forward; the roll is then left to fromTo.
    if (x == Vector3::zero) return fromTo(Vector3::forward, z);
    Vector3 y = cross(z, x);
    glm::quat q = glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z));
    return Quaternion{q.x, q.y, q.z, q.w}.normalized();
}

Quaternion Quaternion::fromTo(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return {};
    Vector3 middle = (a + b).normalized();
    // Opposite directions cancel out, and any axis at a right angle serves for the half turn.
    if (middle == Vector3::zero) return angleAxis(180, perpendicular(a));
    // Measured to the middle, the cross and dot products hold the sine and cosine of half the
    // angle, just what a quaternion stores: for 90 degrees w is cos 45, about 0.707.
    Vector3 axis = cross(a, middle);
    return Quaternion{axis.x, axis.y, axis.z, dot(a, middle)}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Column 2 is where +z ends up; its height gives the pitch, and its x and z the yaw.
    double level = std::hypot(m[2].x, m[2].z), pitch = std::atan2(-m[2].y, level);
    // Straight up or down, yaw and roll turn about the same axis: all of it is given as yaw.
    if (level < 1e-5) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(m[2].x, m[2].z)), wrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::normalized() const {
    float square = dot(*this, *this);
    if (!std::isfinite(square) || square < 1e-20f) return {};
    // Leaving unit rotations untouched lets a stored one be read and written again without changing its digits.
    if (std::abs(square - 1) < 5e-7f) return *this;
    float length = std::sqrt(square);
    return {x / length, y / length, z / length, w / length};
}

float angle(Quaternion a, Quaternion b) {
    Quaternion d = a.inverse() * b;
    // Taking the size of d.w treats q and -q alike and keeps the result within 180.
    return identical(a, b) ? 0 : 2 * std::atan2(Vector3{d.x, d.y, d.z}.length(), std::abs(d.w)) * Rad2Deg;
}

Quaternion lerp(Quaternion a, Quaternion b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t) { return blend(a, 1 - t, b, t); }

Quaternion slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
    // The absolute value matches the flip in blend; without it the weights would fit the long way.
    float cosine = std::abs(dot(a, b));
    // Close together, sine nears 0 and the division below turns unreliable, so a straight blend
    // stands in.
    if (cosine > 0.9999f) return lerpUnclamped(a, b, t);
    float half = std::acos(cosine), sine = std::sin(half);
    return blend(a, std::sin((1 - t) * half) / sine, b, std::sin(t * half) / sine);
}

}  // namespace mavu
