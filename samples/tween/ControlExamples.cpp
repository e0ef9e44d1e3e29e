/*
 * Shows how a tween is started, replaced and controlled, with one component for each half. Both
 * build a tween as a chain of calls, add log callbacks through logged(), start it once in onStart
 * and then offer overlay buttons. The buttons are asked for anew in each frame, and a call that
 * returns true carries out its action at once. The transforms and, for some of the tweens, the
 * timing come from the scene through the fields.
 */
#include "engine/widgets/controls/OverlayButtons.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

Tween logged(const Tween& tween) {
    // The callbacks are added before the tween is played, so its start is logged too.
    return tween.OnStart([] { Log::info("tween.onStart"); }).OnComplete([] { Log::info("tween.onComplete"); });
}

/// Three moves under one id: the first is refused while another runs, the other two take over.
class example1 : public Component {
public:
    Tween::InfoB tweenInfo;
    Ref<Transform> from, to, to1, to2;

    // clang-format off
    void play() {
        // Moves between the two places and makes one full turn about y in the same tween.
        _tween = Tween(this, tweenInfo).transform().position().fromToVector3(from, to)
            .equation().linear().transform().localEulerAngles().y().fromTo(0, 360);
        logged(_tween).play();
    }

    void playAndReplace() {
        // Gives only the end of the move and of the turn, so both set out from the current state,
        // unlike in play().
        _tween = Tween(this, 2).equation().inOutCubic().transform().position().toVector3(to1)
            .equation().sin().equation().inSine().transform().localEulerAngles().y().to(360)
            .ShowOnStart().HideOnComplete();
        logged(_tween).playAndReplace();
    }

    // The position of to2 is read at the press, so moving to2 later does not change the goal.
    void move() { logged(Tween(this).transform().position().moveTo(5, to2->position(), 0)).playAndReplace(); }
    // clang-format on

    static void describe(Class<example1>& c) {
        c.field("tweenInfo", &example1::tweenInfo);
        c.field("from", &example1::from);
        c.field("to", &example1::to);
        c.field("to1", &example1::to1);
        c.field("to2", &example1::to2);
    }

protected:
    void onStart() override { play(); }
    void onFrame() override {
        if (OverlayButtons::button("play")) play();
        if (OverlayButtons::button("playAndReplace")) playAndReplace();
        if (OverlayButtons::button("move")) move();
    }

private:
    Tween _tween;
};

/// Pauses, resumes, completes and removes a running tween.
class example2 : public Component {
public:
    Tween::InfoA tweenInfo;
    Ref<Transform> from, to;

    // Keeps what play() returns, because the buttons below ask this tween for its state and act on
    // it.
    void play() { _tween = logged(Tween(this, tweenInfo).transform().position().fromToVector3(from, to)).play(); }

    static void describe(Class<example2>& c) {
        c.field("tweenInfo", &example2::tweenInfo);
        c.field("from", &example2::from);
        c.field("to", &example2::to);
    }

protected:
    void onStart() override { play(); }
    void onFrame() override {
        // The delay is tested first, so a tween that still waits offers no controls. This button's
        // result is ignored, which makes it a mere label.
        if (_tween.isDelaying()) {
            OverlayButtons::button("Delaying");
        } else if (_tween.isFinished()) {
            if (OverlayButtons::button("play")) play();
        } else {
            // The state is read once, so the label and the action of the button agree.
            const bool playing = _tween.isPlaying();
            if (OverlayButtons::button(playing ? "pause" : "resume")) playing ? _tween.pause() : _tween.resume();
            if (OverlayButtons::button("complete")) _tween.finish();
            if (OverlayButtons::button("remove")) _tween.remove();
        }
    }

private:
    Tween _tween;
};

}  // namespace

void registerControlExamples() { registerClasses<example1, example2>(); }

}  // namespace mavu
