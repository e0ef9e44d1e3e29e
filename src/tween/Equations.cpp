/*
 * Supplies the easings, stateless functions from a progress to an eased value, and hands them out
 * as callables, either by number or from a Curve. Many shapes are written once as an in form,
 * which the out form mirrors, and local helpers join the two halves into combined forms. Apart
 * from spring none clamps its input, so callers keep the progress within 0..1.
 */
#include "tween/Equations.h"

#include "engine/core/Log.h"
#include "engine/math/Curve.h"

namespace mavu {
namespace {

constexpr float halfPi = Pi / 2, twoPi = Pi * 2;

using Easing = float (*)(float);

// Each half gets the full 0..1 range of its easing at half the height, so they meet at 0.5. With
// the quad pair, p = 0.25 gives 0.5 * inQuad(0.5) = 0.125.
float inThenOut(Easing in, Easing out, float p) { return p < 0.5f ? 0.5f * in(2 * p) : 0.5f + 0.5f * out(2 * p - 1); }
float outThenIn(Easing in, Easing out, float p) { return inThenOut(out, in, p); }

float arc(float x, float floor) { return 7.5625f * x * x + floor; }
// The quarter-period shift makes this -1 at t = 0, which lets outElastic set off from -1 + 1 = 0.
float wave(float t, float period) { return std::sin((t - period / 4) * twoPi / period); }

/// Pulls back by `overshoot` before it sets off.
float backIn(float p, float overshoot) { return p * p * ((overshoot + 1) * p - overshoot); }
float backOut(float p, float overshoot) { return 1 - backIn(1 - p, overshoot); }
float backInOut(float p, float overshoot) {
    // Drawing each half at half height would halve the dip too. For `back`, backIn falls to about
    // -0.1; with the larger overshoot it falls to about -0.2, and half of that is -0.1 again.
    const float s = overshoot * 1.525f;
    return p < 0.5f ? 0.5f * backIn(2 * p, s) : 0.5f + 0.5f * backOut(2 * p - 1, s);
}
constexpr float back = 1.70158f;
constexpr float back2 = 2 * back;

}  // namespace

float Equations::linear(float p) { return p; }
float Equations::sin(float p) { return std::sin(twoPi * p); }
float Equations::sinOnePi(float p) { return std::sin(Pi * p); }
float Equations::cos(float p) { return std::cos(twoPi * p); }
float Equations::cosOnePi(float p) { return std::cos(Pi * p); }

float Equations::spring(float p) {
    // Above 1 the base 1 - p would be negative, and pow with a fractional exponent would give NaN.
    p = clamp01(p);
    return (1 + 1.2f * (1 - p)) * (p + std::sin(Pi * p * (0.2f + 2.5f * p * p * p)) * std::pow(1 - p, 2.2f));
}

float Equations::inQuad(float p) { return p * p; }
float Equations::outQuad(float p) { return -p * (p - 2); }
float Equations::inCubic(float p) { return p * p * p; }
float Equations::outCubic(float p) { return inCubic(p - 1) + 1; }
float Equations::inQuart(float p) { return p * p * p * p; }
// An even power loses the sign of p - 1, so it is subtracted from 1, while cubic and quint add 1.
// Here p = 0.5 gives 1 - 0.0625 = 0.9375.
float Equations::outQuart(float p) { return 1 - inQuart(p - 1); }
float Equations::inQuint(float p) { return p * p * p * p * p; }
float Equations::outQuint(float p) { return inQuint(p - 1) + 1; }
float Equations::inSine(float p) { return 1 - std::cos(p * halfPi); }
float Equations::outSine(float p) { return std::sin(p * halfPi); }
float Equations::inCirc(float p) { return 1 - std::sqrt(1 - p * p); }
float Equations::outCirc(float p) { return std::sqrt(1 - (p - 1) * (p - 1)); }

// The small terms make up for 2^-10 not being 0.
float Equations::inExpo(float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)) - 0.001f; }
float Equations::outExpo(float p) { return p == 1 ? 1 : 1.001f * (1 - std::exp2(-10 * p)); }
float Equations::inOutExpo(float p) {
    if (p == 0 || p == 1) return p;
    const float t = 2 * p - 1;
    return t < 0 ? 0.5f * std::exp2(10 * t) - 0.0005f : 0.50025f * (2 - std::exp2(-10 * t));
}

float Equations::inBounce(float p) { return 1 - outBounce(1 - p); }
// Four parabolas with lowest points 0, 0.75, 0.9375 and 0.984375. Neighbours meet at height 1, as
// at 4/11 with 7.5625 * 0.1322 = 1, so a limit, centre or floor changed alone breaks the curve.
float Equations::outBounce(float p) {
    if (p < 0.36363637f) return arc(p, 0);
    if (p < 0.72727275f) return arc(p - 0.54545456f, 0.75f);
    if (p < 0.90909094f) return arc(p - 0.8181818f, 0.9375f);
    return arc(p - 0.95454544f, 0.984375f);
}

float Equations::inElastic(float p) { return p == 0 || p == 1 ? p : -std::exp2(10 * (p - 1)) * wave(p - 1, 0.3f); }
float Equations::outElastic(float p) { return p == 0 || p == 1 ? p : std::exp2(-10 * p) * wave(p, 0.3f) + 1; }
float Equations::inOutElastic(float p) {
    if (p == 0 || p == 1) return p;
    const float t = 2 * p - 1;
    return t < 0 ? -0.5f * std::exp2(10 * t) * wave(t, 0.45f) : 0.5f * std::exp2(-10 * t) * wave(t, 0.45f) + 1;
}
float Equations::outInElastic(float p) { return p < 0.5f ? 0.5f * outElastic(2 * p) : p; }

float Equations::inBack(float p) { return backIn(p, back); }
float Equations::outBack(float p) { return backOut(p, back); }
float Equations::inOutBack(float p) { return backInOut(p, back); }
float Equations::inBack2(float p) { return backIn(p, back2); }
float Equations::outBack2(float p) { return backOut(p, back2); }
float Equations::inOutBack2(float p) { return backInOut(p, back2); }

Equations::Function Equations::getEquation(Enum e) {
#define EASING(name) name,
    // Built from the same list as Enum, so an enumerator's number is its index. The element type
    // picks the one-argument overload of each name.
    static constexpr Easing easings[]{MAVU_EASINGS(EASING)};
#undef EASING
    if (failedIf(e < Enum::linear || e >= Enum::curve, "unknow e.  e=", e)) return {};
    return easings[int(e)];
}

// The function shares ownership and follows the pointer only when called, so a null curve fails
// there and not here.
Equations::Function Equations::curveFunction(std::shared_ptr<const Curve> curve) {
    return [curve](float percentage) { return curve->evaluate(percentage); };
}

// Works on a private copy, so the caller's curve may change or go away.
Equations::Function Equations::curveFunction(const Curve& curve) {
    return curveFunction(std::make_shared<const Curve>(curve));
}

// clang-format off
#define IN_OUT(family) float Equations::inOut##family(float p) { return inThenOut(in##family, out##family, p); }
#define OUT_IN(family) float Equations::outIn##family(float p) { return outThenIn(in##family, out##family, p); }
IN_OUT(Quad) IN_OUT(Cubic) IN_OUT(Quart) IN_OUT(Quint) IN_OUT(Sine) IN_OUT(Circ) IN_OUT(Bounce)
OUT_IN(Quad) OUT_IN(Cubic) OUT_IN(Quart) OUT_IN(Quint) OUT_IN(Sine) OUT_IN(Circ) OUT_IN(Bounce)
OUT_IN(Expo) OUT_IN(Back) OUT_IN(Back2)
#undef IN_OUT
#undef OUT_IN
// clang-format on

}  // namespace mavu
