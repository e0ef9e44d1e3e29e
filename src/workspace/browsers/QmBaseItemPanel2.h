#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/VirtualList.h"
#include "foundation/NodusEx.h"
#include "ui/panels/TBasePanelSingleton.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/TypeList.h"
#include "workspace/browsers/BrowserItems.h"
#include "workspace/help/TipsBubbles.h"

namespace mavu {

/// A page that shows one catalogue twice: as a short list with title rows ("view"), and as a grouped grid ("viewMax")
/// that is built when its sheet is first pulled up and goes when the page hides. What an entry is, and what a tap on it
/// does, is the subclass's matter. Its screen is the template `itemBrowser`.
///
/// Begin the subclass's description with `c.base<QmBaseItemPanel2>()`.
template <class T>
class QmBaseItemPanel2 : public TBasePanelSingleton<T>, public IListSource, public BrowserItems {
public:
    static constexpr float titleSize = 45;

    Ref<VirtualList> scroller;
    Ref<ListCell> itemMold, titleMold;
    Ref<TypeList> maxContent;
    float vLastNormalizedPosition = 0;  ///< Of the list, kept while the page is hidden.
    float size = 100;                   ///< Height of an entry's row.
    Ref<RectTransform> itemMaxMold;

    virtual void onViewLoadComplete() {
        maxContent = this->template find<TypeList>("viewMax/bg/scroll/content");
        scroller = this->template find<VirtualList>("view/scroll");
        if (FAILED_IF(scroller == null, this)) return;
        scroller->source = this;
        scroller->onCellVisibilityChanged.add(this, &QmBaseItemPanel2::itemVisibilityChanged);
        scroller->clear();
    }

    /// A subclass with a handler of this name calls this one from it.
    void onPanelVisible(bool v) {
        if (v) {
            showBubblesTips();
            initItems();
            return;
        }
        this->stopAllRoutines();
        vLastNormalizedPosition = scroller->normalizedPosition();
        scroller->clear();
        if (maxContent) destroyItems(*maxContent);
        this->startRoutine(unloadUnusedAssets());
        this->view()->template get<CanvasGroup>()->setAlpha(1);
    }

    Routine onMaxViewVisible(bool v) {
        if (!v)
            onMaxViewHide();
        else if (isMaxViewLoad())
            onLoadMaxViewUpdate();
        else
            co_await onLoadMaxView2();
    }

    virtual void showBubblesTips() {
        if (auto bubbles = TipsBubbles::singleton())
            bubbles->show("pose", this->template find<RectTransform>("viewMax/drag"));
    }
    virtual void initItems() {
        setEmptyAndViewMaxDragButton(this->GetNumberOfCells(*scroller));
        scroller->reload(vLastNormalizedPosition);
    }
    void setEmptyAndViewMaxDragButton(int count) {
        if (const Ref<Transform> empty = this->find("view/empty")) empty->setActive(count <= 0);
        this->find("viewMax/drag")->setActive(count > 0);
    }

    virtual bool isTitle(int index) = 0;
    float GetCellViewSize(VirtualList&, int dataIndex) override { return isTitle(dataIndex) ? titleSize : size; }
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int) override {
        return list.takeCell(isTitle(dataIndex) ? titleMold : itemMold);
    }
    /// An override fills a cell that is `shown`, then calls this for every cell.
    virtual void itemVisibilityChanged(Ref<ListCell> cell) {
        if (!cell->shown()) BrowserItems::reset(cell);
    }

    /// Builds the grid.
    virtual Routine onLoadMaxView2() = 0;
    /// The sheet goes down: the list has to catch up with what was picked in the grid.
    virtual void onMaxViewHide() = 0;
    /// The sheet comes up again: the other way round.
    virtual void onLoadMaxViewUpdate() = 0;

    bool isMaxViewLoad() const { return holdsItems(*maxContent); }
    Ref<Transform> subContent() const { return maxContent->find("subContent"); }
    Ref<ToggleGroup> toggleGroup() const { return this->template get<ToggleGroup>(); }
    /// While the result lives, what is added to the grid does not glide to its place.
    auto withoutGliding() const {
        const Ref<VerticalLayoutGroup2> layout = maxContent->template get<VerticalLayoutGroup2>();
        layout->fadeEnable = false;
        return ScopeExit([layout] {
            if (!layout) return;
            Layout::flush();
            layout->fadeEnable = true;
        });
    }

    /// A grid item in the group `type` that shows `itemName` and is named `txt`. `loadIconHandle` runs whenever its
    /// group opens.
    Ref<RectTransform> createItemMax(const std::string& type, const std::string& itemName, const std::string& txt,
                                     TypeList::ItemHandle loadIconHandle) {
        const auto item = NodusEx::instantiateEx<RectTransform>(itemMaxMold, maxContent->transform(), false);
        item->setName(txt);
        setLabel(item->find("name"), itemName);
        setLabel(maxContent->addItem(type, item, std::move(loadIconHandle)), type);
        return item;
    }
    Ref<Toggle> createToggleMax(const std::string& type, const std::string& itemName, const std::string& txt,
                                TypeList::ItemHandle loadIconHandle) {
        const Ref<Toggle> toggle =
            createItemMax(type, itemName, txt, std::move(loadIconHandle))->template get<Toggle>();
        toggle->setGroup(toggleGroup());
        return toggle;
    }
    Ref<Button> createButtonMax(const std::string& type, const std::string& itemName,
                                TypeList::ItemHandle loadIconHandle) {
        return createItemMax(type, itemName, itemName, std::move(loadIconHandle))->template get<Button>();
    }

    static void describe(Class<QmBaseItemPanel2>& c) {
        using Self = QmBaseItemPanel2;
        c.template base<TBasePanelSingleton<T>>();
        c.field("itemMold", &Self::itemMold);
        c.field("titleMold", &Self::titleMold);
        c.field("size", &Self::size);
        c.field("itemMaxMold", &Self::itemMaxMold);
        c.handler("onViewLoadComplete", &Self::onViewLoadComplete);
        c.handler("onPanelVisible", &Self::onPanelVisible);
        c.handler("onMaxViewVisible", &Self::onMaxViewVisible);
    }
};

}  // namespace mavu
