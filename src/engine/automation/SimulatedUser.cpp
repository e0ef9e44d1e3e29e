/*
 * Plays a user by passing input to InputFeed and then stepping frames through the callback, so
 * that a method returns once its frames have run. The larger gestures are built from press,
 * moveMouse, release and touch, which step frames themselves.
 */
#include "engine/automation/SimulatedUser.h"

#include "engine/input/Input.h"

namespace mavu {

void SimulatedUser::moveMouse(Vector2 to) {
    InputFeed::mouseMove(to);
    stepFrames(1);
}

void SimulatedUser::press(Vector2 at, int button) {
    moveMouse(at);
    InputFeed::mouseButton(button, true);
    stepFrames(1);
}

void SimulatedUser::release(int button) {
    InputFeed::mouseButton(button, false);
    stepFrames(2);
}

void SimulatedUser::quickClick(Vector2 at, int button) {
    moveMouse(at);
    InputFeed::mouseButton(button, true);
    InputFeed::mouseButton(button, false);
    stepFrames(2);
}

// The wait is rounded up to whole frames: 0.02 s is 1.2 frames and becomes 2. Zero seconds adds
// none, so a click takes the two frames of press and the two of release.
void SimulatedUser::hold(Vector2 at, float seconds, int button) {
    press(at, button);
    stepFrames(ceilToInt(seconds / frameSeconds));
    release(button);
}

void SimulatedUser::drag(Vector2 from, Vector2 by, int button, int frames) {
    press(from, button);
    // The last move lands on from + by. With 12 frames and a way of 120 pixels, each step is 10.
    for (int frame = 1; frame <= frames; ++frame) moveMouse(from + by * (float(frame) / float(frames)));
    stepFrames(6);
    release(button);
}

void SimulatedUser::stroke(std::span<const PointerSample> points) {
    if (points.empty()) return;
    if (std::ranges::all_of(points, [](const PointerSample& point) { return point.pressure == 1; })) {
        press(points.front().position);
        for (const PointerSample& point : points.subspan(1)) moveMouse(point.position);
        return release();
    }
    constexpr int pen = -1;
    // The first sample is told by its address, since a later one may have equal values.
    for (const PointerSample& point : points)
        touch(pen, &point == &points.front() ? TouchPhase::Began : TouchPhase::Moved, point.position, point.pressure);
    touch(pen, TouchPhase::Ended, points.back().position);
    stepFrames(1);
}

void SimulatedUser::touch(int id, TouchPhase phase, Vector2 at, float pressure) {
    InputFeed::touch(id, phase, at, pressure);
    stepFrames(1);
    if (phase == TouchPhase::Ended && InputFeed::waiting()) stepFrames(1);
}

// One quiet frame may be just the gap between two pinches, so it takes two in a row to finish.
void SimulatedUser::turnWheel(Vector2 at, float steps) {
    moveMouse(at);
    InputFeed::wheel({0, steps});
    stepFrames(2);
    // A long turn takes several pinches, with a frame between them.
    for (int quiet = 0; quiet < 2; stepFrames(1))
        quiet = Input::deskGesture() && Input::deskGesture()->fromWheel ? 0 : quiet + 1;
}

void SimulatedUser::setKey(KeyCode key, bool down) {
    InputFeed::key(key, down);
    stepFrames(1);
}

void SimulatedUser::tapKey(KeyCode key) {
    setKey(key, true);
    setKey(key, false);
}

void SimulatedUser::typeText(std::string text) {
    InputFeed::text(std::move(text));
    stepFrames(1);
}

void SimulatedUser::stepFrames(int count) {
    while (count-- > 0) stepFrame_();
}

}  // namespace mavu
