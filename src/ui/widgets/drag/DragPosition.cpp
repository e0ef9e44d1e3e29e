/*
 * Moves a target along the plane through it that faces the camera, keeping the point that was
 * grabbed under the pointer. The base type turns pointer events into world positions and tells the
 * handler; the derived one adds a rubber band during the drag and a glide to a snapping coordinate
 * after it. Both work on the target's own position, which the page dots read back, so it must be
 * moved before they are told.
 */
#include "ui/widgets/drag/DragPosition.h"

#include "engine/render/Camera.h"
#include "tween/TimeEquation.h"
#include "ui/widgets/drag/PageIndex.h"

namespace mavu {

void DragPosition::onStart() {
    FAILED_IF(rayCamera == null);
    FAILED_IF(target == null);
}

// Builds the plane anew from the target's current position, with the normal pointing back at the
// camera. Empty when the camera or the target is unset or the ray misses the plane.
std::optional<Vector3> DragPosition::hitPoint(const PointerEvent& event) const {
    if (!rayCamera || !target) return {};
    const Ray ray = rayCamera->screenPointToRay(event.position);
    const auto distance = Plane::through(target->position(), -rayCamera->transform()->forward()).hit(ray);
    return distance ? std::optional(ray.at(*distance)) : std::nullopt;
}

void DragPosition::onBeginDrag(PointerEvent& event) {
    const auto hit = hitPoint(event);
    if (!hit) return;
    vBeginPosition = target->position();
    // Kept so that the target doesn't jump to the pointer: grabbed at 12 while it stands at 10,
    // the offset is 2, and a pointer at 15 puts it at 13.
    vOffsetPosition = *hit - vBeginPosition;
    tellHandler("onBeginDrag");
}

void DragPosition::onDrag(PointerEvent& event) {
    // Ends a glide left from the last release, which would otherwise go on moving the target
    // against the pointer.
    stopAllRoutines();
    const auto hit = hitPoint(event);
    if (!hit) return;
    Vector3 position = *hit - vOffsetPosition;
    // None gives -1 and locks nothing; LockPositionX gives 0, the index of x, and so on.
    if (const int locked = int(positionLock) - 1; locked >= 0) position[locked] = target->position()[locked];
    target->setPosition(position);
    tellHandler("onDrag");
}

void DragPosition::tellHandler(std::string_view message) {
    if (handler) handler->send(message, this, Receiver::Required);
}

void DragPosition::describe(Class<DragPosition>& c) {
    c.field("handler", &DragPosition::handler);
    c.field("rayCamera", &DragPosition::rayCamera);
    c.field("target", &DragPosition::target);
    c.field("positionLock", &DragPosition::positionLock);
}

void DragPosition2::onStart() {
    DragPosition::onStart();
    if (positions.empty()) Log::warning("positions.Count < 1");
}

// The dots are sent "onDrag" as a required message, so the component that answers it is added here
// if absent.
void DragPosition2::setPageIndex(Ref<Component> dots) {
    _pageIndex = dots;
    if (dots) dots->getOrAdd<PageIndex2>();
}

void DragPosition2::setLockPosition(float pos) {
    if (!target) return;
    Vector3 position = target->position();
    position[snapAxis()] = pos;
    target->setPosition(position);
}

void DragPosition2::slideTo(float pos) {
    setLockPosition(pos);
    if (_pageIndex && _pageIndex->active()) _pageIndex->send("onDrag", this, Receiver::Required);
}

void DragPosition2::setPositionIndex(int index) {
    vPositionIndex = index;
    // The cast turns a negative index into a huge one, so this one test covers both ends.
    if (size_t(index) >= positions.size())
        return Log::warning("positions.Count <= vPositionIndex  vPositionIndex=", index,
                            "  positions.Count=", positions.size());
    slideTo(positions[index]);
    tellHandler("onEndDrag");
}

void DragPosition2::onDrag(PointerEvent& event) {
    DragPosition::onDrag(event);
    slideTo(Snapping::rubberBand(positions, getLockPosition()));
}

// An inactive object can't run the glide, so it jumps to the last chosen index, and
// setPositionIndex then sends "onEndDrag" itself.
void DragPosition2::onEndDrag(PointerEvent&) {
    if (active())
        startRoutine(releaseE());
    else
        setPositionIndex(vPositionIndex);
}

Routine DragPosition2::releaseE() {
    const float from = getLockPosition();
    // With dragScale 1, a target at -300 after a drag of -300 is judged as if at -600, so of 0 and
    // -1080 it picks -1080.
    if (!positions.empty()) vPositionIndex = Snapping::nearest(positions, from + getLockDeltaPosition() * dragScale);
    const float to = positions.empty() ? 0 : positions[vPositionIndex];
    for (float t : TimeEquation(fadeEquation).playRealtime(fadeTime)) {
        slideTo(lerpUnclamped(from, to, t));
        co_await nextFrame();
    }
    tellHandler("onEndDrag");
}

void DragPosition2::describe(Class<DragPosition2>& c) {
    c.base<DragPosition>();
    c.field("positions", &DragPosition2::positions);
    c.field("_pageIndex", &DragPosition2::_pageIndex);
    c.field("fadeTime", &DragPosition2::fadeTime);
    c.field("fadeEquation", &DragPosition2::fadeEquation);
    c.field("dragScale", &DragPosition2::dragScale);
    c.field("vPositionIndex", &DragPosition2::vPositionIndex);
}

}  // namespace mavu
