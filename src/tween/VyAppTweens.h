#pragma once

#include "foundation/VyApp.h"
#include "tween/Equations.h"

namespace mavu {

/// What the application's state component does with tweens.
struct VyAppTweens {
    /// Slow motion: after `delay`, eases the time scale from `startTimeScale` back to 1. Times are real seconds.
    /// While one effect runs, another is refused.
    static void playTimeFx(VyApp& app, float time, float startTimeScale, Equations::Enum equation, float delay = 0);
    static void playTimeFx(VyApp& app, float time, float startTimeScale, const Curve& curve, float delay = 0);
    static void testTimeFx(VyApp& app);

    /// Lets the foundation reach the tweeners, until the world ends.
    static void installServices();
};

}  // namespace mavu
