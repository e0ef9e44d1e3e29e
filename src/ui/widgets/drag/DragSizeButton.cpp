/*
 * Resizes a panel by dragging one of its edges, changing size and anchored position together so
 * that the opposite edge stays. The arithmetic counts on a centred pivot, which the optional
 * routine started on enabling sets up, along with a least size.
 */
#include "ui/widgets/drag/DragSizeButton.h"

namespace mavu {

void DragSizeButton::onCreate() {
    if (!rootPanel) rootPanel = transform()->parent().as<RectTransform>();
    FAILED_IF(rootPanel == null);
}

void DragSizeButton::onEnable() {
    if (resize && rootPanel) startRoutine(resizeE());
}

Routine DragSizeButton::resizeE() {
    co_await nextFrame();
    // Must come before the position is read, because changing the pivot changes the anchored
    // position too.
    setPivot({0.5f, 0.5f});
    Vector2 position = rootPanel->anchoredPosition();
    for (int axis : {1, 0})
        if (growToMinSize(axis)) position[axis] = 0;
    rootPanel->setAnchoredPosition(position);
}

void DragSizeButton::setPivot(Vector2 newPivot) {
    if (FAILED_IF(rootPanel == null)) return;
    // The anchored position is that of the pivot, so it has to follow: from pivot 0 to 0.5 at a
    // size of 200 it goes up by 100.
    const Vector2 shift = (newPivot - rootPanel->pivot()) * rootPanel->sizeDelta();
    rootPanel->setAnchoredPosition(rootPanel->anchoredPosition() + shift);
    rootPanel->setPivot(newPivot);
}

bool DragSizeButton::growToMinSize(int axis) {
    if (rootPanel->size()[axis] >= minSize) return false;
    rootPanel->setSizeWithCurrentAnchors(axis, minSize);
    return true;
}

void DragSizeButton::onDrag(PointerEvent& event) {
    if (!rootPanel) return;
    const Vector2 step = event.delta * (edge == Edge::Left || edge == Edge::Right ? Vector2::right : Vector2::up);
    const float outwards = edge == Edge::Right || edge == Edge::Top ? 1 : -1;
    // Right edge dragged by 10: the centre moves 10 and half the width grows by 10, which cancel
    // out at the left edge. For the left and bottom edges outwards is -1, so a negative step
    // enlarges the panel.
    rootPanel->setPlacement(rootPanel->anchoredPosition() + step, rootPanel->sizeDelta() + step * (2 * outwards));
    if (!growToMinSize(1)) growToMinSize(0);
}

void DragSizeButton::describe(Class<DragSizeButton>& c) {
    c.field("rootPanel", &DragSizeButton::rootPanel);
    c.field("edge", &DragSizeButton::edge);
    c.field("resize", &DragSizeButton::resize);
    c.field("minSize", &DragSizeButton::minSize);
}

}  // namespace mavu
