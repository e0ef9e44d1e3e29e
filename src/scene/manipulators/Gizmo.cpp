/*
 * Runs the shared life of a gizmo: it grows when enabled, then keeps its size on screen frame by
 * frame until it is disabled. Handles forward their drags here, where held fixes the item from the
 * first event to the last, so that both halves of the undo entry concern the same one. Derived
 * gizmos supply the change itself through snapshot() and clear().
 */
#include "scene/manipulators/Gizmo.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"

namespace mavu {

Ref<QmBaseObject> Gizmo::selectObject() const { return QmSceneRoot::singleton()->selectObject().as<QmBaseObject>(); }

Vector3 Gizmo::getScale() const {
    const Ref<Transform> view = viewTransform();
    // A size proportional to the distance looks constant in perspective: 20 units away gives a
    // scale of 2, and 40 units away gives 4.
    return view ? Vector3::one * distance(view->position(), root()->position()) * 0.1f : root()->localScale();
}

Routine Gizmo::showE() {
    for (float t : TimeEquation().outCubic().playRealtime(0.35f)) {
        root()->setLocalScale(getScale() * t);
        co_await nextFrame();
    }
    while (true) {
        root()->setLocalScale(getScale());
        keepHubInFront();
        co_await nextFrame();
    }
}

void Gizmo::keepHubInFront() {
    const Ref<SphereCollider> hub = find<SphereCollider>("xyz");
    // Only the collider's centre moves, 1.5 local units towards the camera, so the hub is hit
    // before an arrow that lies in front of it.
    if (const Ref<Transform> view = viewTransform(); hub && view)
        hub->center = hub->transform()->inverseTransformPoint(view->position()).normalized() * 1.5f;
}

Color Gizmo::colorOf(std::string_view name) const {
    return name == "x" ? xColor : name == "y" ? yColor : name == "z" ? zColor : name == "xyz" ? xyzColor : Color();
}

void Gizmo::resetColor() {
    for (const auto& handle : getAllInChildren<GizmoHandle>()) handle->resetColor();
}

void Gizmo::onBeginDrag(PointerEvent& event) {
    // Taken even if a drag is under way, so that the next axisAmount() measures from this pointer
    // and does not jump.
    lastPos = event.position;
    if (held) return;
    // The entry is closed on the item that it was opened on, even if a key changes the selection in mid-drag.
    held = dragged();
    if (held) addUndo();
}

void Gizmo::onEndDrag(PointerEvent&) {
    beginDir = {};
    if (held) addRedo();
    held = nullptr;
}

float Gizmo::axisAmount(const PointerEvent& event) {
    // The first movement only sets the direction and yields 0. From x = 100 to 110, d is (-10, 0)
    // and becomes beginDir; on to 130 gives +20 * scale, and back to 125 gives -5 * scale. Both
    // vectors run from new to old, so the sign comes out right.
    const Vector2 d = std::exchange(lastPos, event.position) - event.position;
    if (beginDir != Vector2::zero) return d.length() * sign(dot(d, beginDir)) * scale;
    beginDir = d;
    return 0;
}

// Outside a drag held is null and the selection is used, which is how reset() gets its entry.
void Gizmo::addUndo() { openUndoEntry(undoTag, snapshot(held ? held : selectObject())); }
void Gizmo::addRedo() { closeUndoEntry(undoTag, snapshot(held ? held : selectObject())); }

void Gizmo::reset() {
    if (!selectObject() || held) return;
    // The order matters: each snapshot captures the value of its moment, so one must be taken
    // before clear() and one after.
    addUndo();
    clear(*selectObject());
    addRedo();
}

void Gizmo::followSelection() {
    const Ref<QmBaseObject> item = selectObject();
    if (!item) return;
    root()->setPosition(item->transform()->position());
    root()->setRotation(item->transform()->rotation());
}

void Gizmo::describe(Class<Gizmo>& c) {
    c.base<SingletonBase>();
    c.field("xColor", &Gizmo::xColor);
    c.field("yColor", &Gizmo::yColor);
    c.field("zColor", &Gizmo::zColor);
    c.field("xyzColor", &Gizmo::xyzColor);
    c.field("sColor", &Gizmo::sColor);
    c.field("scale", &Gizmo::scale);
}

void GizmoHandle::paint(Color with) {
    for (const auto& renderer : getAllInChildren<Renderer>())
        for (const auto& material : renderer->materials()) material->setColor(with);
}

void GizmoHandle::onPointerDown(PointerEvent&) {
    // All handles go back to their own colours first, so that just the pressed one stands out.
    gizmo().resetColor();
    paint(gizmo().sColor);
}

}  // namespace mavu
