#pragma once

#include <functional>
#include <memory>

namespace mavu {

struct Curve;

// clang-format off
#define MAVU_EASING_FAMILY(X, family) X(in##family) X(out##family) X(inOut##family) X(outIn##family)
#define MAVU_EASING_FAMILIES(F, X) \
    F(X, Quad) F(X, Cubic) F(X, Quart) F(X, Quint) F(X, Sine) F(X, Expo) F(X, Circ) F(X, Bounce) F(X, Elastic) \
    F(X, Back) F(X, Back2)
/// Calls `X(name)` for the fifty easings, in the order of their numbers, which scene data may store.
#define MAVU_EASINGS(X) \
    X(linear) X(sin) X(sinOnePi) X(cos) X(cosOnePi) X(spring) MAVU_EASING_FAMILIES(MAVU_EASING_FAMILY, X)
// clang-format on

/// The easings: each maps a progress in 0..1 to a value that usually runs from 0 to 1 too.
struct Equations {
    enum class Enum {
#define EASING(name) name,
        MAVU_EASINGS(EASING)
#undef EASING
            curve,  ///< The component that offers this choice supplies the curve.
        MaxCount
    };
    using Function = std::function<float(float)>;

    /// Logs and gives an empty function for anything but the fifty.
    static Function getEquation(Enum e);
    /// Sees later edits of a shared curve.
    static Function curveFunction(std::shared_ptr<const Curve> curve);
    static Function curveFunction(const Curve& curve);

    /// The start and the change of the one-argument forms.
    static constexpr float b = 0, c = 1;

#define EASING(name) static float name(float p);
    MAVU_EASINGS(EASING)
#undef EASING

#define SCALED(name) \
    static float name(float p, float b, float c) { return b + c * name(p); }
#define IN_AND_OUT(X, family) X(in##family) X(out##family)
    MAVU_EASING_FAMILIES(IN_AND_OUT, SCALED)
#undef IN_AND_OUT
#undef SCALED
};

}  // namespace mavu
