#include "ui/widgets/drag/DragBNButton.h"

#include "engine/widgets/controls/ScrollView.h"
#include "foundation/helpers/TransformEx.h"
#include "tween/Tweens.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/drag/Snapping.h"

namespace mavu {
namespace {

void slide(const Tween& tween, const Ref<UIPanel>& panel, float x) {
    if (panel) tween.Transform(panel->transform()).localPosition().x().to(x);
}

}  // namespace

float DragBNButton::nextPanelX() { return Snapping::referenceResolution().x + panelXOffset; }

void DragBNButton::onCreate() {
    rootPanel = getInParent<UIPanel>();
    FAILED_IF(rootPanel == null);
    if (auto list = getInParent<ScrollView>()) inScrollRect = list->getOrAdd<_DragBNButtonInScrollRect>();
}

void DragBNButton::onPointerDown(PointerEvent& event) {
    if (!rootPanel) return;
    pointerDownX = event.position.x;
    stopAllRoutines();
    startRoutine(followE(&event));
    if (inScrollRect) inScrollRect->curDragButton = this;
}

Routine DragBNButton::followE(const PointerEvent* event) {
    auto touchX = [&] { return Snapping::touchPoint(rectTransform(), *event).x; };
    std::vector<std::pair<Ref<Transform>, float>> offsets;
    for (auto& panel : {rootPanel, nextPanel, backPanel})
        if (panel) offsets.emplace_back(panel->transform(), panel->transform()->position().x - touchX());

    while (true) {
        for (auto& [panel, offset] : offsets) TransformEx::setPositionX(panel, touchX() + offset);
        co_await nextFrame();
    }
}

void DragBNButton::onPointerUp(PointerEvent& event) {
    const bool listTakesOver = inScrollRect && event.dragging && event.pointerDrag == inScrollRect->object();
    if (!listTakesOver) OnEndDrag(event);
}

void DragBNButton::OnEndDrag(PointerEvent& event) {
    if (inScrollRect) inScrollRect->curDragButton = nullptr;
    letGo(event);
}

void DragBNButton::letGo(const PointerEvent& event) {
    stopAllRoutines();
    if (!rootPanel) return;
    const float leftwards = pointerDownX - event.position.x;
    if (leftwards > goToNextOffset && nextPanel)
        swipe(nextPanel, backPanelX(), onDrag2NextFunction);
    else if (leftwards < -goToNextOffset && backPanel)
        swipe(backPanel, nextPanelX(), onDrag2BackFunction);
    else
        bounceBack();
}

void DragBNButton::swipe(const Ref<UIPanel>& incoming, float awayX, const char* message) {
    const Tween tween = Tween(rootPanel->object(), tweenTime).equation().outCubic();
    slide(tween, rootPanel, awayX);
    slide(tween, incoming, rootPanelX);
    tween.playAndReplaceInUI();
    rootPanel->send(message, this);
    incoming->send(onDragShowFunction, this);
}

void DragBNButton::bounceBack() {
    const Tween tween = Tween(rootPanel->object(), tweenTime).equation().outBounce();
    slide(tween, rootPanel, rootPanelX);
    slide(tween, nextPanel, nextPanelX());
    slide(tween, backPanel, backPanelX());
    tween.playAndReplaceInUI();
}

void DragBNButton::describe(Class<DragBNButton>& c) {
    c.base<UiComponent>();
    c.field("nextPanel", &DragBNButton::nextPanel);
    c.field("backPanel", &DragBNButton::backPanel);
}

}  // namespace mavu
