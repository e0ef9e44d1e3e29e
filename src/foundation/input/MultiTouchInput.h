#pragma once

#include "engine/core/Component.h"
#include "engine/input/Touch.h"

namespace mavu {

class Camera;

/// Turns the touches, or else the mouse buttons, that begin on nothing into one- and two-pointer gestures.
///
/// The callbacks go by the number of pointers held, not by which one moved: two fingers raise one move a frame, told
/// when both have moved.
/// The desk's stand-in for two fingers (wheel, Control with a drag) raises only the two-pointer callbacks.
class MultiTouchInput : public Component {
public:
    struct Pointer {
        /// A finger id or a mouse button.
        int id = 0;
        /// Screen pixels; the delta is since this pointer's previous event.
        Vector2 position;
        Vector2 delta;
    };

    class IHandler {
    public:
        virtual void onOneTouchBegin(MultiTouchInput& input) = 0;
        virtual void onOneTouchEnd(MultiTouchInput& input) = 0;
        virtual void onOneTouchMove(MultiTouchInput& input) = 0;
        virtual void onTwoTouchBegin(MultiTouchInput& input) = 0;
        virtual void onTwoTouchEnd(MultiTouchInput& input) = 0;
        virtual void onTwoTouchMove(MultiTouchInput& input) = 0;

    protected:
        ~IHandler() = default;
    };

    static constexpr int MouseButtonCount = 3;

    Ref<Camera> _camera;
    /// Found on the same object at the start, unless it is set.
    Ref<IHandler> handler;

    int touchCount() const { return static_cast<int>(pointers.size()); }
    /// Whether the two pointers are the desk's stand-in rather than fingers or buttons.
    bool isDeskGesture() const { return _isDeskGesture; }

    // A is the pointer that began first and B the second. Asking for a missing one raises an error.

    const Pointer& onePointerData() const { return pointers.at(0); }
    const Pointer& twoPointerData() const { return pointers.at(1); }
    Vector2 pointerA() const { return onePointerData().position; }
    Vector2 pointerB() const { return twoPointerData().position; }
    Vector2 pointerADelta() const { return onePointerData().delta; }
    Vector2 pointerBDelta() const { return twoPointerData().delta; }

    /// Half the sum of all deltas.
    Vector2 towPointersDelta() const;
    Vector2 towPointersDirection() const { return pointerB() - pointerA(); }
    /// For each axis, without sign.
    Vector2 towPointersDistance() const { return max(towPointersDirection(), -towPointersDirection()); }
    float towPointersDistance1D() const { return towPointersDistance().length(); }
    /// Looks from A to B, with the screen's normal as up.
    Quaternion towPointersRotation() const;

    /// Each is the change since it was last read, or since the second pointer began.
    Vector2 towPointersDistanceDelta();
    float towPointersDistance1DDelta();
    Quaternion towPointersRotationDelta();

    Vector2 towPointersDistanceLast() const { return _distanceLast; }
    float towPointersDistance1DLast() const { return _distance1DLast; }

    static void describe(Class<MultiTouchInput>& c);

protected:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    using Callback = void (IHandler::*)(MultiTouchInput&);

    void readTouches();
    void readMouse();
    void readDeskGesture();
    void endDeskGesture();

    /// `eventPointerId` is the event system's name for the pointer.
    void begin(Pointer pointer, int eventPointerId);
    void beginTwo();
    void move(Pointer pointer);
    /// Takes a held pointer's new place without telling; false when none is held, and the move is dropped.
    bool follow(Pointer pointer);
    void tellMove();
    void end(Pointer pointer);
    void notify(Callback callback);
    /// Forgets every pointer without a callback.
    void resetPointers();

    std::vector<Pointer> pointers;
    std::array<Vector2, MouseButtonCount> lastMousePosition;
    Vector2 _distanceLast;
    float _distance1DLast = 0;
    Quaternion towPointersRotationLast;
    bool _isDeskGesture = false;
};

/// Keeps touches from also acting as the mouse.
class DisableSimulateMouseAsTouch : public Component {
protected:
    void onStart() override;
};

}  // namespace mavu
