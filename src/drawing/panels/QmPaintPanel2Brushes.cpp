#include "drawing/engine/Brushs.h"
#include "drawing/panels/QmPaintPanel2Parts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/binders/ClickHandler.h"
#include "ui/stock/Message.h"

// The brush list and the shortcut slots. An entry's sibling index is that of its brush or slot.

namespace mavu {

Ref<Image> QmPaintPanel2::dimming() const { return find<Image>("view_brush/subPanels"); }

Ref<Transform> QmPaintPanel2::subPanel(const std::string& path) const { return dimming()->find("layoutGroup/" + path); }

std::vector<Ref<Toggle>> QmPaintPanel2::shortcutToggles() const {
    return shortcutBar()->getAllInChildren<Toggle>(Inactive::Include);
}

void QmPaintPanel2::hideSubPanels() {
    for (const Ref<Transform>& child : dimming()->find("layoutGroup")->children()) child->setActive(false);
    shortcutBar()->setActive(true);
    dimming()->setEnabled(false);
}

void QmPaintPanel2::on_closeSubPanels() {
    switchBrushsPanel(false);
    dimming()->setEnabled(false);
}

void QmPaintPanel2::initBrushs() {
    dimming()->add<Qm_Close_SubPanels>()->parent = this;
    const Ref<Transform> list = subPanel("brushsPanel/content");
    for (const Ref<Brush>& brush : brushs()->brushs) {
        if (!brush) {
            SceneObject::create<RectTransform>("gap", list);
            continue;
        }
        brush->init();
        const auto entry = NodusEx::instantiateEx<Toggle>(brushItemMold, list, false);
        entry->object()->setName(brush->name());
        entry->setGroup(list->get<ToggleGroup>());
        for (const char* image : {"icon", "on"}) entry->find<Image>(image)->setSprite(brush->icon);
        entry->find<Text>("text")->setLabel(brush->bName);
    }
    initShortcutBrushInfos();
}

void QmPaintPanel2::initShortcutBrushInfos() {
    brushs()->initShortcutInfos(shortcutBar()->childCount());
    for (const Ref<Toggle>& slot : shortcutToggles()) {
        slot->setActive(brushs()->shortcutInfos.at(slot->transform()->siblingIndex()).enable);
        on_shortcutBrush_updateUI(slot);
    }
}

void QmPaintPanel2::useShortcutBrushInfo(int shortcutIndex) {
    brushs()->useShortcutInfo(shortcutIndex);
    if (!_brushsPanelToggle->isOn()) refreshBrushControls();
}

void QmPaintPanel2::on_shortcutBrush(Ref<Toggle> t) {
    const bool isSameSlot = std::exchange(_shortcutBrushToggle_IsOn, t->isOn());
    if (!t->isOn()) return;
    useShortcutBrushInfo(t->transform()->siblingIndex());
    if (_brushsPanelToggle->isOn()) {
        showBrushInfosPanel(true);
    } else if (isSameSlot) {
        switchBrushsPanel(true);
    }
    _brushColor->setIsOn(false);
}

void QmPaintPanel2::on_shortcutBrush_updateUI(Ref<Toggle> t) {
    t->find<Image>("icon")->setSprite(brushs()->getBrushByShortcut(t->transform()->siblingIndex())->icon);
}

Ref<Toggle> QmPaintPanel2::getEmptyBrushShortcut() const {
    for (const Ref<Toggle>& slot : shortcutToggles())
        if (!slot->activeSelf()) return slot;
    return nullptr;
}

Routine QmPaintPanel2::on_addShortcutBrush(Ref<ClickHandler> b) {
    const Ref<Toggle> slot = getEmptyBrushShortcut();
    if (!slot) {
        UIManager::message()->show("不能再创建笔刷快捷按钮!", 1.5f);
        co_return;
    }
    slot->object()->setName(shortcutToggles().front()->name());
    slot->setGroup(shortcutBar()->get<ToggleGroup>());
    brushs()->addShortcutInfo(slot->transform()->siblingIndex(), b->transform()->siblingIndex());
    slot->setActive(true);
    co_await nextFrame();
    slot->setIsOn(true);
}

Routine QmPaintPanel2::on_removeBrushShortcut(Ref<ClickHandler> shortcutH) {
    brushs()->removeShortcutInfo(shortcutH->transform()->siblingIndex());
    if (shortcutH->get<Toggle>()->isOn()) shortcutToggles().front()->setIsOn(true);
    co_await nextFrame();
    shortcutH->setActive(false);
}

void QmPaintPanel2::brushChange() {
    const auto slots = shortcutToggles();
    slots.at(slots.front()->isOn() ? 1 : 0)->setIsOn(true);
}

void QmPaintPanel2::switchBrushsPanel(bool on) {
    _brushsPanelToggle->setIsOn(on);
    // A hidden toggle tells nobody.
    if (!_brushsPanelToggle->active()) on_brushsPanel(_brushsPanelToggle);
}

void QmPaintPanel2::on_brushsPanel_updateUI(Ref<Toggle> t) {
    _brushsPanelToggle = t;
    // It follows the sheet: off while that is open, it could not close it.
    const Ref<Image> sheets = dimming();
    t->setIsOn(sheets && sheets->find("layoutGroup/brushsPanel")->active());
}

void QmPaintPanel2::on_brushsPanel(Ref<Toggle> t) {
    // Opened by its toggle as by a slot, the sheet lies over the dimming, which takes the press that closes it, or a
    // press on the paper would paint there.
    dimming()->setEnabled(t->isOn());
    subPanel("brushsPanel")->setActive(t->isOn());
    showBrushInfosPanel(t->isOn());
    if (t->isOn()) _brushColor->setIsOn(false);
}

void QmPaintPanel2::on_brushSelect(Ref<Toggle> t) {
    if (!t->isOn()) return;
    brushs()->setCurBrushIndex(t->transform()->siblingIndex());
    on_shortcutBrush_updateUI(shortcutToggles().at(brushs()->curShortcutIndex));
    showBrushInfosPanel(true);
}

void QmPaintPanel2::on_reset() {
    brushs()->reset();
    showBrushInfosPanel(true);
}

void QmPaintPanel2::describeBrushes(Class<QmPaintPanel2>& c) {
    c.field("brushItemMold", &QmPaintPanel2::brushItemMold);
    c.handler("on_closeSubPanels", &QmPaintPanel2::on_closeSubPanels);
    c.handler("on_shortcutBrush", &QmPaintPanel2::on_shortcutBrush);
    c.handler("on_shortcutBrush_updateUI", &QmPaintPanel2::on_shortcutBrush_updateUI);
    c.handler("on_addShortcutBrush", &QmPaintPanel2::on_addShortcutBrush);
    c.handler("on_removeBrushShortcut", &QmPaintPanel2::on_removeBrushShortcut);
    c.handler("brushChange", &QmPaintPanel2::brushChange);
    c.handler("on_brushsPanel", &QmPaintPanel2::on_brushsPanel);
    c.handler("on_brushsPanel_updateUI", &QmPaintPanel2::on_brushsPanel_updateUI);
    c.handler("on_brushSelect", &QmPaintPanel2::on_brushSelect);
    c.handler("on_reset", &QmPaintPanel2::on_reset);
}

}  // namespace mavu
