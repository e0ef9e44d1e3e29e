/*
 * Moves the grid's sheet between a closed rest and the open position, and blends grid and list by
 * how far it has come. onUIScreenChange works out both positions, which the other methods read
 * from the grip. onBeginDrag wakes both views and starts the fade, which runs until onEndDrag or
 * the hiding of the page stops it. onEndDrag then leaves just one of the views active.
 */
#include "workspace/browsers/QmMinMaxPanel.h"

#include "engine/widgets/CanvasGroup.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

/// Of the closed sheet this much shows above the list.
constexpr float gripHeight = 50;

// Index 0 is the closed position, in the order in which onUIScreenChange fills the list.
bool isOpen(const Ref<DragPositionButton>& button) { return button->vPositionIndex != 0; }

}  // namespace

Ref<DragPositionButton> QmMinMaxPanel::grip() const { return max->find<DragPositionButton>("drag"); }

void QmMinMaxPanel::onViewLoadComplete() {
    max = find<RectTransform>("viewMax");
    min = find<RectTransform>("view");
    // If either part is missing, max_bg stays null, which onPanelVisible tests for, and no screen
    // events are asked for.
    if (FAILED_IF(max == null) || FAILED_IF(min == null)) return;
    max_bg = max->find<RectTransform>("bg");
    max_bg->setActive(false);
    grip()->handler = this;
    UIScreenEvent::singleton()->add(this);
}

void QmMinMaxPanel::onViewUnload() { UIScreenEvent::singleton()->remove(this); }

Routine QmMinMaxPanel::onUIScreenChange() {
    if (!min) co_return;
    co_await nextFrame();
    const float bar = QmMainPanel::singleton()->bottomHeight();
    // For a height of 1000, a list top at 300 and a bar of 100 this gives -(1000 - 300 - 100 - 50)
    // = -550; the open position is 0.
    const float closed = -(rectTransform().rect().height - min->rect().yMax() - bar - gripHeight);
    max->setAnchoredPosition({max->anchoredPosition().x, closed});
    const Ref<DragPositionButton> button = grip();
    button->positions = {closed, 0};
    if (!get<UIPanel>()->visible() || !isOpen(button)) co_return;
    button->setPosition(0);
    onBeginDrag(button);
}

void QmMinMaxPanel::onPanelVisible(bool v) {
    if (v || !max_bg) return;
    // The fade has no end of its own and would go on changing the alphas.
    stopAllRoutines();
    grip()->set(0);
    max_bg->setActive(false);
}

void QmMinMaxPanel::onBeginDrag(Ref<DragPositionButton> button) {
    // Both, since a glide may be caught half-way.
    min->setActive(true);
    max_bg->setActive(true);
    // isOpen still tells the state before the drag, hence the negation: a drag from the closed
    // rest announces the grid, one from the open position its going.
    send("onMaxViewVisible", !isOpen(button), Receiver::Required);
    const Ref<CanvasGroup> maxGroup = max_bg->get<CanvasGroup>(), minGroup = min->get<CanvasGroup>();
    if (!FAILED_IF(maxGroup == null) && !FAILED_IF(minGroup == null)) startRoutine(crossFadeE(button));
}

Routine QmMinMaxPanel::crossFadeE(Ref<DragPositionButton> button) {
    // The first pass runs at once, later ones a frame apart. With positions -550 and 0, a sheet at
    // -275 gives 0.5, so both views are half visible.
    for (;; co_await nextFrame())
        showGrid(inverseLerp(button->positions[0], button->positions[1], button->rootPanelAnchoredPosition()));
}

void QmMinMaxPanel::showGrid(float share) {
    const Ref<CanvasGroup> grid = max_bg->get<CanvasGroup>();
    grid->setAlpha(share);
    // An unseen grid must not take the taps that are meant for the list below it.
    grid->setBlocksRaycasts(share > 0);
    min->get<CanvasGroup>()->setAlpha(1 - share);
}

void QmMinMaxPanel::onEndDrag(Ref<DragPositionButton> button) {
    // Stopped first, so that no later frame of the fade overwrites the final alphas.
    stopAllRoutines();
    showGrid(isOpen(button) ? 1 : 0);
    max_bg->setActive(isOpen(button));
    // The list is not woken on a page that has been hidden meanwhile.
    min->setActive(!isOpen(button) && get<UIPanel>()->visible());
}

void QmMinMaxPanel::onPointerUp(Ref<DragPositionButton> button) {
    if (max->anchoredPosition().y < button->positions[0]) send("on_close", {}, Receiver::Required);
}

void QmMinMaxPanel::describe(Class<QmMinMaxPanel>& c) {
    c.base<UiComponent>();
    c.handler("onViewLoadComplete", &QmMinMaxPanel::onViewLoadComplete);
    c.handler("onViewUnload", &QmMinMaxPanel::onViewUnload);
    c.handler("onUIScreenChange", &QmMinMaxPanel::onUIScreenChange);
    c.handler("onPanelVisible", &QmMinMaxPanel::onPanelVisible);
    c.handler("onBeginDrag", &QmMinMaxPanel::onBeginDrag);
    c.handler("onEndDrag", &QmMinMaxPanel::onEndDrag);
    c.handler("onPointerUp", &QmMinMaxPanel::onPointerUp);
}

}  // namespace mavu
