/*
 * Turns the selected object in world space. Each child handle forwards its drag by name: "xyz"
 * rolls about the view, "xyz2" turns freely, and the others turn about their own up direction. All
 * three end in turn(), which ignores an empty selection and makes the gizmo follow.
 */
#include "scene/manipulators/QmRotationCtrl.h"

#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmBaseObject.h"

namespace mavu {

void QmRotationCtrl::onCreate() {
    registerSingleton();
    for (const auto& child : transform()->children()) {
        const auto handle = child->add<__QmRotationCtrl>();
        handle->parent = this;
        handle->color = child->name() == "xyz2" ? xyz2Color : colorOf(child->name());
        handle->resetColor();
    }
}

// A quarter turn about x carries the ring's up onto the view's forward, the axis that onDragXYZ()
// turns about. It is redone each frame because the view can move without a drag.
void QmRotationCtrl::onLateFrame() {
    // Like every ring, the outer one lies about the axis that it turns about.
    if (const Ref<Transform> ring = find("xyz"), view = viewTransform(); ring && view)
        ring->setRotation(view->rotation() * Quaternion::euler(90, 0, 0));
}

void QmRotationCtrl::turn(Quaternion by) {
    if (!selectObject()) return;
    selectObject()->transform()->rotateWorld(by);
    followSelection();
}

void QmRotationCtrl::onDrag(PointerEvent& event, Vector3 axis) { turn(Quaternion::angleAxis(axisAmount(event), axis)); }

// Only vertical movement counts here; sideways movement has no effect.
void QmRotationCtrl::onDragXYZ(PointerEvent& event) {
    turn(Quaternion::angleAxis(event.delta.y * scale, viewTransform()->forward()));
}

void QmRotationCtrl::onDragXYZ2(PointerEvent& event) { turn(rollBy(event.delta * scale)); }

std::function<void()> QmRotationCtrl::snapshot(Ref<QmBaseObject> item) {
    return snapshotOf(item->transform(), &Transform::localRotation, &Transform::setLocalRotation);
}

void QmRotationCtrl::clear(QmBaseObject& item) { clearOf(*item.transform(), &Transform::setLocalRotation); }

void QmRotationCtrl::describe(Class<QmRotationCtrl>& c) {
    c.base<TSingleton>();
    c.field("xyz2Color", &QmRotationCtrl::xyz2Color);
}

// Alpha is replaced on every paint, so "xyz2" stays faint in whichever colour it is given.
void __QmRotationCtrl::paint(Color with) { GizmoHandle::paint(name() == "xyz2" ? with.withAlpha(0.05f) : with); }

void __QmRotationCtrl::onDrag(PointerEvent& event) {
    if (name() == "xyz")
        parent->onDragXYZ(event);
    else if (name() == "xyz2")
        parent->onDragXYZ2(event);
    else
        parent->onDrag(event, transform()->up());
}

}  // namespace mavu
