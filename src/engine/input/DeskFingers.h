#pragma once

#include "engine/input/Touch.h"

#include <optional>

namespace mavu {

/// Moves the two imaginary fingers of a `DeskGesture`, one frame at a time.
class DeskFingers {
public:
    const std::optional<DeskGesture>& gesture() const { return gesture_; }
    bool busy() const { return gesture_ || pendingSteps_ != 0; }
    /// The mouse button that holds the fingers, or -1.
    int dragButton() const { return dragButton_; }

    /// Starts a frame: forgets a gesture that has ended, and rests the fingers of one that goes on.
    void nextFrame();

    void beginDrag(int button, bool turning, Vector2 mouse);
    void dragTo(Vector2 mouse);
    /// Plays wheel steps out over a few frames, so that a notched wheel zooms smoothly.
    void glide(float newSteps, Vector2 mouse);
    void end();

private:
    void begin(Vector2 mouse, bool fromWheel);
    void place(Vector2 center, float spread, float degrees);
    void setPhase(TouchPhase phase);

    std::optional<DeskGesture> gesture_;
    int dragButton_ = -1;
    bool turning_ = false;
    float pendingSteps_ = 0;
    float playedSteps_ = 0;  ///< Since the gesture began.
    int quietFrames_ = 0;
};

}  // namespace mavu
