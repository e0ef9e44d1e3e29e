#include "foundation/input/MultiTouchInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/events/EventSystem.h"
#include "foundation/Services.h"

namespace mavu {
namespace {

using Pointer = MultiTouchInput::Pointer;

Pointer pointerOf(const Touch& touch) { return {touch.fingerId, touch.position, touch.deltaPosition}; }

/// None while input is switched off.
Ref<EventSystem> listeningEventSystem() {
    const Ref<EventSystem> events = EventSystem::current();
    return events && events->activeAndEnabled() ? events : nullptr;
}

/// A pointer that lands on a control or a handle belongs to that. What it landed on is asked of the event system,
/// which saw the press before the handlers ran: a click in the same frame may have hidden it since.
bool isIgnored(Vector2 position, int eventPointerId) {
    const Ref<EventSystem> events = listeningEventSystem();
    // While something is selected, no pointer begins a gesture, wherever it lands.
    if (!events || events->selected()) return true;
    // The raycast counts only when the event system has no record of this pointer's press.
    return events->pressLanded(eventPointerId).value_or(!events->raycastAll(position).empty());
}

/// The stand-in drags nothing and clears no selection, so only the UI under the mouse keeps it from the scene.
bool isIgnored(const DeskGesture& gesture) {
    const Ref<EventSystem> events = listeningEventSystem();
    if (!events) return true;
    const std::vector<RaycastResult> hits = events->raycastAll(gesture.origin);
    // Only the first hit decides, and only if it is a `Graphic`.
    return !hits.empty() && hits.front().object->get<Graphic>();
}

}  // namespace

// Deltas of (4, 0) and (2, 0) give (3, 0), the move of the midpoint. A single pointer's delta is
// halved too.
Vector2 MultiTouchInput::towPointersDelta() const {
    Vector2 sum;
    for (const Pointer& pointer : pointers) sum += pointer.delta;
    return sum / 2;
}

Quaternion MultiTouchInput::towPointersRotation() const {
    const Vector3 direction(towPointersDirection());
    // Two pointers on the same spot give no direction to look along, so down stands in.
    return Quaternion::lookRotation(direction.length() > Tiny ? direction : Vector3::down, Vector3::forward);
}

Vector2 MultiTouchInput::towPointersDistanceDelta() {
    const Vector2 now = towPointersDistance();
    // Reading also stores the new value: if the distance grows from 100 to 130, the first read
    // gives 30 and a second one in the same callback gives 0.
    return now - std::exchange(_distanceLast, now);
}

float MultiTouchInput::towPointersDistance1DDelta() {
    const float now = towPointersDistance1D();
    return now - std::exchange(_distance1DLast, now);
}

Quaternion MultiTouchInput::towPointersRotationDelta() {
    const Quaternion now = towPointersRotation();
    // The turn that, put before the last rotation, yields the present one.
    return now * std::exchange(towPointersRotationLast, now).inverse();
}

void MultiTouchInput::onEnable() {
    // Without this, the first delta would span all the way the mouse went while the component was
    // disabled.
    lastMousePosition.fill(Input::mousePosition());
    foundationServices->onCurPanelChanged.add(this, &MultiTouchInput::resetPointers);
}

void MultiTouchInput::onDisable() {
    foundationServices->onCurPanelChanged.remove(this, &MultiTouchInput::resetPointers);
    resetPointers();  // their releases will go unseen
}

void MultiTouchInput::onStart() {
    FAILED_IF(_camera == null);
    if (!handler) handler = get<IHandler>();
    FAILED_IF(handler == null);
}

void MultiTouchInput::onFrame() {
    if (Input::touchCount() > 0)
        readTouches();
    else
        readMouse();
    readDeskGesture();
}

void MultiTouchInput::readTouches() {
    endDeskGesture();
    // Moves are told once all of this frame's fingers stand where they are, so that a listener summing the deltas
    // counts each finger's move once; a begin or an end in between is told in its place.
    bool moved = false;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Began && !touch.ended()) {
            // `follow` answers whether any pointer is held, not whether this finger is, so a
            // resting finger raises moves too.
            moved |= follow(pointerOf(touch));
            continue;
        }
        // Must come before the count changes, or a move made by two fingers would be told as a
        // move of one or three.
        if (std::exchange(moved, false)) tellMove();
        if (touch.phase == TouchPhase::Began)
            begin(pointerOf(touch), touch.fingerId);
        else
            end(pointerOf(touch));
    }
    if (moved) tellMove();
}

void MultiTouchInput::readMouse() {
    const Vector2 position = Input::mousePosition();
    for (int button = 0; button < MouseButtonCount; ++button) {
        // Each button has its own last position, as the first exchange on a shared one would leave
        // the others a delta of zero. It is updated even while the button is up, so a delta covers
        // one frame.
        const Pointer moved{button, position, position - std::exchange(lastMousePosition[button], position)};
        if (Input::mouseButton(button)) endDeskGesture();
        // Buttons 0, 1 and 2 are -1, -2 and -3 to the event system.
        if (Input::mouseButtonDown(button)) begin({button, position, Vector2::zero}, -1 - button);
        if (Input::mouseButton(button)) move(moved);
        if (Input::mouseButtonUp(button)) end(moved);
    }
}

void MultiTouchInput::readDeskGesture() {
    const DeskGesture* gesture = Input::deskGesture();
    if (!gesture || gesture->phase == TouchPhase::Ended || gesture->phase == TouchPhase::Canceled) {
        endDeskGesture();
    } else if (gesture->phase == TouchPhase::Began) {
        endDeskGesture();
        // A refused gesture leaves `_isDeskGesture` false, so its later phases are dropped.
        if (!pointers.empty() || isIgnored(*gesture)) return;
        pointers = {pointerOf(gesture->a), pointerOf(gesture->b)};
        // Set before `beginTwo`, so that the listener can already ask `isDeskGesture` in the
        // callback.
        _isDeskGesture = true;
        beginTwo();
    } else if (_isDeskGesture) {
        follow(pointerOf(gesture->a));
        follow(pointerOf(gesture->b));
        tellMove();
    }
}

void MultiTouchInput::endDeskGesture() {
    if (!_isDeskGesture) return;
    // Told before the reset, while both pointers can still be read.
    notify(&IHandler::onTwoTouchEnd);
    resetPointers();
}

void MultiTouchInput::begin(Pointer pointer, int eventPointerId) {
    if (isIgnored(pointer.position, eventPointerId)) return;
    // A third pointer is held and counted as well, so moves are logged instead of told until one
    // lifts.
    pointers.push_back(pointer);
    if (touchCount() == 1)
        notify(&IHandler::onOneTouchBegin);
    else if (touchCount() == 2)
        beginTwo();
    else
        Log::warning("not handled: begin  touchCount=", touchCount());
}

// Stores the starting values before the callback, so that changes read from there on count from
// this moment.
void MultiTouchInput::beginTwo() {
    _distanceLast = towPointersDistance();
    _distance1DLast = towPointersDistance1D();
    towPointersRotationLast = towPointersRotation();
    notify(&IHandler::onTwoTouchBegin);
}

void MultiTouchInput::move(Pointer pointer) {
    if (follow(pointer)) tellMove();
}

bool MultiTouchInput::follow(Pointer pointer) {
    if (const auto held = std::ranges::find(pointers, pointer.id, &Pointer::id); held != pointers.end())
        *held = pointer;
    return !pointers.empty();
}

void MultiTouchInput::tellMove() {
    if (touchCount() == 1)
        notify(&IHandler::onOneTouchMove);
    else if (touchCount() == 2)
        notify(&IHandler::onTwoTouchMove);
    else
        failedIf(touchCount() > 2, "not handled: move  touchCount=", touchCount());
}

// Goes by the count before the pointer leaves. When one of two lifts, `onTwoTouchEnd` is raised,
// and the other goes on with `onOneTouchMove` without a new begin.
void MultiTouchInput::end(Pointer pointer) {
    if (touchCount() == 1)
        notify(&IHandler::onOneTouchEnd);
    else if (touchCount() == 2)
        notify(&IHandler::onTwoTouchEnd);
    else
        failedIf(touchCount() > 2, "not handled: end  touchCount=", touchCount());
    // Searched for after the callback, since a reset during it empties the list and would
    // invalidate an earlier iterator.
    if (const auto held = std::ranges::find(pointers, pointer.id, &Pointer::id); held != pointers.end())
        pointers.erase(held);
}

void MultiTouchInput::notify(Callback callback) {
    // Guarded, or a failing listener would leave its pointer held for good.
    if (handler) guarded([&] { (*handler.*callback)(*this); }, handler.entity());
}

// The last distances and rotation may stay, as `beginTwo` sets them anew.
void MultiTouchInput::resetPointers() {
    pointers.clear();
    _isDeskGesture = false;
}

void MultiTouchInput::describe(Class<MultiTouchInput>& c) {
    c.field("_camera", &MultiTouchInput::_camera);
    c.property("touchCount", &MultiTouchInput::touchCount);
}

void DisableSimulateMouseAsTouch::onStart() { Input::setSimulateMouseWithTouches(false); }

}  // namespace mavu
