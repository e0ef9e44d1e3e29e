/*
 * Moves the selected object by dragging a child handle. onCreate() puts a handle component on each
 * child; that component picks the kind of drag by its child's name and passes it to the parent,
 * which sets the world position and lets the gizmo follow.
 */
#include "scene/manipulators/QmPositionCtrl.h"

#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmBaseObject.h"

namespace mavu {

void QmPositionCtrl::onCreate() {
    registerSingleton();
    for (const auto& child : transform()->children()) {
        const auto handle = child->add<__QmPositionCtrl>();
        handle->parent = this;
        handle->color = colorOf(child->name());
        handle->resetColor();
    }
}

void QmPositionCtrl::moveTo(Vector3 position) {
    selectObject()->transform()->setPosition(position);
    followSelection();
}

void QmPositionCtrl::onDrag(PointerEvent& event, Vector3 axis) {
    const float amount = axisAmount(event);
    if (selectObject()) moveTo(selectObject()->transform()->position() + axis * amount);
}

void QmPositionCtrl::onDragXYZ(PointerEvent& event) {
    if (const auto point = pointerBeside(transform()->position(), event); point && selectObject()) moveTo(*point);
}

// Undo works on the local position while drags set the world one, so an undone move is relative to
// the item's parent.
std::function<void()> QmPositionCtrl::snapshot(Ref<QmBaseObject> item) {
    return snapshotOf(item->transform(), &Transform::localPosition, &Transform::setLocalPosition);
}

void QmPositionCtrl::clear(QmBaseObject& item) { clearOf(*item.transform(), &Transform::setLocalPosition); }

// An arrow's own up direction is its axis, so a handle must be oriented along the line it moves.
void __QmPositionCtrl::onDrag(PointerEvent& event) {
    if (name() == "xyz")
        parent->onDragXYZ(event);
    else
        parent->onDrag(event, transform()->up());
}

}  // namespace mavu
