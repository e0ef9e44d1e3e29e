#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <span>
#include <string>

namespace mavu {

/// A key press (repeats included) or a piece of typed text, for text fields, which need the two in order.
struct KeyStroke {
    KeyCode key = KeyCode::None;  ///< None when this is text.
    std::string text;             ///< UTF-8.
    bool shift = false;
    bool control = false;
};

/// What the user does in this frame. Positions are screen pixels from the bottom left.
class Input {
public:
    static constexpr int mouseButtonCount = 3;  ///< 0 left, 1 right, 2 middle.

    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    /// Where the mouse was between the previous frame and `mousePosition`, oldest first.
    static std::span<const PointerSample> mouseTrail();
    /// False until the mouse first moves, and after it has left the window: nothing is hovered then.
    static bool mousePresent();
    /// True from the frame of the press up to and including the frame of the release.
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);

    /// Wheel steps in this frame; y is positive away from the user.
    static Vector2 wheel();
    /// Says that this frame's wheel steps scrolled something, so that they are no pinch.
    static void consumeWheel();

    /// In the order in which the fingers landed. A finger is listed for the last time in the frame in which it ends.
    static std::span<const Touch> touches();
    static int touchCount();
    static const Touch* touchOf(int fingerId);
    /// Whether a touch has ever reported a pressure other than 1.
    static bool touchPressureSupported();
    static bool stylusTouchSupported() { return touchPressureSupported(); }
    /// Lets the first finger also act as the left mouse button. Off at first.
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool on);

    /// The stand-in for two fingers, or null when none is under way.
    static const DeskGesture* deskGesture();

    /// Held; false again in the frame of the release.
    static bool key(KeyCode key);
    static bool keyDown(KeyCode key);
    static bool keyUp(KeyCode key);
    static bool shift() { return key(KeyCode::LeftShift) || key(KeyCode::RightShift); }
    static bool control() { return key(KeyCode::LeftControl) || key(KeyCode::RightControl); }
    /// While they are reserved, keys other than Shift and Control arrive only as strokes: so a screen that covers
    /// others silences their shortcuts.
    static void reserveKeys(bool reserved);
    /// These two count mouse buttons as keys.
    static bool anyKey();
    static bool anyKeyDown();

    /// Lets text in, and shows the input method's window near `caret` (screen pixels). May be called every frame.
    static void beginTextInput(const Rect& caret);
    static void endTextInput();
    /// The caret while text is let in.
    static const Rect* textInputCaret();
    static std::span<const KeyStroke> keyStrokes();
    /// What the input method is still composing.
    static const std::string& composition();
    static std::string clipboard();
    static void setClipboard(const std::string& text);

    static void setGyroEnabled(bool on);
    /// In the device's right-handed frame. Identity without a sensor; stands still while the gyroscope is off.
    static Quaternion attitude();
    /// In g. Zero without a sensor.
    static Vector3 acceleration();
};

}  // namespace mavu
