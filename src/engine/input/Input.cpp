/*
 * Answers questions about the current frame from one shared InputState, which InputFeed::advance
 * fills. Buttons and keys go through lookups that give a blank switch for what is unknown, while
 * the spans, pointers and references handed out look straight into the state and hold until it
 * changes. A few calls write back: they take the wheel steps away, reserve the keys, or set the
 * text caret and the gyroscope.
 */
#include "engine/input/Input.h"

#include "engine/core/Global.h"
#include "engine/input/InputState.h"
#include "engine/platform/Desktop.h"

#include <algorithm>

namespace mavu {
namespace {

Global<InputState> state;
Global<bool> keysReserved;

InputState::Switch buttonState(int button) {
    // The range is checked here, so a wrong button number reads as not pressed.
    return button >= 0 && button < Input::mouseButtonCount ? state->buttons[button] : InputState::Switch{};
}

bool isModifier(KeyCode key) {
    using enum KeyCode;
    return key == LeftShift || key == RightShift || key == LeftControl || key == RightControl;
}

// Looks up with find, so asking for a key adds no entry. Reserved keys read as blank here though
// their real state goes on in the map; Shift and Control still come through.
InputState::Switch keyState(KeyCode key) {
    const auto found = state->keys.find(key);
    return found == state->keys.end() || (*keysReserved && !isModifier(key)) ? InputState::Switch{} : found->second;
}

// Reads the state directly, so anyKey and anyKeyDown also see keys that are reserved.
bool anySwitch(bool InputState::Switch::*flag) {
    return std::ranges::any_of(state->buttons, flag) ||
           std::ranges::any_of(state->keys, [flag](const auto& entry) { return entry.second.*flag; });
}

}  // namespace

InputState& InputState::current() { return *state; }

Vector2 Input::mousePosition() { return state->mousePosition; }
Vector2 Input::mouseDelta() { return state->mouseDelta; }
std::span<const PointerSample> Input::mouseTrail() { return state->mouseTrail; }
bool Input::mousePresent() { return state->mousePresent; }
bool Input::mouseButton(int button) { return buttonState(button).held || buttonState(button).wentUp; }
bool Input::mouseButtonDown(int button) { return buttonState(button).wentDown; }
bool Input::mouseButtonUp(int button) { return buttonState(button).wentUp; }
Vector2 Input::wheel() { return state->wheel; }
// InputFeed::advance reads the wheel again at the start of the next frame; zeroed here, its steps
// give no pinch.
void Input::consumeWheel() { state->wheel = {}; }

std::span<const Touch> Input::touches() { return state->touches; }
int Input::touchCount() { return int(state->touches.size()); }
bool Input::touchPressureSupported() { return state->pressureSeen; }
bool Input::simulateMouseWithTouches() { return state->simulateMouse; }
void Input::setSimulateMouseWithTouches(bool on) { state->simulateMouse = on; }

const Touch* Input::touchOf(int fingerId) {
    const auto found = std::ranges::find(state->touches, fingerId, &Touch::fingerId);
    return found == state->touches.end() ? nullptr : &*found;
}

const DeskGesture* Input::deskGesture() {
    const auto& gesture = state->deskFingers.gesture();
    return gesture ? &*gesture : nullptr;
}

bool Input::key(KeyCode key) { return keyState(key).held; }
bool Input::keyDown(KeyCode key) { return keyState(key).wentDown; }
bool Input::keyUp(KeyCode key) { return keyState(key).wentUp; }
void Input::reserveKeys(bool reserved) { *keysReserved = reserved; }
bool Input::anyKey() { return anySwitch(&InputState::Switch::held); }
bool Input::anyKeyDown() { return anySwitch(&InputState::Switch::wentDown); }

void Input::beginTextInput(const Rect& caret) { state->caret = caret; }
const Rect* Input::textInputCaret() { return state->caret ? &*state->caret : nullptr; }
std::span<const KeyStroke> Input::keyStrokes() { return state->keyStrokes; }
const std::string& Input::composition() { return state->composition; }
std::string Input::clipboard() { return Desktop::clipboard(); }
void Input::setClipboard(const std::string& text) { Desktop::setClipboard(text); }

void Input::endTextInput() {
    state->caret.reset();
    state->composition.clear();
}

Vector3 Input::acceleration() { return state->acceleration; }
Quaternion Input::attitude() { return state->gyroEnabled ? state->deviceAttitude : state->attitude; }

void Input::setGyroEnabled(bool on) {
    // Must come before the flag changes: switching off freezes the last sensor reading, and
    // switching on leaves the held value as it was.
    state->attitude = attitude();
    state->gyroEnabled = on;
}

}  // namespace mavu
