#pragma once

#include "ui/events/UIScreenEvent.h"
#include "ui/panels/TBasePanelSingleton.h"
#include "ui/widgets/drag/DragPositionButton.h"

namespace mavu {

/// A page whose view is a sheet on the right edge. Its grip "view/drag" pulls it from narrow (position 0) to wide
/// (position 1), or pushes it away. Its screen is the template `sideSheetPanel`.
///
/// Begin the subclass's description with `c.base<QmSideSheetPanel>()`, and call `onPanelVisibleByDrag` from its
/// "onPanelVisible".
template <class T>
class QmSideSheetPanel : public TBasePanelSingleton<T> {
public:
    static constexpr float minPanleWidth = 400;

    /// Makes the sheet reach the right edge from wherever it stands.
    static void updateViewSize(const Ref<RectTransform>& view) {
        view->setSizeDelta({-view->anchoredPosition().x, view->sizeDelta().y});
    }
    /// Works out the narrow position for this screen, and goes there unless the sheet is wide.
    static void setAnchoredPosition(const Ref<RectTransform>& view) {
        const float x = RectTransform::of(*UIManager::singleton())->rect().width - minPanleWidth;
        const Ref<DragPositionButton> grip = view->getInChildren<DragPositionButton>(Inactive::Include);
        grip->positions.at(0) = x;
        if (grip->vPositionIndex != 0) return;
        view->setAnchoredPosition({x, 0});
        updateViewSize(view);
    }

    /// Shows or hides the controls that only the wide sheet has.
    virtual void showButtons(bool v) = 0;
    bool isWide() const { return grip()->vPositionIndex == 1; }

    /// It shows narrow every time.
    void onPanelVisibleByDrag(bool v) {
        if (!v) return grip()->set(0);
        setAnchoredPosition(this->view());
        showButtons(false);
    }

    virtual void onViewLoadComplete() {
        grip()->handler = this;
        UIScreenEvent::singleton()->add(this);
    }
    void onViewUnload() { UIScreenEvent::singleton()->remove(this); }
    Routine onUIScreenChange() {
        if (!this->view()) co_return;
        co_await nextFrame();
        setAnchoredPosition(this->view());
    }
    void onBeginDrag() {
        if (isWide()) showButtons(false);
    }
    void onDrag() { updateViewSize(this->view()); }
    void onEndDrag() {
        updateViewSize(this->view());
        if (isWide()) showButtons(true);
    }
    void onPointerUp() {
        if (this->view()->anchoredPosition().x > grip()->positions[0]) this->send("on_close", {}, Receiver::Required);
    }

    static void describe(Class<QmSideSheetPanel>& c) {
        using Self = QmSideSheetPanel;
        c.template base<TBasePanelSingleton<T>>();
        c.handler("onViewLoadComplete", &Self::onViewLoadComplete);
        c.handler("onViewUnload", &Self::onViewUnload);
        c.handler("onUIScreenChange", &Self::onUIScreenChange);
        c.handler("onBeginDrag", &Self::onBeginDrag);
        c.handler("onDrag", &Self::onDrag);
        c.handler("onEndDrag", &Self::onEndDrag);
        c.handler("onPointerUp", &Self::onPointerUp);
    }

private:
    Ref<DragPositionButton> grip() const { return this->template find<DragPositionButton>("view/drag"); }
};

}  // namespace mavu
