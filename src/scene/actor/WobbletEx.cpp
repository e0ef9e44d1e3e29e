/*
 * Turns taps, drags and the device's acceleration into the force and gravity of a `Wobblet`. A tap
 * starts a routine that fades a push to zero, while a drag sets the force from the pointer's
 * movement on a plane fixed when the drag began. Both write through `setForce`, so a new gesture
 * first stops the running routine.
 */
#include "scene/actor/WobbletEx.h"

#include "engine/animation/Wobblet.h"
#include "engine/input/Input.h"
#include "scene/manipulators/Dragging.h"
#include "tween/TimeEquation.h"

namespace mavu {

void WobbletEx::onCreate() {
    if (!wobblet) wobblet = get<Wobblet>();
    if (FAILED_IF(wobblet == null, path())) setEnabled(false);
}

void WobbletEx::setForce(Vector3 force) {
    if (wobblet) wobblet->force = forceOffset + force;
}

void WobbletEx::onFrame() {
    // Worked out per axis: a reading of (0, -1, 0) with the default values gives (0, -1.1, 0) and
    // then a gravity of (0, -0.0022, 0).
    if (wobblet) wobblet->gravity = (Input::acceleration() + _accelerationAdd) * accelerationScale;
}

void WobbletEx::onPointerClick(PointerEvent& event) {
    stopAllRoutines();
    // Pushes into the surface, against its normal.
    startRoutine(playBreastE(-event.pressRaycast.worldNormal * normalizeByClick));
}

Routine WobbletEx::playBreastE(Vector3 f) {
    for (float t : TimeEquation(equationByClick).play(timeByClick)) {
        setForce(lerp(f, Vector3::zero, t));
        co_await nextFrame();
    }
}

std::optional<Vector3> WobbletEx::pointerFromRoot(const PointerEvent& event) const {
    const auto point = pointerOn(dragPlane, event);
    return point && wobblet && wobblet->root ? std::optional(*point - wobblet->root->position()) : std::nullopt;
}

void WobbletEx::onBeginDrag(PointerEvent& event) {
    stopAllRoutines();
    const Vector3 sight = viewTransform()->forward();
    // With the default 0.25 the plane lies a quarter of a metre nearer to the viewer than the
    // touched point and faces the line of sight.
    dragPlane = Plane::through(event.pressRaycast.worldPosition - sight * planeForward, sight);
    // The start is subtracted in `onDrag`, so the force grows from zero without a jump.
    offset = pointerFromRoot(event).value_or(offset);
}

void WobbletEx::onDrag(PointerEvent& event) {
    if (const auto pointer = pointerFromRoot(event)) setForce((*pointer - offset) * scaleByDrag);
}

void WobbletEx::describe(Class<WobbletEx>& c) {
    c.field("wobblet", &WobbletEx::wobblet);
    c.field("forceOffset", &WobbletEx::forceOffset);
    c.field("normalizeByClick", &WobbletEx::normalizeByClick);
    c.field("timeByClick", &WobbletEx::timeByClick);
    c.field("equationByClick", &WobbletEx::equationByClick);
    c.field("scaleByDrag", &WobbletEx::scaleByDrag);
    c.field("planeForward", &WobbletEx::planeForward);
    c.field("accelerationScale", &WobbletEx::accelerationScale);
    c.field("_accelerationAdd", &WobbletEx::_accelerationAdd);
}

}  // namespace mavu
