#pragma once

#include <algorithm>
#include <cmath>

namespace mavu {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
/// Lengths up to this count as zero.
inline constexpr float Tiny = 1e-5f;

/// Unlike std::clamp this is defined for low > high.
constexpr float clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }
constexpr int clampInt(int v, int low, int high) { return v < low ? low : v > high ? high : v; }
constexpr float clamp01(float v) { return clamp(v, 0, 1); }
/// 1 for zero.
constexpr float sign(float v) { return v >= 0 ? 1.f : -1.f; }

/// For floats, vectors and colours.
template <class T>
constexpr T lerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float inverseLerp(float a, float b, float v) { return a == b ? 0 : clamp01((v - a) / (b - a)); }

/// Halves go to the even neighbour.
inline int roundToInt(float v) { return int(std::lrint(v)); }
inline int floorToInt(float v) { return int(std::floor(v)); }
inline int ceilToInt(float v) { return int(std::ceil(v)); }

/// `v` wrapped into [0, length].
float repeat(float v, float length);
/// The short way from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);
float moveTowards(float current, float target, float maxStep);
/// A critically damped approach that takes about `time` seconds and never overshoots.
float smoothDamp(float current, float target, float& velocity, float time, float dt);

}  // namespace mavu
