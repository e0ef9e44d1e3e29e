#pragma once

#include "engine/input/InputFeed.h"

#include <functional>
#include <span>

namespace mavu {

/// A hand for tests, scripts and benchmarks. It feeds input where the window would, and steps the frames in which
/// that takes effect. Positions are screen pixels from the bottom left.
class SimulatedUser {
public:
    static constexpr float frameSeconds = 1 / 60.f;

    explicit SimulatedUser(std::function<void()> stepFrame) : stepFrame_(std::move(stepFrame)) {}

    void moveMouse(Vector2 to);
    void press(Vector2 at, int button = 0);
    void release(int button = 0);
    void click(Vector2 at, int button = 0) { hold(at, 0, button); }
    /// Presses and lets go within one frame, as a quick click does when a frame takes long.
    void quickClick(Vector2 at, int button = 0);
    void hold(Vector2 at, float seconds, int button = 0);
    /// Rests for a few frames before letting go, so that nothing is flung.
    void drag(Vector2 from, Vector2 by, int button = 0, int frames = 12);
    /// Through the points, a frame each: with the mouse, or with a pen when a pressure is not 1.
    void stroke(std::span<const PointerSample> points);
    void touch(int id, TouchPhase phase, Vector2 at, float pressure = 1);
    /// Returns when the pinch that the wheel stands for has ended.
    void turnWheel(Vector2 at, float steps);

    void setKey(KeyCode key, bool down);
    void tapKey(KeyCode key);
    void typeText(std::string text);

private:
    void stepFrames(int count);

    std::function<void()> stepFrame_;
};

}  // namespace mavu
