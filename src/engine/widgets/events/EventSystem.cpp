/*
 * Turns each frame's mouse and touch input into handler calls on scene objects. The current system
 * first completes releases that it missed, then takes the touches, then the mouse. Each finger and
 * mouse button has a lasting pointer record, which is aimed by ray cast, updates what it hovers
 * over, and then goes through press, drag and lift. Handlers run in the middle of these steps and
 * may disable the system, so the records are changed in an order that lets a later frame resume.
 */
#include "engine/widgets/events/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/widgets/events/Raycaster.h"

namespace mavu {

namespace {

constexpr double doubleClickSeconds = 0.35;

Global<Roster<EventSystem>> enabledSystems;
// Set when a system is disabled, so that current() still has one to offer while the roster is
// empty.
Global<Ref<EventSystem>> lastEnabled;

/// Whether the press that a pointer had in earlier frames goes on into this one.
bool stillDown(int pointerId) {
    // Mouse ids are -1 - button, so -3 means button 2. A button that went down in this very frame
    // began a new press, which means the earlier one is over although the button is held.
    if (pointerId < 0) return Input::mouseButton(-1 - pointerId) && !Input::mouseButtonDown(-1 - pointerId);
    const Touch* touch = Input::touchOf(pointerId);
    return touch && touch->phase != TouchPhase::Began;
}

}  // namespace

Ref<EventSystem> EventSystem::current() {
    return enabledSystems->members().empty() ? *lastEnabled : enabledSystems->members().front();
}

void EventSystem::onEnable() { enabledSystems->join(this); }

void EventSystem::onDisable() {
    enabledSystems->leave(this);
    *lastEnabled = this;
}

// The new selection is stored before onDeselect runs. If that handler selects something else, its
// choice stands and the outer call skips onSelect for the object that was replaced.
void EventSystem::select(Ref<SceneObject> object) {
    if (object == _selected) return;
    deliver(std::exchange(_selected, object), &IDeselectHandler::onDeselect);
    if (_selected == object) deliver(object, &ISelectHandler::onSelect);
}

// Looking at the front hit is enough, because hits on the user interface sort before all others.
bool EventSystem::isPointerOverUi() const {
    auto overUi = [&](Vector2 position) {
        const std::vector<RaycastResult> hits = Raycaster::castAll({.position = position, .hoverOnly = true});
        return !hits.empty() && hits.front().module->findsUi();
    };
    if (Input::touchCount() > 0) return std::ranges::any_of(Input::touches(), overUi, &Touch::position);
    return Input::mousePresent() && overUi(Input::mousePosition());
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 position) const {
    return Raycaster::castAll({.position = position});
}

std::optional<bool> EventSystem::pressLanded(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    if (found == _pointers.end() || found->second.pressFrame != Time::frame()) return std::nullopt;
    return found->second.pressLanded;
}

void EventSystem::process() {
    const Ref<EventSystem> system = current();
    if (!system || !system->activeAndEnabled()) return;
    // With nothing selected this changes nothing, as select() returns when the object stays the
    // same.
    if (!system->selected()) system->select(nullptr);  // Its object was switched off.
    system->finishMissedReleases();
    system->processTouches();
    system->processMouse();
}

// Lifts a pointer whose release was interrupted or whose press no longer goes on, without a click.
// It must run before new input, so that a new press does not overwrite one still waiting for its
// up and end of drag. Fingers that are not pressed also leave whatever they were hovering over.
void EventSystem::finishMissedReleases() {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.pressed && (pointer.released || !stillDown(id))) lift(pointer, false);
        if (pointer.event.isTouch() && !pointer.pressed) hover(pointer, nullptr);
    }
}

void EventSystem::processTouches() {
    // Goes over a copy, so the loop does not depend on the list staying the same while handlers
    // run.
    for (const Touch& touch : std::vector(Input::touches().begin(), Input::touches().end())) {
        if (!activeAndEnabled()) return;
        Pointer& pointer = _pointers[touch.fingerId];
        const bool begins = touch.phase == TouchPhase::Began;
        // A finger that came down while the system was disabled has no press here and is ignored
        // until it touches anew.
        if (!begins && !pointer.pressed) continue;
        PointerEvent& event = pointer.event;
        event.pointerId = touch.fingerId;
        // Finger ids can come back: one last seen at x 300 that now begins at 40 would otherwise
        // report a jump of -260.
        event.delta = begins ? Vector2::zero : touch.position - event.position;
        event.position = touch.position;
        event.pressure = touch.pressure;
        if (begins || touch.ended() || event.delta != Vector2::zero) aim(pointer);
        hover(pointer, event.currentRaycast.object);

        if (begins)
            press(pointer);
        else
            drag(pointer);
        if (!touch.ended()) continue;
        // A touch that was cancelled rather than ended still gets its up and end of drag, but no
        // click.
        lift(pointer, touch.phase == TouchPhase::Ended);
        hover(pointer, nullptr);
    }
}

void EventSystem::processMouse() {
    // A finger that also stands in for the mouse has been heard already.
    if (Input::simulateMouseWithTouches() && Input::touchCount() > 0) return;
    for (int button = 0; button < Input::mouseButtonCount && activeAndEnabled(); ++button) {
        Pointer& pointer = _pointers[-1 - button];
        PointerEvent& event = pointer.event;
        const bool begins = Input::mouseButtonDown(button), ends = Input::mouseButtonUp(button);
        event.pointerId = -1 - button;
        event.button = PointerButton(button);
        // During a press the movement counts from the position last handled here, so it includes
        // frames that were not processed.
        event.delta = pointer.pressed ? Input::mousePosition() - event.position : Input::mouseDelta();
        event.position = Input::mousePosition();
        event.hoverOnly = !begins && !pointer.pressed;
        // While idle, only the left button's pointer is aimed, and it does the hovering for the
        // whole mouse.
        if (event.hoverOnly && button > 0) continue;

        if (event.hoverOnly && !Input::mousePresent())
            event.currentRaycast = {};
        else if (event.hoverOnly || begins || ends || event.delta != Vector2::zero)
            aim(pointer);
        if (button == 0) hover(pointer, event.currentRaycast.object);

        if (begins)
            press(pointer);
        else if (pointer.pressed)
            drag(pointer);
        // Comes after the press, so a button that goes down and up within one frame still clicks.
        if (ends && pointer.pressed) lift(pointer, true);
    }
    // Uses the hit that the left button's pointer was given in the loop above.
    if (activeAndEnabled()) scroll(_pointers[PointerEvent::mouseId].event);
}

void EventSystem::aim(Pointer& pointer) const {
    std::vector<RaycastResult> hits = Raycaster::castAll(pointer.event);
    pointer.event.currentRaycast = hits.empty() ? RaycastResult() : hits.front();
}

// Any handler may switch the system off, so each of the following asks again before every delivery, and leaves the
// pointer in a state from which a later frame can go on.

void EventSystem::hover(Pointer& pointer, const Ref<SceneObject>& target) {
    // Lists the target and all its ancestors. Moving from button A to button B in the same panel
    // sends exit to A and enter to B, while the panel hears nothing.
    std::vector<Ref<SceneObject>> now;
    for (Ref<Transform> at = target ? target->transform() : nullptr; at; at = at->parent()) now.push_back(at->object());
    auto holds = [](auto& list, auto& object) { return std::ranges::find(list, object) != list.end(); };

    for (auto& object : std::vector(pointer.hovered)) {
        if (holds(now, object) || !activeAndEnabled()) continue;
        // The list changes before the handler is called, so no exit is repeated if the system is
        // switched off there; objects not yet reached stay listed for a later frame.
        std::erase(pointer.hovered, object);
        deliver(object, &IPointerExitHandler::onPointerExit, pointer.event);
    }
    for (auto& object : now) {
        if (holds(pointer.hovered, object) || !activeAndEnabled()) continue;
        pointer.hovered.push_back(object);
        deliver(object, &IPointerEnterHandler::onPointerEnter, pointer.event);
    }
}

void EventSystem::press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    const Ref<SceneObject> hit = event.currentRaycast.object;
    pointer.pressFrame = Time::frame();
    pointer.pressLanded = bool(hit);
    // A press never selects by itself. It only clears a selection that does not belong to the
    // control it hit.
    if (activeAndEnabled() && handlerOf<ISelectHandler>(hit) != _selected) select(nullptr);
    if (!activeAndEnabled()) return;

    // Compares with the previous press, so this must precede the updates below. Presses on one
    // spot at 1.0, 1.3 and 1.6 seconds count 1, 2 and 3; another at 2.0 starts again at 1.
    const bool again = Time::realNow() - pointer.pressTime < doubleClickSeconds && hit == event.pressRaycast.object &&
                       distance(event.position, event.pressPosition) < dragThreshold;
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    event.eligibleForClick = event.useDragThreshold = pointer.pressed = true;
    pointer.pressTime = Time::realNow();
    pointer.clickTarget = handlerOf<IPointerClickHandler>(hit);
    event.pointerDrag = handlerOf<IDragHandler>(hit);
    event.pointerPress = handlerOf<IPointerDownHandler>(hit);
    // Without a down handler the click target holds the press, and so still gets the up.
    if (!event.pointerPress) event.pointerPress = pointer.clickTarget;

    deliver(event.pointerPress, &IPointerDownHandler::onPointerDown, event);
    if (activeAndEnabled()) deliver(event.pointerDrag, &IPotentialDragHandler::onPotentialDrag, event);
}

void EventSystem::drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    auto mayDrag = [&] { return activeAndEnabled() && event.pointerDrag && event.pointerDrag->active(); };
    if (event.delta == Vector2::zero || !mayDrag()) return;
    if (!event.dragging) {
        // With a threshold of 10, moving by (6, 7) is about 9.2 and does nothing, while (8, 6) is
        // exactly 10 and starts the drag.
        if (event.useDragThreshold && distance(event.position, event.pressPosition) < dragThreshold) return;
        event.dragging = true;
        deliver(event.pointerDrag, &IBeginDragHandler::onBeginDrag, event);
    }
    // When another object takes the drag, as a list does from a button inside it, the pressed one
    // gets its up early and loses the click. If both are the same, a click remains possible after
    // the drag.
    if (event.pointerPress != event.pointerDrag && mayDrag()) {
        event.eligibleForClick = false;
        deliver(std::exchange(event.pointerPress, nullptr), &IPointerUpHandler::onPointerUp, event);
    }
    if (mayDrag()) deliver(event.pointerDrag, &IDragHandler::onDrag, event);
}

void EventSystem::lift(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.event;
    // Set first, so that a lift cut short by disabling is taken up again by finishMissedReleases.
    // What was already delivered is cleared step by step and not sent twice.
    pointer.released = true;
    if (!activeAndEnabled()) return;
    deliver(event.pointerPress, &IPointerUpHandler::onPointerUp, event);
    event.pointerPress = nullptr;

    // The click needs the same handler under the pointer as at the press, though the hit may be a
    // different child of it.
    if (mayClick && event.eligibleForClick && activeAndEnabled() &&
        handlerOf<IPointerClickHandler>(event.currentRaycast.object) == pointer.clickTarget)
        deliver(pointer.clickTarget, &IPointerClickHandler::onPointerClick, event);
    event.eligibleForClick = false;

    // Leaves pressed and dragging set, so the end of the drag is delivered once the system is
    // enabled again.
    if (event.dragging && !activeAndEnabled()) return;
    if (event.dragging) deliver(event.pointerDrag, &IEndDragHandler::onEndDrag, event);
    event.pointerDrag = nullptr;
    event.dragging = pointer.pressed = pointer.released = false;
}

void EventSystem::scroll(PointerEvent& event) {
    event.scrollDelta = Input::wheel();
    if (event.scrollDelta == Vector2::zero) return;
    // The wheel is consumed only if something under the pointer handles it.
    if (const Ref<SceneObject> target = handlerOf<IScrollHandler>(event.currentRaycast.object)) {
        Input::consumeWheel();
        deliver(target, &IScrollHandler::onScroll, event);
    }
}

void EventSystem::describe(Class<EventSystem>& c) {
    c.field("dragThreshold", &EventSystem::dragThreshold);
    c.property("selected", &EventSystem::selected);
}

}  // namespace mavu
