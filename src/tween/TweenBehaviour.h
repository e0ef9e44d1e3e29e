#pragma once

#include "engine/core/Component.h"
#include "tween/Tween.h"

namespace mavu {

/// Base of the components that animate their object without code, whenever they are enabled or asked by name.
class TweenBehaviour : public Component {
public:
    static constexpr const char* onTweenPlayMessage = "onTweenPlay";

    std::string tweenName;
    float delay = 0;
    float time = 1, timeMax = -1;           ///< With a positive maximum each run draws its length between the two.
    float interval = -1, intervalMax = -1;  ///< A positive interval puts a pause between the runs.
    int loopCount = 1;                      ///< Runs still to play; negative is endless.
    bool pingPong = false;
    bool showOnPlay = false;
    Tween::CompleteHandleEnum completeHandle = Tween::CompleteHandleEnum::None;
    int yieldCount = 0;  ///< Frames skipped between steps; only transforms heed it.
    Equations::Enum equation = Equations::Enum::outCubic;
    Curve curve;  ///< The easing when `equation` is `curve`.
    Tween tween;

    /// That of the present tween.
    float speed() const { return tween ? tween->speed : 1; }
    void setSpeed(float value);

    /// Plays once more, beside a run that is under way, when the name is this one's.
    void onTweenPlay(const std::string& tweenName_);
    virtual Routine play();
    /// None when the runs of the interval mode are used up.
    Tween createTween();
    Routine playTween(const Tween& t) const { return t.playEnumerator(yieldCount); }
    float getTime() const;
    float getInterval() const;
    /// Slows the present tween to `timeScale`; the routine brings it back to full speed. Null without a tween.
    Routine onTimeStiff(float timeScale, float time);

    static void describe(Class<TweenBehaviour>& c);

protected:
    virtual void addProperties(const Tween& t) = 0;
    void onEnable() override { startRoutineNamed("play"); }
    void onDisable() override { stopAllRoutines(); }

    /// A new tween with its properties, or none.
    Tween prepareTween();

private:
    void rearm();
};

}  // namespace mavu
