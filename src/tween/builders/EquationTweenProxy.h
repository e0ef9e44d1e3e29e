#pragma once

#include "tween/Tween.h"

namespace mavu {

/// Picks, in the middle of an expression, the easing of the properties that are added after it.
class EquationTweenProxy {
public:
    explicit EquationTweenProxy(Tween t) : tween(std::move(t)) {}

#define EASING(name) \
    Tween name() const { return tween.Equation(Equations::Enum::name); }
    MAVU_EASINGS(EASING)
#undef EASING

private:
    Tween tween;
};

}  // namespace mavu
