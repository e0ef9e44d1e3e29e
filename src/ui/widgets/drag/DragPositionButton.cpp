/*
 * Slides a sheet along one axis with the pointer and, on release, glides it to the nearest of its
 * positions. Drag events move the sheet directly, while releases and calls to move run as routines
 * that share one glide; a new drag stops them first. Several buttons under one parent can serve
 * the same sheet, so a release copies the chosen index to its siblings. Without positions the
 * sheet moves freely and stays where it is let go. The handler and the page dots are told after
 * the sheet has moved, since they may read its position.
 */
#include "ui/widgets/drag/DragPositionButton.h"

#include "engine/widgets/controls/Selectable.h"
#include "tween/TimeEquation.h"
#include "ui/widgets/drag/PageIndex.h"

namespace mavu {

void DragPositionButton::onCreate() {
    if (!rootPanel) rootPanel = transform()->parent().as<RectTransform>();
    FAILED_IF(rootPanel == null);
    // Run again for a reference that was set as a field, so that those dots get their PageIndex
    // too.
    setPageIndex(_pageIndex);
}

void DragPositionButton::onStart() {
    if (freePosition()) return;
    failedIf(positions.size() < 2, "positions.Count < 2");
    if (FAILED_IF(size_t(vPositionIndex) >= positions.size(), vPositionIndex)) return;
    // A 0 at the starting index stands for "where the sheet is now", so that coordinate is read
    // before anything moves the sheet.
    if (positions[vPositionIndex] == 0) positions[vPositionIndex] = rootPanelAnchoredPosition();
}

void DragPositionButton::setPageIndex(Ref<Component> dots) {
    _pageIndex = dots;
    if (dots) dots->getOrAdd<PageIndex>();
}

// Picks the index to go to, and on true vPositionIndex is valid for positions. With three
// positions, 3 wraps to 0, which lets a click on the last page lead back to the first; a negative
// index or an empty list is refused and leaves the old index.
bool DragPositionButton::aimAt(int index) {
    if (FAILED_IF(freePosition() || index < 0, index)) return false;
    vPositionIndex = index < int(positions.size()) ? index : 0;
    return true;
}

void DragPositionButton::place(float position) {
    // It may be placed before it is created.
    if (!rootPanel) rootPanel = transform()->parent().as<RectTransform>();
    if (!rootPanel) return;
    Vector3 anchored(rootPanel->anchoredPosition());
    anchored[int(axis)] = position;
    rootPanel->setAnchoredPosition3D(anchored);
}

void DragPositionButton::set(int index) {
    if (aimAt(index)) place(positions[vPositionIndex]);
}

void DragPositionButton::setPosition(int index) {
    // Checked ahead of set, which would wrap an index past the end to 0 instead of refusing it.
    if (failedIf(size_t(index) >= positions.size(), "vPositionIndex >= positions.Count  vPositionIndex=", index,
                 "  positions.Count=", positions.size()))
        return;
    set(index);
    tellDots();
    tellHandler("onEndDrag", Receiver::Required);
}

void DragPositionButton::move(int index) {
    stopAllRoutines();
    startRoutine(moveE(index));
}

void DragPositionButton::onPointerClick() {
    // A click that comes while the drag is still on belongs to that drag and must not move the
    // sheet.
    if (!vDraging && click2Move) move(vPositionIndex + 1);
}

void DragPositionButton::onBeginDrag(PointerEvent& event) {
    if (!rootPanel) return;
    vDraging = true;
    // The siblings include this button. Any of them may still be gliding the same sheet, and two
    // movers would fight over it.
    for (auto& button : siblings()) button->stopAllRoutines();
    rootPanelOffset = (rootPanel->position() - Snapping::touchPoint(rectTransform(), event))[int(axis)];
    // Keeps the button's own control from reacting to the press while it serves as a grip;
    // onEndDrag turns it back on.
    if (auto control = get<Selectable>()) control->setInteractable(false);
    tellHandler("onBeginDrag", Receiver::Required);
}

void DragPositionButton::onDrag(PointerEvent& event) {
    if (!rootPanel) return;
    // The raw position comes from the pointer and the offset on every event, so the rubber band
    // below works on the full overshoot and doesn't pile up from one event to the next.
    Vector3 position(rootPanel->position().xy());
    position[int(axis)] = rootPanelOffset + Snapping::touchPoint(rectTransform(), event)[int(axis)];
    rootPanel->setPosition(position);
    if (!freePosition()) {
        delta += event.delta[int(axis)];
        place(Snapping::rubberBand(positions, rootPanelAnchoredPosition()));
    }
    tellMoved();
}

void DragPositionButton::onEndDrag(PointerEvent&) {
    vDraging = false;
    if (active()) {
        startRoutine(releaseE());
        // Runs beside the glide, so the button can be used again after one frame and not only when
        // the sheet has come to rest.
        startRoutine(reenableE());
        return;
    }
    // Hidden in mid-drag: nothing can glide, and the sheet must not come back half open or with a dead grip.
    delta = 0;
    if (!freePosition()) set(vPositionIndex);
    if (auto control = get<Selectable>()) control->setInteractable(true);
    tellHandler("onEndDrag", Receiver::Required);
}

Routine DragPositionButton::moveE(int index) {
    tellHandler("onBeginDrag", Receiver::Required);
    co_await glideE(index);
    tellHandler("onEndDrag", Receiver::Required);
}

Routine DragPositionButton::releaseE() {
    if (!freePosition()) {
        // Looking ahead by the whole drag once more lets a short fling reach the next position.
        vPositionIndex = Snapping::nearest(positions, rootPanelAnchoredPosition() + std::exchange(delta, 0));
        tellHandler("onPointerUp", Receiver::Optional);
        co_await glideE(vPositionIndex);
    }
    // Otherwise a sibling's next click or move would start from the page that it last knew.
    for (auto& button : siblings()) button->vPositionIndex = vPositionIndex;
    tellHandler("onEndDrag", Receiver::Required);
}

// Sets vPositionIndex before the first step, so it names the goal and not the page being left. An
// index that aimAt refuses ends the routine without moving the sheet.
Routine DragPositionButton::glideE(int index) {
    if (!aimAt(index)) co_return;
    const float from = rootPanelAnchoredPosition(), to = positions[vPositionIndex];
    for (float t : TimeEquation(fadeEquation).playRealtime(fadeTime)) {
        // The unclamped form lets an easing curve overshoot its goal, and the test for 1 makes the
        // last step land on it without rounding error.
        place(t == 1 ? to : lerpUnclamped(from, to, t));
        tellMoved();
        co_await nextFrame();
    }
}

Routine DragPositionButton::reenableE() {
    // Tied to the scope and not to the line after the wait, so that the control is enabled even if
    // the routine is destroyed while it waits.
    ScopeExit reenable([control = get<Selectable>()] {
        if (control) control->setInteractable(true);
    });
    co_await nextFrame();
}

void DragPositionButton::tellHandler(std::string_view message, Receiver receiver) {
    if (handler) handler->send(message, this, receiver);
}

void DragPositionButton::tellDots() {
    if (_pageIndex) _pageIndex->send("onDrag", this, Receiver::Required);
}

void DragPositionButton::tellMoved() {
    tellHandler("onDrag", Receiver::Optional);
    tellDots();
}

std::vector<Ref<DragPositionButton>> DragPositionButton::siblings() const {
    std::vector<Ref<DragPositionButton>> buttons;
    if (Ref<Transform> parent = transform()->parent())
        for (auto& child : parent->childList())
            if (auto button = child->get<DragPositionButton>()) buttons.push_back(button);
    return buttons;
}

// Each call adds the next page: with a reference width of 1080 the horizontal positions become 0,
// -1080, -2160.
void DragPositionButton::addPositionByResolution() {
    positions.push_back(-float(positions.size()) * Snapping::referenceResolution()[int(axis)]);
}

void DragPositionButton::printAnchoredPosition3D() {
    if (!FAILED_IF(rootPanel == null)) Log::info("rootPanel.anchoredPosition3D=", rootPanel->anchoredPosition3D());
}

void DragPositionButton::describe(Class<DragPositionButton>& c) {
    c.base<UiComponent>();
    using Self = DragPositionButton;
    c.field("rootPanel", &Self::rootPanel);
    c.field("axis", &Self::axis);
    c.field("positions", &Self::positions);
    c.field("_pageIndex", &Self::_pageIndex);
    c.field("handler", &Self::handler);
    c.field("fadeTime", &Self::fadeTime);
    c.field("fadeEquation", &Self::fadeEquation);
    c.field("vPositionIndex", &Self::vPositionIndex);
    c.field("click2Move", &Self::click2Move);
    c.property("vDraging", &Self::vDraging);
    c.property("rootPanelAnchoredPosition", &Self::rootPanelAnchoredPosition);
}

}  // namespace mavu
