#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <string>

namespace mavu {

/// Where input enters: the window, the driver and tests all queue their events here, and `Input` shows them from the
/// next frame on. Events that one frame cannot tell apart (a press and the move after it) are spread over several.
class InputFeed {
public:
    static void mouseMove(Vector2 position);
    static void mouseLeave();
    static void mouseButton(int button, bool down);
    static void wheel(Vector2 steps);
    /// `id` is any number that tells this finger from the others that are down.
    static void touch(std::int64_t id, TouchPhase phase, Vector2 position, float pressure = 1);
    /// A second press without a release is a repeat.
    static void key(KeyCode key, bool down);
    static void text(std::string text);
    static void composition(std::string text);
    /// Lets go of everything: the window has lost the focus and will not hear of the releases.
    static void releaseAll();

    static void setAttitude(Quaternion attitude);
    static void setAcceleration(Vector3 acceleration);

    static bool waiting();
    /// Whether events are waiting, or a pointer is held or gliding.
    static bool busy();
    /// Turns the waiting events into the next frame's `Input`. The frame loop calls it.
    static void advance();
};

}  // namespace mavu
