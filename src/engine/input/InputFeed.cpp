/*
 * Collects input events as small functions and plays them into the shared InputState once a frame.
 * advance first clears what belongs to the last frame, then runs the events from the front until
 * one returns false; that one and those behind it wait for the next frame, which keeps their
 * order. An event refuses when the frame would otherwise blur two things, such as a press and a
 * later move. The wheel's pinch and the finger that acts as the mouse come after the queue.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"

#include <algorithm>

namespace mavu {
namespace {

// A refused event runs again next frame, so what it did before returning false must bear
// repeating.
void enqueue(std::function<bool(InputState&)> event) { InputState::current().waiting.push_back(std::move(event)); }

// A release counts as held in its own frame, and so does a touch that has ended but is still
// listed.
bool pointerHeld(const InputState& in) {
    return !in.touches.empty() || std::ranges::any_of(in.buttons, [](auto b) { return b.held || b.wentUp; });
}

/// A real pointer takes over from the wheel's fingers, which need a frame of their own to lift.
bool liftWheelFingers(InputState& in) {
    const auto& gesture = in.deskFingers.gesture();
    if (!gesture || !gesture->fromWheel) return false;
    // The caller refuses its event on true; by the next frame nextFrame has removed the gesture,
    // and the same event passes.
    in.deskFingers.end();
    return true;
}

bool moveMouse(InputState& in, Vector2 position) {
    if (in.mousePresent && position == in.mousePosition) return true;
    if (in.mousePinned) return false;
    // Moves from A to B to C within one frame leave B in the trail and C as the position.
    if (in.mouseMoved) in.mouseTrail.push_back({in.mousePosition});
    in.mouseDelta += position - in.mousePosition;
    in.mousePosition = position;
    in.mousePresent = in.mouseMoved = true;
    if (in.deskFingers.dragButton() >= 0) in.deskFingers.dragTo(position);
    return true;
}

bool pressButton(InputState& in, int button) {
    if (in.deskFingers.dragButton() >= 0) return true;
    // A press right after a release of the same button waits, or one frame would have to show
    // both.
    if (in.buttons[button].wentUp || liftWheelFingers(in) || in.deskFingers.gesture()) return false;
    if (Input::control() && button < 2 && !pointerHeld(in))
        in.deskFingers.beginDrag(button, button == 1 || Input::shift(), in.mousePosition);
    else
        in.buttons[button].set(true);
    in.mousePinned = true;
    return true;
}

bool releaseButton(InputState& in, int button) {
    if (button == in.deskFingers.dragButton()) {
        // The drag has to rest for a frame first, so that its landing or last move is seen before
        // the fingers lift.
        if (in.deskFingers.gesture()->phase != TouchPhase::Stationary) return false;
        in.deskFingers.end();
    }
    in.buttons[button].set(false);
    in.mousePinned = true;
    return true;
}

bool beginTouch(InputState& in, std::int64_t id, PointerSample at) {
    if (in.fingerIds.contains(id)) return true;
    if (liftWheelFingers(in)) return false;
    // Takes the lowest free number: with 0 and 1 down and 0 gone, the next finger is 0 again,
    // though it stands last in the list.
    int fingerId = 0;
    while (Input::touchOf(fingerId)) ++fingerId;
    in.fingerIds[id] = fingerId;
    Touch& touch = in.touches.emplace_back();
    touch.fingerId = fingerId;
    touch.position = at.position;
    touch.pressure = at.pressure;
    return true;
}

void moveTouch(Touch& touch, PointerSample to) {
    if (to.position != touch.position) {
        if (touch.phase == TouchPhase::Moved) touch.trail.push_back({touch.position, touch.pressure});
        touch.deltaPosition += to.position - touch.position;
        touch.position = to.position;
        touch.phase = TouchPhase::Moved;
    }
    touch.pressure = to.pressure;
}

bool continueTouch(InputState& in, std::int64_t id, TouchPhase phase, PointerSample at) {
    const auto known = in.fingerIds.find(id);
    // Fingers that releaseAll has let go of are no longer known, and what still arrives for them
    // is swallowed.
    if (known == in.fingerIds.end()) return true;
    Touch& touch = *std::ranges::find(in.touches, known->second, &Touch::fingerId);
    if (touch.phase == TouchPhase::Began) return false;

    const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    // A pen that lifts reports no pressure; the stroke ends with the last real one.
    moveTouch(touch, {at.position, lifts ? touch.pressure : at.pressure});
    if (!lifts) return true;
    // A lift elsewhere takes two frames: from x 10 to 14 the first shows Moved by 4, and the same
    // event, run again, finds no way left and sets Ended.
    if (touch.phase == TouchPhase::Moved) return false;
    touch.phase = phase;
    in.fingerIds.erase(known);
    return true;
}

void mirrorFirstFinger(InputState& in) {
    const Touch* finger = Input::touchOf(0);
    if (!finger) return;
    moveMouse(in, finger->position);
    in.buttons[0].set(!finger->ended());
}

void forgetLastFrame(InputState& in) {
    in.mouseDelta = in.wheel = {};
    in.mouseTrail.clear();
    in.mouseMoved = in.mousePinned = false;
    // Rebuilt from held alone, which clears wentDown and wentUp.
    for (auto& button : in.buttons) button = {button.held};
    for (auto& [code, key] : in.keys) key = {key.held};
    in.keyStrokes.clear();

    // Ended touches go before the others turn Stationary, as that would hide which ones had ended.
    std::erase_if(in.touches, [](const Touch& touch) { return touch.ended(); });
    for (Touch& touch : in.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.trail.clear();
    }
    in.deskFingers.nextFrame();
}

}  // namespace

void InputFeed::mouseMove(Vector2 position) {
    enqueue([=](InputState& in) { return moveMouse(in, position); });
}

void InputFeed::mouseLeave() {
    enqueue([](InputState& in) {
        if (in.mousePinned) return false;
        in.mousePresent = false;
        return true;
    });
}

void InputFeed::mouseButton(int button, bool down) {
    if (button < 0 || button >= Input::mouseButtonCount) return;
    enqueue([=](InputState& in) { return down ? pressButton(in, button) : releaseButton(in, button); });
}

void InputFeed::wheel(Vector2 steps) {
    enqueue([=](InputState& in) {
        in.wheel += steps;
        return true;
    });
}

void InputFeed::touch(std::int64_t id, TouchPhase phase, Vector2 position, float pressure) {
    enqueue([=](InputState& in) {
        in.pressureSeen |= pressure > 0 && pressure != 1;
        const PointerSample at{position, pressure};
        return phase == TouchPhase::Began ? beginTouch(in, id, at) : continueTouch(in, id, phase, at);
    });
}

void InputFeed::key(KeyCode key, bool down) {
    enqueue([=](InputState& in) {
        // Shortcuts act on a release in a frame without a press, so a quick tap has to take two frames.
        if (down ? in.keys[key].wentUp : in.keys[key].wentDown) return false;
        in.keys[key].set(down);
        if (down) in.keyStrokes.push_back({key, {}, Input::shift(), Input::control()});
        return true;
    });
}

void InputFeed::text(std::string text) {
    enqueue([text = std::move(text)](InputState& in) {
        in.keyStrokes.push_back({KeyCode::None, text});
        in.composition.clear();
        return true;
    });
}

void InputFeed::composition(std::string text) {
    enqueue([text = std::move(text)](InputState& in) {
        in.composition = text;
        return true;
    });
}

void InputFeed::releaseAll() {
    for (int button = 0; button < Input::mouseButtonCount; ++button) mouseButton(button, false);
    enqueue([](InputState& in) {
        // A finger that landed in this frame has to be seen as Began first.
        if (std::ranges::count(in.touches, TouchPhase::Began, &Touch::phase)) return false;
        for (Touch& touch : in.touches) touch.phase = TouchPhase::Canceled;
        in.fingerIds.clear();
        in.keys.clear();  // Not as releases: they would set off shortcuts.
        return true;
    });
}

void InputFeed::setAttitude(Quaternion attitude) { InputState::current().deviceAttitude = attitude; }
void InputFeed::setAcceleration(Vector3 acceleration) { InputState::current().acceleration = acceleration; }

bool InputFeed::waiting() { return !InputState::current().waiting.empty(); }

// Wheel steps count because advance turns them into a pinch one frame later.
bool InputFeed::busy() {
    const InputState& in = InputState::current();
    return waiting() || pointerHeld(in) || in.deskFingers.busy() || in.wheel.y != 0;
}

void InputFeed::advance() {
    InputState& in = InputState::current();
    // The steps become a pinch one frame late, when it is known that no list took them.
    const float freeSteps = in.wheel.y;
    forgetLastFrame(in);
    while (!in.waiting.empty() && in.waiting.front()(in)) in.waiting.pop_front();
    // While a pointer is held the steps are dropped, not saved up.
    if (!pointerHeld(in) && in.deskFingers.dragButton() < 0) in.deskFingers.glide(freeSteps, in.mousePosition);
    if (in.simulateMouse) mirrorFirstFinger(in);
}

}  // namespace mavu
