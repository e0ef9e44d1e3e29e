/*
 * Shows the scene's objects as toggle rows grouped by tag, and edits the selected one. Showing the
 * panel starts initContentE, which builds the rows a frame later; hiding it stops that routine and
 * destroys the rows. The selection itself is held by QmSceneRoot: a tap goes through onSelect to
 * setSelectObject, and onSelectObject brings rows, buttons and the main panel into line with it.
 * The visibility, lock and delete actions work on that selection, not on a row. Toggles that
 * merely mirror the scene are set silently, so that no handler runs in answer.
 */
#include "workspace/browsers/QmOutlinePanel2.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSkyObject.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/TypeList.h"
#include "workspace/browsers/BrowserItems.h"
#include "workspace/help/TipsBubbles.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

Ref<QmSceneRoot> scene() { return QmSceneRoot::singleton(); }

// True for a part with its `toggle` flag set. Such parts share a parent and are shown one at a
// time, so on_ol_visible switches between them and refuses to hide the shown one.
bool isExclusive(const Ref<IOutlineObject>& item) {
    const Ref<QmOutlineSubObject> part = item.as<QmOutlineSubObject>();
    return part && part->toggle;
}

// A null item counts as out of the scene, which lets clearObjects drop rows whose object is gone.
bool isInScene(const Ref<IOutlineObject>& item) {
    return item && item.as<Component>()->transform()->isBelow(scene()->transform());
}

/// Icons are sprites, which a raw image cannot show.
Ref<Image> iconOf(const Ref<Toggle>& row) {
    const Ref<Transform> icon = row->find("icon");
    destroyNow(icon->get<RawImage>());
    return icon->getOrAdd<Image>();
}

}  // namespace

Ref<TypeList> QmOutlinePanel2::content() const { return find<TypeList>("view/scroll/content"); }

std::vector<Ref<__QmOutlineItme>> QmOutlinePanel2::rows() const {
    return content()->getAllInChildren<__QmOutlineItme>(Inactive::Include);
}

void QmOutlinePanel2::onPanelVisible(bool v) {
    onPanelVisibleByDrag(v);
    if (v) {
        if (auto bubbles = TipsBubbles::singleton()) bubbles->show("outline", find<RectTransform>("view/drag"));
        BrowserItems::setLabel(find("view/header"), face ? "表情" : "场景大纲");
        updateButtons();
        startRoutine(initContentE());
    } else {
        // The routines stop first: an initContentE still waiting for its frame would otherwise add
        // rows to the emptied list. The unloading starts after the stop, or it would be stopped
        // too.
        stopAllRoutines();
        NodusEx::destroyChildrenGO(content());
        startRoutine(BrowserItems::unloadUnusedAssets());
        selectToggle = nullptr;
        _outline = false;
    }
}

void QmOutlinePanel2::onActorQuit() {
    if (visible()) thisPanel()->setVisible(false);
}

// With `face` false this admits whatever is not a face part, and with `face` true nothing but face
// parts. Sky objects are left out either way.
bool QmOutlinePanel2::lists(const Ref<IOutlineObject>& item) const {
    const Ref<QmOutlineSubObject> part = item.as<QmOutlineSubObject>();
    return face == (part && part->face) && !item.as<QmSkyObject>();
}

Routine QmOutlinePanel2::initContentE() {
    find("view/tips")->setActive(false);
    const Ref<VerticalLayoutGroup2> layout = content()->get<VerticalLayoutGroup2>();
    layout->fadeEnable = false;
    co_await nextFrame();

    size_t defaultsUsed = 0;
    for (const Ref<IOutlineObject>& item : scene()->outlineObjects()) {
        if (!lists(item)) continue;
        Ref<Sprite> icon = item->ol_icon();
        // An item with its own icon uses up no default. With two default icons and three actors
        // lacking one, the first two get the defaults and the third gets nullIcon.
        if (!icon && (item.as<QmActor>() || item.as<QmOutlineSubObject>()) && defaultsUsed < defaultActorIcons.size())
            icon = defaultActorIcons[defaultsUsed++];
        addRow(item, icon ? icon : nullIcon);
    }
    find("view/tips")->setActive(rows().empty());
    // The rows are new, so the scene's present selection has to be marked on them, and their icons
    // set, before the layout is flushed.
    markSelectedRow();
    updateToggles();
    updateButtons();
    Layout::flush();
    layout->fadeEnable = true;
}

void QmOutlinePanel2::addRow(const Ref<IOutlineObject>& item, const Ref<Sprite>& icon) {
    const Ref<Toggle> row = NodusEx::instantiateEx<Toggle>(itemMold, content()->transform(), false);
    row->setName(item->ol_name());
    row->setGroup(get<ToggleGroup>());
    BrowserItems::setLabel(row->find("name"), item->ol_name());
    iconOf(row)->setSprite(icon);
    row->onValueChanged.add(this, [this, item, row](bool on) { onSelect(on, item, row); });
    row->add<__QmOutlineItme>()->olObject = item;
    // The row was made directly under the content; addItem files it under its tag and hands back
    // the group's header, which is labelled here.
    BrowserItems::setLabel(content()->addItem(item->ol_tag(), row->transform()), item->ol_tag());
}

Ref<IOutlineObject> QmOutlinePanel2::selectObject() const { return scene()->selectObject(); }

void QmOutlinePanel2::setSelectObject(Ref<IOutlineObject> value) { scene()->setSelectObject(value); }

void QmOutlinePanel2::onSelectObject() {
    markSelectedRow();
    updateButtons();
    QmMainPanel::singleton()->updateFloatButtons();
}

void QmOutlinePanel2::markSelectedRow() {
    selectToggle = nullptr;
    for (const auto& row : rows()) {
        // The null test keeps a row without an object from matching when nothing is selected. The
        // silent set below keeps onSelect from running for the marks made here.
        const bool selected = row->olObject && row->olObject == selectObject();
        row->get<Toggle>()->setIsOnSilently(selected);
        if (selected) selectToggle = row->get<Toggle>();
    }
}

void QmOutlinePanel2::onSelect(bool on, const Ref<IOutlineObject>& item, const Ref<Toggle>& row) {
    // A row only goes off because another comes on, and that is one step of the history, not two.
    if (!on) return;
    // The object may have left the scene since its row was made. Then nothing is selected, and the
    // stale rows are cleared instead.
    if (!isInScene(item)) return clearObjects();
    // Turning on the row that is already selected aims the camera at its item, unless taps are
    // meant to switch visibility.
    if (row == selectToggle && item == selectObject() && !select2Visible)
        return QmCamera::singleton()->lookAt.lookAt(item->center());
    setSelectObject(item);
    // The selection is set first because on_ol_visible acts on the selected item. This set is not
    // silent, so the toggle's listeners carry out the change.
    if (select2Visible) ol_visible_Toggle->setIsOn(!ol_visible_Toggle->isOn());
}

void QmOutlinePanel2::showButtons(bool v) { find("view/buttons/_delete")->setActive(v); }

void QmOutlinePanel2::updateButtons() {
    const Ref<IOutlineObject> s = selectObject();
    const Ref<Toggle> visible = find<Toggle>("view/buttons/_ol_visible"), lock = find<Toggle>("view/buttons/_lock");
    // An exclusive part that is showing cannot be switched off, only replaced by turning on a
    // sibling. A hidden one can be switched on.
    visible->setInteractable(s && !(isExclusive(s) && s->ol_visible()));
    lock->setInteractable(s && s->lockEnable());
    find<Button>("view/buttons/_delete")->setInteractable(s && s->deleteEnable());
    // Without a selection the three buttons are disabled above, and the toggles keep the state
    // they had.
    if (!s) return;
    visible->setIsOnSilently(s->ol_visible());
    lock->setIsOnSilently(s->ol_lock());
}

void QmOutlinePanel2::updateToggles() {
    for (const auto& row : rows()) {
        const Ref<IOutlineObject> item = row->olObject;
        if (!item) continue;
        row->find<Image>("v")->setSprite(item->ol_visible() ? visibleOnIcon : visibleOffIcon);
        row->find<Image>("l")->setSprite(item->ol_lock() ? lockOnIcon : lockOffIcon);
        row->find("l")->setActive(item->lockEnable());
    }
}

void QmOutlinePanel2::updateAll() {
    updateButtons();
    QmMainPanel::singleton()->updateFloatButtons();
    updateToggles();
}

void QmOutlinePanel2::on_ol_visible(Ref<Toggle> toggle) {
    const Ref<IOutlineObject> s = selectObject();
    // The toggle has already flipped by the time this runs, so a refused change must be undone on
    // it; updateButtons sets it back from the item's state.
    if (!s || (isExclusive(s) && !toggle->isOn())) return updateButtons();
    // The siblings include the part itself, so it must be shown after this loop. With A, B and C
    // under one parent and B showing, turning on C deactivates the three and then shows C.
    if (isExclusive(s))
        for (const auto& sibling : s.as<Component>()->transform()->parent()->children()) sibling->setActive(false);
    s->setOl_visible(toggle->isOn());
    onStateChanged(s);
}

void QmOutlinePanel2::on_lock(Ref<Toggle> toggle) {
    const Ref<IOutlineObject> s = selectObject();
    if (!s) return updateButtons();
    s->setOl_lock(toggle->isOn());
    // Selecting it again has its handles follow the lock.
    scene()->setSelectObject(s);
    onStateChanged(s);
}

void QmOutlinePanel2::onStateChanged(const Ref<IOutlineObject>& item) {
    updateToggles();
    updateButtons();
    if (const Ref<QmActor> actor = item.as<QmActor>()) QmMainPanel::singleton()->actorVisibleStateUpdate(actor);
}

// Applies one State to an item: 0 is shown and unlocked, 1 shown and locked, 2 hidden and locked.
// It refreshes no icons or buttons; the callers do that once through updateAll.
void QmOutlinePanel2::setState(const Ref<IOutlineObject>& item, int state) {
    // The view may be riding on the actor, and must not go out with it.
    const Ref<Transform> eye = QmCamera::singleton()->mainCamera()->transform();
    if (state == HiddenLocked && eye->isBelow(item.as<Component>()->transform()))
        QmCamera::singleton()->setCamearAnimationActive(false, nullptr);
    // The range test matters because the two comparisons below would take a value such as 5 for
    // shown and locked.
    if (state >= VisibleUnlocked && state <= HiddenLocked) {
        item->setOl_visible(state != HiddenLocked);
        item->setOl_lock(state != VisibleUnlocked);
    }
    // Selecting the item again makes its handles follow the new lock, as in on_lock.
    if (item == selectObject()) scene()->setSelectObject(item);
}

void QmOutlinePanel2::setActorState(int index, int state) {
    const std::vector<Ref<QmActor>> actors = scene()->actors();
    // The cast turns a negative index into a huge one, so a single comparison refuses both ends:
    // with two actors, -1 and 2 both fail.
    if (FAILED_IF(size_t(index) >= actors.size(), index)) return;
    setState(actors[index], state);
    updateAll();
}

void QmOutlinePanel2::setObjectsState(int state) {
    for (const auto& object : scene()->objects()) setState(object, state);
    updateAll();
}

void QmOutlinePanel2::delete_() {
    // With nothing selected, or a selection that is no QmBaseObject, the cast gives null and
    // nothing is deleted.
    const Ref<QmBaseObject> item = selectObject().as<QmBaseObject>();
    if (!item || !item->deleteEnable()) return;
    // A QmObject gets this call while it still exists, so it must stay ahead of destroyGO.
    if (const auto prop = item.as<QmObject>()) prop->_onBindSwich();
    NodusEx::destroyGO(item);
    setSelectObject(nullptr);
    clearObjects();
}

// Rows go first, since a header is dropped when its list has no children left. Header and list are
// separate objects, so both are destroyed.
void QmOutlinePanel2::clearObjects() {
    for (const auto& row : rows())
        if (!isInScene(row->olObject)) NodusEx::destroyGO(row);
    for (const auto& header : content()->getAllInChildren<TypeList_Title>()) {
        if (header->list()->childCount() > 0) continue;
        NodusEx::destroyGO(header->list());
        NodusEx::destroyGO(header);
    }
}

void QmOutlinePanel2::describe(Class<QmOutlinePanel2>& c) {
    using Self = QmOutlinePanel2;
    c.base<QmSideSheetPanel>();
    c.field("itemMold", &Self::itemMold);
    c.field("nullIcon", &Self::nullIcon);
    c.field("visibleOnIcon", &Self::visibleOnIcon);
    c.field("visibleOffIcon", &Self::visibleOffIcon);
    c.field("lockOnIcon", &Self::lockOnIcon);
    c.field("lockOffIcon", &Self::lockOffIcon);
    c.field("defaultActorIcons", &Self::defaultActorIcons);
    c.property("selectToggle", &Self::selectToggle);
    c.field("select2Visible", &Self::select2Visible);
    c.field("face", &Self::face);
    c.handler("unSelect", &Self::unSelect);
    c.handler("onPanelVisible", &Self::onPanelVisible);
    c.handler("onSelectObject", &Self::onSelectObject);
    c.handler("onActorQuit", &Self::onActorQuit);
    c.handler("on_ol_visible", &Self::on_ol_visible);
    c.handler("on_ol_visible_updateUI", &Self::on_ol_visible_updateUI);
    c.handler("on_lock", &Self::on_lock);
    // The handler name differs from the method's because `delete` is a C++ keyword.
    c.handler("on_delete", &Self::delete_);
}

}  // namespace mavu
