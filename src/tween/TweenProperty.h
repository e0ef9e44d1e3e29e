#pragma once

#include "tween/Equations.h"
#include "tween/TweenObject.h"

namespace mavu {

/// One animated value of a tween.
class TweenProperty {
public:
    TweenProperty() = default;
    TweenProperty(const TweenProperty&) = delete;
    virtual ~TweenProperty() = default;

    /// Called as the tween starts.
    virtual void _initStartValue() {}
    virtual void _setStartValue() {}
    virtual void _setDestValue() {}
    /// Applies the eased progress, which may overshoot 0..1.
    virtual void onLerp(float /*t*/) {}
    /// The seconds that the way from start to destination takes at `velocity` units a second.
    virtual float getTime(float velocity);

    /// Applies the linear progress; an empty easing acts as linear.
    void onTransition(float percentage) { onLerp(_equation ? _equation(percentage) : percentage); }

    /// Logs and gives 0 for a velocity that gets nowhere.
    static float timeFor(float distance, float velocity);

    TweenObject _target;
    Equations::Function _equation;
    bool initStartValue = false;  ///< The start value is written as the tween starts.
};

}  // namespace mavu
