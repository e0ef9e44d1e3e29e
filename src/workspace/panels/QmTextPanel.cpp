/*
 * Keeps a history of short texts with icons and places them in the scene as bubbles. A new text
 * goes into a list that is written to a JSON file and shown as rows, newest first; pressing a row
 * places its text again. Both ways end in add2Scene, which enforces the limit on bubbles and gives
 * each a name of its own. The panel is also a sheet with a lowered and a raised position, moved by
 * dragging or by typing. Filling the rows and moving the sheet each have one routine handle,
 * stopped before it is used again.
 */
#include "workspace/panels/QmTextPanel.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/io/Url.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "scene/bridge/QmApp.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/stock/Message.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

constexpr float loweredHeight = 240;
// Indices into the grip's positions, which onUIScreenChange fills in this order.
constexpr int lowered = 0, raised = 1;

Ref<Transform> objectRoot() { return QmSceneRoot::singleton()->objectRoot(); }

}  // namespace

void QmTextPanel::onCreate() {
    registerSingleton();
    nameIndex = Preferences::getInt(NameIndexKey);
}

Ref<Sprite> QmTextPanel::getIcon(const std::string& name) const {
    // An empty or unknown name gives null, so callers have to cope with a missing icon.
    const auto image = name.empty() ? nullptr : find<Image>("view/icons/" + name);
    return image ? image->sprite() : nullptr;
}

int QmTextPanel::curCount() const { return int(objectRoot()->getAllInChildren<QmTextObjectArchive>().size()); }

std::string QmTextPanel::textInfosPath() {
    const std::string folder = QmApp::persistentDataPath() + "/textInfos";
    // The folder is made on each call, so the path can be written to at once.
    Folders::create(folder);
    return folder + "/textInfos.json";
}

void QmTextPanel::openJson() {
    Log::info(textInfosPath());
    Url::open(textInfosPath());
}

void QmTextPanel::deleteJson() { Files::remove(textInfosPath()); }

// Inactive objects are included, so the grip is found even while the view is hidden.
Ref<DragPositionButton> QmTextPanel::grip() const { return getInChildren<DragPositionButton>(Inactive::Include); }

void QmTextPanel::onViewLoadComplete() {
    root = find("view/root");
    FAILED_IF(root == null, this);
    find("view/icons")->setActive(false);
    // Paired with the removal in onViewUnload; otherwise screen changes would still be sent here
    // after the view has gone.
    UIScreenEvent::singleton()->add(this);
}

void QmTextPanel::onViewUnload() { UIScreenEvent::singleton()->remove(this); }

Routine QmTextPanel::onUIScreenChange() {
    if (!view()) co_return;
    // Waits a frame, so that the layout can take the new screen size before the height is read.
    co_await nextFrame();
    // A sheet 1000 high gets 240 - 1000 = -760 as its lowered position; under a top bar of 100,
    // its raised one is -100.
    grip()->positions = {loweredHeight - get<RectTransform>()->rect().height, -QmMainPanel::singleton()->topHeight()};
    grip()->setPosition(lowered);
}

void QmTextPanel::onPanelVisible(bool v) {
    // Stopped before the rows are destroyed, or a fill still under way would go on adding rows to
    // the emptied list.
    filling.stop();
    NodusEx::destroyChildrenGO(root);
    if (v) filling = startRoutine(fillHistoryE());
    if (v) showClear();
}

void QmTextPanel::showClear() const {
    find<Button>("view/input/_clear")->setInteractable(!objectRoot()->getAllInChildren<QmTextObject>().empty());
}

Routine QmTextPanel::fillHistoryE() {
    co_await nextFrame();
    // A missing or unreadable file leaves textInfos as it was, and the rows are built from that.
    guarded([this] {
        if (Files::exists(textInfosPath())) textInfos = fromJson<J>(Files::readText(textInfosPath())).textInfos;
    });
    // Drops the oldest entries from the front: of 53 with a limit of 50, the first 3 go.
    if (std::ssize(textInfos) > maxInUI) textInfos.erase(textInfos.begin(), textInfos.end() - maxInUI);
    find("view/empty")->setActive(textInfos.empty());
    // Loops over a copy, because the loop spans many frames and saveItem may change textInfos in
    // between, which would invalidate the iterators. One row a frame spreads out the cost.
    for (const auto history = textInfos; const TextInfo& info : history) {
        createItem(info);
        co_await nextFrame();
    }
}

void QmTextPanel::saveItem(const TextInfo& info) {
    // A text that is already listed with the same icon adds no row and keeps its place; on_add
    // still puts the bubble in the scene.
    if (std::ranges::count(textInfos, info) > 0) return;
    textInfos.push_back(info);
    if (std::ssize(textInfos) > maxInUI) {
        textInfos.erase(textInfos.begin());
        // Rows stand newest first, so the last child is the entry just taken from the front of
        // textInfos.
        if (root->childCount() > 0) NodusEx::destroyGO(root->childList().back());
    }
    // A full disk must not cost the bubble too.
    guarded([this] { Files::writeText(textInfosPath(), toJson(J{textInfos})); });
    createItem(info);
}

void QmTextPanel::createItem(const TextInfo& info) {
    const auto row = NodusEx::instantiateEx<Button>(itemPrefab, root, false);
    row->transform()->setSiblingIndex(0);
    row->find<Text>("text")->setText(info.text);
    QmTextObject::showIcon(*row->find<Image>("icon"), info.icon);
    // The lambda holds its own copy of info, since the row outlives the reference passed in.
    row->onClick.add(this, [this, info] {
        startRoutine(add2Scene(info));
        startOut();
    });
    find("view/empty")->setActive(false);
}

// Takes info by value: the routine can outlast its caller's variable, and a reference would then
// dangle.
Routine QmTextPanel::add2Scene(TextInfo info) {
    // With a limit of 20, the twentieth bubble is accepted and the next one refused.
    if (curCount() + 1 > maxInScene) {
        const std::string refusal =
            Localization::translate("场景里文字泡泡数量最多只能有{0}个! 请先删除其他道文字泡泡!");
        // The number goes in after translation, because the text with {0} is the key that is
        // looked up.
        UIManager::message()->show(replaceAll(refusal, "{0}", toText(maxInScene)));
        co_return;
    }
    QmApp::singleton()->createTextObject(takeName(), info);
    co_await nextFrame();
}

/// Archives tell bubbles by their names, and may have brought the next number along.
std::string QmTextPanel::takeName() {
    std::string name;
    // With nameIndex 7 and a textObject_7 in the scene, this returns textObject_8 and leaves 9 as
    // the next number.
    do name = concat("textObject_", nameIndex++);
    while (objectRoot()->find(name));
    // Saved at once, so that numbering goes on from here after a restart.
    Preferences::setInt(NameIndexKey, nameIndex);
    return name;
}

void QmTextPanel::on_add() {
    const TextInfo info{iconName, find<InputField>("view/input/input/inputField")->text()};
    if (info.text.empty()) return UIManager::message()->show("请输入文字!");
    // Saved before it is placed, so a text refused by a full scene is still in the history.
    saveItem(info);
    startRoutine(add2Scene(info));
    startOut();
}

void QmTextPanel::on_clear() {
    const auto scene = QmSceneRoot::singleton();
    for (const auto& bubble : objectRoot()->getAllInChildren<QmTextObject>()) {
        // Deselected first, or the scene would keep a destroyed object as its selection.
        if (scene->selectObject() == bubble) scene->setSelectObject(nullptr);
        NodusEx::destroyGO(bubble);
    }
    QmMainPanel::singleton()->updateFloatButtons();
    find<Button>("view/input/_clear")->setInteractable(false);
}

void QmTextPanel::on_icon(Ref<Button> button) {
    // The button's name is the icon's key: getIcon looks it up under view/icons, so renaming a
    // button there breaks entries saved with it.
    iconName = button->name();
    find<Image>("view/input/_selectIcon/image")->setSprite(button->get<Image>()->sprite());
    find("view/icons")->setActive(false);
}

void QmTextPanel::showClose(float alpha) {
    const auto close = find<CanvasGroup>("view/_close");
    close->setAlpha(alpha);
    // At alpha 0 the button is deactivated as well, as it could otherwise still be pressed unseen.
    close->setActive(alpha > 0);
}

void QmTextPanel::onBeginDrag(Ref<DragPositionButton> button) {
    // The same handle serves fading and lowering, so a drag also cancels a lowering that is still
    // waiting.
    moving.stop();
    moving = startRoutine(fadeCloseE(button));
}

Routine QmTextPanel::fadeCloseE(Ref<DragPositionButton> button) {
    // Runs until onEndDrag stops it. Between -100 raised and -760 lowered, a sheet at -430 gives
    // an alpha of 0.5.
    for (;; co_await nextFrame())
        showClose(
            inverseLerp(button->positions[raised], button->positions[lowered], button->rootPanelAnchoredPosition()));
}

void QmTextPanel::onEndDrag(Ref<DragPositionButton> button) {
    moving.stop();
    // Settles on fully shown or fully hidden, whatever value the last frame of the drag left.
    showClose(button->vPositionIndex == lowered ? 1 : 0);
}

void QmTextPanel::onInputFieldBegin() { grip()->setPosition(raised); }

void QmTextPanel::onInputFieldEnd() {
    moving.stop();
    moving = startRoutine(lowerE());
}

/// The press that ends the typing is often one on a button of the sheet, which has to stay under it until the release.
Routine QmTextPanel::lowerE() {
    co_await until([] { return !Input::mouseButton(0) && Input::touches().empty(); });
    // A frame for the release to reach its button, whose handler may call startOut; only then is
    // fading() asked.
    co_await nextFrame();
    co_await until([this] { return !fading(); });
    grip()->setPosition(lowered);
}

void QmTextPanel::describe(Class<QmTextPanel>& c) {
    using P = QmTextPanel;
    c.base<TBasePanelSingleton>();
    c.field("textInfos", &P::textInfos);
    c.field("itemPrefab", &P::itemPrefab);
    c.field("maxInUI", &P::maxInUI);
    c.field("maxInScene", &P::maxInScene);
    c.field("textPrefab", &P::textPrefab);
    c.field("iconName", &P::iconName);
    c.property("curCount", &P::curCount);
    c.handler("onViewLoadComplete", &P::onViewLoadComplete);
    c.handler("onViewUnload", &P::onViewUnload);
    c.handler("onUIScreenChange", &P::onUIScreenChange);
    c.handler("onPanelVisible", &P::onPanelVisible);
    c.handler("on_add", &P::on_add);
    c.handler("on_clear", &P::on_clear);
    c.handler("on_selectIcon", &P::on_selectIcon);
    c.handler("on_icon", &P::on_icon);
    c.handler("onBeginDrag", &P::onBeginDrag);
    c.handler("onEndDrag", &P::onEndDrag);
    c.handler("onInputFieldBegin", &P::onInputFieldBegin);
    c.handler("onInputFieldEnd", &P::onInputFieldEnd);
}

}  // namespace mavu
