/*
 * Builds a tween from the component's fields and runs it as a routine, started on enabling, by
 * name through a message, or by the previous run's completion. Each start goes from play through
 * prepareTween to createTween, then addProperties of the subclass fills in what moves. The member
 * `tween` holds the latest one built, and the speed methods act on that.
 */
#include "tween/TweenBehaviour.h"

#include "engine/math/Random.h"
#include "tween/builders/ObjectTweenProxy.h"

namespace mavu {

void TweenBehaviour::setSpeed(float value) {
    if (!failedIf(!tween, "tween == null")) tween.Speed(value);
}

void TweenBehaviour::onTweenPlay(const std::string& tweenName_) {
    if (tweenName_ == tweenName) startRoutineNamed("play");
}

float TweenBehaviour::getTime() const { return timeMax > 0 ? Random::range(time, timeMax) : time; }
float TweenBehaviour::getInterval() const { return intervalMax > 0 ? Random::range(interval, intervalMax) : interval; }

Tween TweenBehaviour::createTween() {
    // Without an interval the tween loops by itself. Otherwise each run is a tween of its own and
    // loopCount is used up: with loopCount 3 and interval 2, the first two runs leave 2 and 1 and
    // re-arm, the third leaves 0 and does not. A negative count moves away from 0, so it keeps
    // re-arming.
    if (loopCount != 1 && interval <= 0) {
        tween = Tween(this, getTime(), delay, loopCount, pingPong);
    } else {
        if (loopCount == 0) return {};
        tween = Tween(this, getTime(), delay);
        if (--loopCount != 0) tween.OnComplete([self = Ref(this)] { self->rearm(); });
    }
    const bool usesCurve = equation == Equations::Enum::curve;
    tween.Equation(usesCurve ? Equations::curveFunction(curve) : Equations::getEquation(equation), true);
    if (showOnPlay) tween.ShowOnStart();
    return tween.CompleteHandle(completeHandle);
}

void TweenBehaviour::rearm() {
    // The pause is written over the `delay` field, so the configured first delay applies to the
    // first run only.
    delay = getInterval();
    startRoutineNamed("play");
}

Tween TweenBehaviour::prepareTween() {
    Tween t = createTween();
    if (t) addProperties(t);
    return t;
}

Routine TweenBehaviour::play() {
    if (Tween t = prepareTween()) co_await t.playEnumerator(0);
}

Routine TweenBehaviour::onTimeStiff(float timeScale, float time) {
    if (!tween) return {};
    tween.Speed(timeScale);
    return Tween(this, time).obj("speed").to(1).playEnumerator(0);
}

void TweenBehaviour::describe(Class<TweenBehaviour>& c) {
    c.field("tweenName", &TweenBehaviour::tweenName);
    c.field("delay", &TweenBehaviour::delay);
    c.field("time", &TweenBehaviour::time);
    c.field("timeMax", &TweenBehaviour::timeMax);
    c.field("interval", &TweenBehaviour::interval);
    c.field("intervalMax", &TweenBehaviour::intervalMax);
    c.field("loopCount", &TweenBehaviour::loopCount);
    c.field("pingPong", &TweenBehaviour::pingPong);
    c.field("showOnPlay", &TweenBehaviour::showOnPlay);
    c.field("completeHandle", &TweenBehaviour::completeHandle);
    c.field("yieldCount", &TweenBehaviour::yieldCount);
    c.field("equation", &TweenBehaviour::equation);
    c.field("curve", &TweenBehaviour::curve);
    // The name onTimeStiff animates; writes go through setSpeed to the tween held at that moment.
    c.property("speed", &TweenBehaviour::speed, &TweenBehaviour::setSpeed);
    c.handler("play", &TweenBehaviour::play);
    c.handler(onTweenPlayMessage, &TweenBehaviour::onTweenPlay);
}

}  // namespace mavu
