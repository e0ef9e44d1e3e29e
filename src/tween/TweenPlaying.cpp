// The two ways to drive a tween: on a tweener, or as a routine.

#include "tween/TweenerManager.h"

namespace mavu {
namespace {

/// False when the tween is over.
bool advance(const Tween& tween, float dt) {
    // A dead target ends the tween without _completeHandle, so no completion action runs from
    // here.
    if (tween->target.dead()) return false;
    // The step that ends the delay also goes on to animate below.
    if (tween.isDelaying() && tween._start(dt)) tween._startHandle();

    // A tween finished by force skips the animation and goes straight to completion.
    if (!tween.isForceFinished()) {
        if (!tween._animate(dt)) {
            tween._updateHandle();
            return true;
        }
        // _animate reported the end of a pass; unless _finished agrees, the tween goes on with the
        // next step.
        if (!tween._finished()) return true;
    }
    tween._completeHandle();
    return false;
}

Routine drive(Tween tween, bool realtime, bool pauseEnable, int yieldCount) {
    const auto delta = realtime ? Time::realDelta : Time::delta;
    while (true) {
        // Yields before the first step, so nothing moves until the routine is resumed.
        co_yield tween;
        if (pauseEnable && Tween::isAppPause()) continue;

        float dt = delta();
        // Skipped frames still count in time: with yieldCount 2 and frames of 0.02 s, one step of
        // 0.06 s is made every third frame.
        for (int i = 0; i < yieldCount; ++i) {
            co_yield tween;
            dt += delta();
        }
        // In scaled time a step of 0 is left out altogether, so neither start nor update actions
        // run while time stands still.
        if ((realtime || dt > 0) && !advance(tween, dt)) co_return;
    }
}

}  // namespace

Routine Tween::playEnumerator(int yieldCount) const { return drive(*this, false, false, yieldCount); }

Routine Tween::playEnumeratorRealtime(bool pauseEnable, int yieldCount) const {
    return drive(*this, true, pauseEnable, yieldCount);
}

// A null tweener, as given while the application quits, leaves the tween unplayed. The same tween
// is returned even when addTween refuses it because its id is held.
Tween Tween::play(Tweener* tweener) const {
    if (tweener) tweener->addTween(*this);
    return *this;
}

Tween Tween::playAndReplace(Tweener* tweener) const {
    if (tweener) tweener->addTweenRemoveLast(*this);
    return *this;
}

bool Tween::remove(Tweener* tweener) const { return tweener && tweener->removeTween(*this); }

Tween Tween::play() const { return play(TweenerManager::tweener()); }
Tween Tween::playInRealtime() const { return play(TweenerManager::tweenerInRealtime()); }
Tween Tween::playInUI() const { return playInRealtime(); }
Tween Tween::playAndReplace() const { return playAndReplace(TweenerManager::tweener()); }
Tween Tween::playAndReplaceInRealtime() const { return playAndReplace(TweenerManager::tweenerInRealtime()); }
Tween Tween::playAndReplaceInUI() const { return playAndReplaceInRealtime(); }
// Looks in the scaled tweener only; a tween played in real time has to be removed through the
// overload that takes a tweener.
bool Tween::remove() const { return remove(TweenerManager::tweener()); }

Tween Tween::newPlay(TweenObject target_, float time, float delay) { return Tween(target_, time, delay).play(); }

Tween Tween::newPlayAndReplace(TweenObject target_, float time, float delay) {
    return Tween(target_, time, delay).playAndReplace();
}

}  // namespace mavu
