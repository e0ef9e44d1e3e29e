#pragma once

#include "engine/math/Math.h"

namespace mavu {

/// Linear interpolation without clamping.
struct Lerp {
    static double Double(double a, double b, float t) { return (b - a) * t + a; }
    static mavu::Rect Rect(mavu::Rect a, mavu::Rect b, float t) {
        return {lerpUnclamped(a.min(), b.min(), t), lerpUnclamped(a.size(), b.size(), t)};
    }
};

/// The ways from one value to another, which property tweens are assembled from.
namespace tweening {

/// Normalised for rotations.
struct Linear {
    template <class T>
    static T at(const T& a, const T& b, float t) {
        if (t == 1) return b;  // The formula may miss it by a rounding error.
        if constexpr (std::is_same_v<T, double>)
            return Lerp::Double(a, b, t);
        else if constexpr (std::is_same_v<T, Rect>)
            return Lerp::Rect(a, b, t);
        else
            return lerpUnclamped(a, b, t);
    }
};

struct Spherical {
    template <class T>
    static T at(const T& a, const T& b, float t) {
        return slerpUnclamped(a, b, t);
    }
};

template <class Way>
struct Clamped {
    template <class T>
    static T at(const T& a, const T& b, float t) {
        return Way::at(a, b, clamp01(t));
    }
};

/// In a straight line, also for spherical ways; degrees for rotations.
template <class T>
float span(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>)
        return std::abs(float(b - a));
    else if constexpr (std::is_same_v<T, Quaternion>)
        return angle(a, b);
    else
        return (b - a).length();
}

/// Whether a property tween can tell its time from a velocity.
enum class Timed { No, Yes };

}  // namespace tweening
}  // namespace mavu
