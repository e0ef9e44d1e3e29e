#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace mavu {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A place that a pointer passed through.
struct PointerSample {
    Vector2 position;  ///< Screen pixels from the bottom left.
    float pressure = 1;
};

/// One finger or pen in one frame. A finger begins, moves and ends in different frames, however fast the tap.
struct Touch {
    int fingerId = 0;  ///< The smallest number that was free when the finger landed.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;                  ///< Screen pixels from the bottom left.
    Vector2 deltaPosition;             ///< Since the previous frame.
    float pressure = 1;                ///< 1 is a normal press, and the value without a sensor.
    std::vector<PointerSample> trail;  ///< Where it was between the previous frame and `position`, oldest first.

    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The two fingers that a desk lacks. They are not among the touches, so that they never press, paint or select:
/// a reader of two-pointer gestures feeds them straight to its begin, move and end steps.
///
///  - The wheel spreads and closes them around the mouse.
///  - Control with a left drag moves both.
///  - Control and Shift with a left drag, or Control with a right drag, turns them (sideways) and spreads them (up).
///
/// The button of such a drag is not reported as a mouse button.
struct DeskGesture {
    static constexpr int firstFingerId = 100;

    TouchPhase phase = TouchPhase::Began;  ///< Of both fingers. They never move in the first and the last frame.
    bool fromWheel = false;
    Vector2 origin;  ///< Where the mouse was at the beginning: the gesture belongs to whatever is there.
    Touch a, b;
};

}  // namespace mavu
