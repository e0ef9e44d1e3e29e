#pragma once

#include "engine/widgets/events/Handlers.h"

namespace mavu {

struct DeskGesture;

/// Turns drags on its graphic into one- and two-pointer gestures.
///
/// The handler must answer "onOneTouchBegin", "onOneTouchMove", "onOneTouchEnd" and the three "onTwoTouch" twins, which
/// carry this component, and may answer "onOneTouchClick", which carries the pointer event. The wheel and Control
/// drags arrive as two pointers. All measures are screen pixels.
class UIMultiTouchInput : public Component,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IPointerClickHandler {
public:
    Ref<Component> handler;
    Vector2 towPointersDistanceLast;
    float towPointersDistance1DLast = 0;

    int touchCount() const { return int(pointers.size()); }
    /// Asking for a pointer that is not there is logged, and gives one at rest in the origin.
    const PointerEvent& onePointerEventData() const { return pointer(0); }
    const PointerEvent& twoPointerEventData() const { return pointer(1); }
    Vector2 pointerA() const { return pointer(0).position; }
    Vector2 pointerB() const { return pointer(1).position; }
    Vector2 pointerADelta() const { return pointer(0).delta; }
    Vector2 pointerBDelta() const { return pointer(1).delta; }

    /// Half the sum of all pointers' deltas, however many there are.
    Vector2 towPointersDelta() const;
    Vector2 towPointersDirection() const { return pointerB() - pointerA(); }
    Vector2 towPointersDistance() const { return max(towPointersDirection(), -towPointersDirection()); }
    float towPointersDistance1D() const { return towPointersDirection().length(); }
    Quaternion towPointersRotation() const;

    /// Each gives the change since it was last asked, or since the second pointer came.
    Vector2 towPointersDistanceDelta();
    float towPointersDistance1DDelta();
    /// About z, counter-clockwise.
    Quaternion towPointersRotationDelta();

    /// Forgets the gesture without telling the handler.
    void clearPoints() {
        pointers.clear();
        moveWaits = false;
    }

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onPointerClick(PointerEvent& event) override;

    static void describe(Class<UIMultiTouchInput>& c);

protected:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    /// Live events, in the order in which their drags began.
    std::vector<const PointerEvent*> pointers;
    Quaternion towPointersRotationLast;

private:
    const PointerEvent& pointer(size_t index) const;
    void begin(const PointerEvent& event);
    void tell(const char* callback, const char* forOne, const char* forTwo);
    void tellWaitingMove();

    bool inDeskGesture() const { return !pointers.empty() && pointers[0] == &deskA; }
    bool liesUnder(Vector2 position) const;
    void followDeskFingers(const DeskGesture& gesture);
    void beginDeskGesture(const DeskGesture& gesture);
    void endDeskGesture();

    PointerEvent deskA, deskB;
    /// Two pointers have been dragged in this frame, and the handler is yet to hear of it.
    bool moveWaits = false;
};

}  // namespace mavu
