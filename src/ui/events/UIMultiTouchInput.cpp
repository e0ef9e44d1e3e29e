/*
 * Tracks the pointers dragging on one graphic and tells a handler when a one- or two-pointer
 * gesture begins, moves and ends. Real drags arrive through the event callbacks, desk gestures are
 * polled each frame and fed into the same path as two made-up pointers. The number of tracked
 * pointers picks the message, so a pointer is added before its begin is told and removed after its
 * end. Two-pointer moves are held back and sent once, before any begin or end that would change
 * the count.
 */
#include "ui/events/UIMultiTouchInput.h"

#include "engine/input/Input.h"
#include "engine/widgets/events/EventSystem.h"
#include "ui/panels/UIManager.h"

namespace mavu {

void UIMultiTouchInput::onEnable() {
    // A gesture does not outlive a change of panel; it is dropped without an end message.
    if (auto ui = UIManager::singleton()) ui->onCurPanelChanged.add(this, &UIMultiTouchInput::clearPoints);
}

void UIMultiTouchInput::onStart() { FAILED_IF(handler == null); }

void UIMultiTouchInput::onDisable() {
    if (auto ui = UIManager::singleton()) ui->onCurPanelChanged.remove(this, &UIMultiTouchInput::clearPoints);
    // Switched off by itself it hears no end of drag, and would count that pointer for ever.
    if (!enabled() || inDeskGesture()) clearPoints();
    moveWaits = false;
}

const PointerEvent& UIMultiTouchInput::pointer(size_t index) const {
    static const PointerEvent none;
    return FAILED_IF(index >= pointers.size(), index) ? none : *pointers[index];
}

// Two fingers both moving 10 right give 10, and moving 10 apart in opposite directions gives 0, so
// a pinch does not count as a shift.
Vector2 UIMultiTouchInput::towPointersDelta() const {
    Vector2 sum;
    for (auto event : pointers) sum += event->delta;
    return sum / 2;
}

Quaternion UIMultiTouchInput::towPointersRotation() const {
    const Vector3 direction(towPointersDirection());
    // Two pointers on the same spot have no direction to look along.
    return direction == Vector3::zero ? Quaternion::identity : Quaternion::lookRotation(direction, Vector3::forward);
}

Vector2 UIMultiTouchInput::towPointersDistanceDelta() {
    const Vector2 now = towPointersDistance();
    // Asking also stores the new value: from 100 to 130 gives 30, and asking again at once gives
    // 0.
    return now - std::exchange(towPointersDistanceLast, now);
}

float UIMultiTouchInput::towPointersDistance1DDelta() {
    const float now = towPointersDistance1D();
    return now - std::exchange(towPointersDistance1DLast, now);
}

Quaternion UIMultiTouchInput::towPointersRotationDelta() {
    const Quaternion now = towPointersRotation();
    return now * std::exchange(towPointersRotationLast, now).inverse();
}

void UIMultiTouchInput::tell(const char* callback, const char* forOne, const char* forTwo) {
    const int count = touchCount();
    // A third pointer is tracked but its messages are reported as failures, and the handler hears
    // nothing until the count is back to two.
    if (failedIf(count != 1 && count != 2, callback, "  pointers.Count=", count) || !handler) return;
    handler->send(count == 1 ? forOne : forTwo, this, Receiver::Required);
}

void UIMultiTouchInput::tellWaitingMove() {
    if (std::exchange(moveWaits, false)) tell("OnDrag", "onOneTouchMove", "onTwoTouchMove");
}

void UIMultiTouchInput::begin(const PointerEvent& event) {
    // Sent while the count still fits the move; with a third pointer added it would be lost.
    tellWaitingMove();
    pointers.push_back(&event);
    // Measured before the handler is told, so changes it asks for in "onTwoTouchBegin" start from
    // zero.
    if (touchCount() == 2) {
        towPointersDistance1DLast = towPointersDistance1D();
        towPointersDistanceLast = towPointersDistance();
        towPointersRotationLast = towPointersRotation();
    }
    tell("OnBeginDrag", "onOneTouchBegin", "onTwoTouchBegin");
}

void UIMultiTouchInput::onBeginDrag(PointerEvent& event) {
    // A real drag takes over from a desk gesture, so the two kinds are not mixed in one count.
    endDeskGesture();
    begin(event);
}

void UIMultiTouchInput::onDrag(PointerEvent&) {
    // The event system drags each finger in turn, so two fingers are told of once this frame's drags are all in
    // (in this frame's steps), or a handler summing the deltas would count a finger twice.
    if (touchCount() == 2)
        moveWaits = true;
    else
        tell("OnDrag", "onOneTouchMove", "onTwoTouchMove");
}

void UIMultiTouchInput::onEndDrag(PointerEvent& event) {
    tellWaitingMove();
    // Told before removal: lifting one of two fingers sends "onTwoTouchEnd", and lifting the other
    // sends "onOneTouchEnd".
    tell("OnEndDrag", "onOneTouchEnd", "onTwoTouchEnd");
    std::erase_if(pointers, [&](auto tracked) { return tracked->pointerId == event.pointerId; });
}

void UIMultiTouchInput::onPointerClick(PointerEvent& event) {
    // A click that comes while a drag is tracked is not passed on.
    if (pointers.empty() && handler) handler->send("onOneTouchClick", event);
}

void UIMultiTouchInput::onFrame() {
    tellWaitingMove();
    const DeskGesture* gesture = Input::deskGesture();
    if (!gesture || gesture->phase == TouchPhase::Ended || gesture->phase == TouchPhase::Canceled) {
        endDeskGesture();
    } else if (gesture->phase == TouchPhase::Began) {
        endDeskGesture();
        if (pointers.empty() && liesUnder(gesture->origin)) beginDeskGesture(*gesture);
    } else if (inDeskGesture()) {
        followDeskFingers(*gesture);
        // A desk gesture at rest sends no move. With two pointers onDrag only marks the move, and
        // the next line sends it.
        if (deskA.delta != Vector2::zero || deskB.delta != Vector2::zero) onDrag(deskA);
        tellWaitingMove();
    }
}

bool UIMultiTouchInput::liesUnder(Vector2 position) const {
    Ref<EventSystem> events = EventSystem::current();
    if (!events || !events->activeAndEnabled()) return false;
    const std::vector<RaycastResult> hits = events->raycastAll(position);
    // Only the front hit counts, so a graphic covered by something else does not take the gesture.
    return !hits.empty() && EventSystem::handlerOf<IDragHandler>(hits.front().object) == object();
}

void UIMultiTouchInput::followDeskFingers(const DeskGesture& gesture) {
    for (auto [event, finger] : {std::pair{&deskA, &gesture.a}, std::pair{&deskB, &gesture.b}}) {
        event->pointerId = finger->fingerId;
        event->position = finger->position;
        event->delta = finger->deltaPosition;
    }
}

void UIMultiTouchInput::beginDeskGesture(const DeskGesture& gesture) {
    // Handlers pick what to work on where the first finger lands, so that one lands under the mouse.
    deskA = {.pointerId = gesture.a.fingerId, .position = gesture.origin, .pressPosition = gesture.origin};
    // front() needs a hit here, which liesUnder() has checked for the same position just before.
    deskA.pressRaycast = deskA.currentRaycast = EventSystem::current()->raycastAll(gesture.origin).front();
    deskB = deskA;
    begin(deskA);
    // Gives the second pointer its own id and place before it is added; onEndDrag tells the two
    // apart by id.
    followDeskFingers(gesture);
    // The handler may have dropped the gesture when told of the first pointer.
    if (inDeskGesture()) begin(deskB);
}

void UIMultiTouchInput::endDeskGesture() {
    // The second goes first, because inDeskGesture() looks for the first at the front; the other
    // way round, the second would stay tracked.
    if (inDeskGesture()) onEndDrag(deskB);
    if (inDeskGesture()) onEndDrag(deskA);
}

void UIMultiTouchInput::describe(Class<UIMultiTouchInput>& c) {
    c.field("handler", &UIMultiTouchInput::handler);
    c.property("touchCount", &UIMultiTouchInput::touchCount);
}

}  // namespace mavu
