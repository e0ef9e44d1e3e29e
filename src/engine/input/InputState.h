#pragma once

#include "engine/input/DeskFingers.h"
#include "engine/input/Input.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace mavu {

/// What `InputFeed` writes and `Input` reads.
struct InputState {
    struct Switch {
        bool held = false, wentDown = false, wentUp = false;

        void set(bool down) {
            if (down != held) (down ? wentDown : wentUp) = true;
            held = down;
        }
    };

    static InputState& current();

    /// Each event applies itself, or returns false when it has to wait for the next frame.
    std::deque<std::function<bool(InputState&)>> waiting;

    Vector2 mousePosition, mouseDelta, wheel;
    std::vector<PointerSample> mouseTrail;
    bool mousePresent = false;
    bool mouseMoved = false;   ///< In this frame.
    bool mousePinned = false;  ///< A button changed in this frame, which has to be seen where it happened.
    std::array<Switch, Input::mouseButtonCount> buttons;

    std::vector<Touch> touches;
    std::map<std::int64_t, int> fingerIds;  ///< Of the fingers that are down, by the feeder's id.
    bool pressureSeen = false;
    bool simulateMouse = false;
    DeskFingers deskFingers;

    std::map<KeyCode, Switch> keys;
    std::vector<KeyStroke> keyStrokes;
    std::string composition;
    std::optional<Rect> caret;

    bool gyroEnabled = false;
    Quaternion deviceAttitude, attitude;
    Vector3 acceleration;
};

}  // namespace mavu
