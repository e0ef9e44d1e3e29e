/*
 * Lists the assets of one object type in a list and a grid, adds a tapped one to the scene, and
 * offers the packages that bring more. A tap in either view ends in handler, which checks the
 * object limit. A package button loads its package, after which the grid gains just the entries
 * from loadIndex on and the list is reloaded. shownType fixes the type for a whole showing, and
 * listed holds back catalogue changes until the list has been filled.
 */
#include "workspace/browsers/QmObjectPanel2.h"

#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/packages/Package.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Gradient.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/text/Text.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmObject.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/Message.h"
#include "ui/stock/MiniLoading.h"
#include "workspace/help/TipsBubbles.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

// The setting under this key reads as true until it is stored, and loadObjectAssetBundleE stores
// false, so a package counts as new until its first load is started.
std::string newKey(const QmApp::Offer& package) { return "new_" + package->moId; }

/// `pattern` names the package by "{0}".
std::string loadingText(const std::string& pattern, const QmApp::Offer& package) {
    // The pattern is translated before the name goes in, since the translation is looked up by the
    // text with its placeholder.
    return formatText(Localization::translate(pattern), Localization::translate(package->name));
}

void showLoadable(const Ref<Button>& button, bool loadable, bool isNew) {
    button->find("new")->setActive(loadable && isNew);
    button->setInteractable(loadable);
    button->find<Gradient>("image")->setEnabled(loadable);
}

}  // namespace

const QmObjectData::AssetInfos& QmObjectPanel2::entries() const {
    return QmObjectData::singleton()->getAssetInfos(shownType);
}

// Starts the count again that handler holds against maxCount.
void QmObjectPanel2::onCreateActorComplete() { *QmObject::vCount = 0; }

void QmObjectPanel2::onViewLoadComplete() {
    QmBaseItemPanel2::onViewLoadComplete();
    QmObjectData::singleton()->onAssetInfosChanged.add(this, &QmObjectPanel2::followCatalogue);
    using enum UIScreenEvent::Resolution;
    if (const auto screen = UIScreenEvent::singleton()->resolution; screen != _9x16 && screen != _19x9) return;
    const auto grid = subContent()->get<GridLayoutGroup>();
    grid->setCellSize({cellSizeX, grid->cellSize().y});
}

Routine QmObjectPanel2::onPanelVisible(bool v) {
    if (v) {
        shownType = objectType;
        // A throwaway record with only its type filled in, used to get the heading. For "sky" the
        // type is "object_sky".
        const std::string kind = QmApp::AssetBundleInfo{.types = "object_" + shownType}.typeName();
        for (const char* header : {"view/header", "viewMax/bg/header"}) setLabel(find(header), kind);
        // Awaited before the base class is told of the showing, so the list is filled with the
        // loaded packages already in the catalogue.
        if (QmApp::singleton()->vABMAssetBundleInfos.empty()) co_await autoLoadE();
    }
    // From here until initItems runs, followCatalogue does nothing, so loads cannot reload a list
    // that is not filled yet.
    listed = false;
    QmBaseItemPanel2::onPanelVisible(v);
    // The toggle is unknown until on_autoLoadSetting_updateUI has handed it over, hence the test.
    if (!v && autoLoadSetting) autoLoadSetting->setIsOn(false);
}

Routine QmObjectPanel2::autoLoadE() {
    const auto app = QmApp::singleton();
    // Loops over a copy, because the app's own list may change while a load is awaited.
    for (const std::string& moId : std::vector(app->autoLoadIds())) {
        const QmApp::Offer package = app->getAssetBundleInfo(moId);
        // One id without a package discards the whole stored list, and the ids after it are not
        // loaded.
        if (!package) {
            QmApp::deleteAutoLoadInfos();
            co_return;
        }
        const MiniLoading::Using loading(loadingText("正在加载 [{0}] ...", package), true);
        co_await app->loadAssetBundleE(moId);
    }
}

void QmObjectPanel2::showBubblesTips() {
    if (auto bubbles = TipsBubbles::singleton()) bubbles->show("object", find<RectTransform>("viewMax/drag"));
}

void QmObjectPanel2::initItems() {
    // The sheet holds the package buttons, so it is offered also when there is nothing to list.
    setEmptyAndViewMaxDragButton(1);
    // Returns to the remembered scroll position, while followCatalogue keeps the one the list has
    // at that moment.
    scroller->reload(vLastNormalizedPosition);
    listed = true;
}

void QmObjectPanel2::followCatalogue() {
    if (!listed || !visible()) return;
    setEmptyAndViewMaxDragButton(1);
    scroller->reload(scroller->normalizedPosition());
}

void QmObjectPanel2::itemVisibilityChanged(Ref<ListCell> cell) {
    if (cell->shown()) {
        const AssetInfo& info = getObjectInfo(cell->dataIndex());
        if (info.title) {
            setTitle(cell, info.name);
        } else {
            cell->setName(info.prefab);
            setLabel(cell, info.name);
            // A reused cell still has the handler of its former entry, which would add that object
            // as well.
            cell->get<Button>()->onClick.clear();
            // The entry is captured by copy, so the handler does not depend on a reference into
            // the catalogue.
            cell->get<Button>()->onClick.add(this, [this, info] { handler(info); });
            // On the icon, so that the load ends when the cell is recycled.
            if (const auto icon = cell->find<RawImage>("icon"); icon->active())
                icon->startRoutine(loadIconE(icon, info));
        }
    }
    QmBaseItemPanel2::itemVisibilityChanged(cell);
}

// Both arguments are taken by value, as the routine may outlive the call that started it. Without
// a loaded package the image is left as it is.
Routine QmObjectPanel2::loadIconE(Ref<RawImage> image, AssetInfo info) {
    if (!image || !info.assetBundle()) co_return;
    const std::string path = info.storedIconPath();
    const auto texture = info.assetBundle()->load<Texture>(path);
    if (failedIf(!texture, "texture == null  name=", info.name, "  assetBundleName=", info.assetBundleName,
                 "  iconAssetPath=", path))
        co_return;
    image->setTexture(texture);
    fadeIn(image);
}

void QmObjectPanel2::handler(const AssetInfo& info) {
    // If maxCount were 20, the 20th object would still pass (19 + 1 > 20 is false) and the 21st be
    // refused.
    if (*QmObject::vCount + 1 > QmObject::maxCount) {
        const std::string refusal = Localization::translate("场景里道具数量最多只能有{0}个! 请先删除其他道具!");
        return UIManager::message()->show(formatText(refusal, QmObject::maxCount));
    }
    const Ref<Transform> made = QmApp::singleton()->createObject("", info);
    if (!made) return;
    QmMainPanel::singleton()->updateFloatButtons();
    // The camera turns to the new object only while its data index is 0, and never for a sky.
    if (const auto camera = QmCamera::singleton(); shownType != "sky" && camera->curCameraDataIndex == 0)
        camera->lookAt.lookAt(made->position());
}

Routine QmObjectPanel2::onLoadMaxView2() {
    const auto still = withoutGliding();
    // The grid is being filled from the start, so no entry has a place yet.
    loadIndex = 0;
    createMissingButtonsMax();
    createObjectAssetBundleButtons();
    co_await nextFrame();
}

void QmObjectPanel2::onMaxViewHide() {
    // The index may stem from a longer list: 40 in a list of 12 becomes 11. An empty list has
    // nothing to jump to.
    if (scroller->count() > 0) scroller->jumpTo(std::min(vItemIndex, scroller->count() - 1));
}

void QmObjectPanel2::createMissingButtonsMax() {
    // Goes on where the last call stopped. If a load takes the list from 30 entries to 35, only 30
    // to 34 are made. This relies on new entries coming after the old ones. Titles are skipped but
    // still counted.
    for (; loadIndex < int(entries().size()); ++loadIndex)
        if (!isTitle(loadIndex)) createButtonMax(getObjectInfo(loadIndex), loadIndex);
    // Groups made just now may lie behind the package buttons, so those are moved again to stay
    // below the grid.
    subContent()->setSiblingIndex(-1);
}

void QmObjectPanel2::createButtonMax(const AssetInfo& info, int index) {
    const auto onOpen = [info](Ref<Transform> item) -> Routine {
        const auto icon = item->find<RawImage>("icon");
        // An icon that already has its texture is not loaded again.
        return icon->texture() ? nullptr : loadIconE(icon, info);
    };
    QmBaseItemPanel2::createButtonMax(info.tag, info.name, onOpen)->onClick.add(this, [this, info, index] {
        // Noted before handler runs, so closing the sheet brings the list to this entry even if
        // the object was refused.
        vItemIndex = index;
        handler(info);
    });
}

void QmObjectPanel2::createObjectAssetBundleButtons() {
    for (const QmApp::Offer& package : QmApp::singleton()->assetBundleInfos)
        if (package->type() == shownType) createObjectAssetBundleButton(package);
}

void QmObjectPanel2::createObjectAssetBundleButton(const QmApp::Offer& package) {
    const auto button = NodusEx::instantiateEx<Button>(loadObjectAssetBundleButtonMold, subContent(), false);
    // setAutoLoad finds the button again by this name.
    button->setName(package->moId);
    // Each button goes to the front, so packages A, B, C appear as C, B, A.
    button->transform()->setSiblingIndex(0);
    setLabel(button->find("text"), package->name);
    // A package that already has its bundle gets a button that cannot be pressed and shows no
    // "new" mark.
    showLoadable(button, !package->assetBundle, Preferences::getBool(newKey(package), true));
    // On the app, so that hiding the page does not stop it.
    button->onClick.add(
        this, [this, package, button] { QmApp::singleton()->startRoutine(loadObjectAssetBundleE(package, button)); });

    const auto autoLoad = button->find<Toggle>("autoLoad");
    // Set before the handler is added, so showing the stored choice does not store it again.
    autoLoad->setIsOn(QmApp::singleton()->isAutoLoad(package->moId));
    autoLoad->setActive(false);
    autoLoad->onValueChanged.add(this, [this, package, autoLoad](bool on) {
        if (autoLoad->enabled()) setAutoLoad(package->moId, on);
    });
}

void QmObjectPanel2::setAutoLoad(const std::string& moId, bool on) {
    // Adding one id may push out another, which is returned. That one's toggle is switched off
    // silently, so it does not call back here. With nothing dropped, no button's name equals the
    // empty optional.
    const std::optional<std::string> dropped = QmApp::singleton()->addAutoLoad(moId, on);
    for (const auto& button : packageButtons())
        if (button->name() == dropped) return button->find<Toggle>("autoLoad")->setIsOnSilently(false);
}

// Package and button are held by value, since the routine goes on long after the click.
Routine QmObjectPanel2::loadObjectAssetBundleE(QmApp::Offer package, Ref<Button> button) {
    Preferences::setBool(newKey(package), false);
    // Disabled before the load starts, so a second tap cannot start it again.
    showLoadable(button, false, false);
    {
        // The inner block ends the loading display before the grid is filled. It also keeps the
        // object alive through the awaited load, whose progress callback refers to it.
        MiniLoading::Using loading(loadingText("正在加载{0}...", package), true);
        co_await QmApp::singleton()->loadAssetBundleE(package, [&loading](float v) { loading.setProgress(v); });
    }
    // A page that was hidden meanwhile has no grid to add to.
    if (!button) co_return;
    const auto still = withoutGliding();
    createMissingButtonsMax();
    co_await nextFrame();
    initItems();
}

std::vector<Ref<Transform>> QmObjectPanel2::packageButtons() const {
    auto buttons = subContent()->children();
    // Children that stand outside the layout are not package buttons. Each child must carry a
    // LayoutElement, as it is used without a test.
    std::erase_if(buttons, [](const Ref<Transform>& child) { return child->get<LayoutElement>()->ignoreLayout(); });
    return buttons;
}

void QmObjectPanel2::on_inputField_updateUI(Ref<InputField> field) { field->setText(""); }

void QmObjectPanel2::on_inputFieldChange(Ref<InputField> field) {
    // Compares with the translated label, which is the text the user reads, and hides the buttons
    // that do not match.
    for (const auto& button : packageButtons())
        button->setActive(contains(Localization::translate(button->find<Text>("text")->label()), field->text()));
}

void QmObjectPanel2::on_autoLoadSetting_updateUI(Ref<Toggle> t) {
    t->setIsOn(false);
    autoLoadSetting = t;
    // Called directly, because switching off a toggle that is already off need not raise a change,
    // and the buttons' own toggles must match in any case.
    on_autoLoadSetting(t);
}

void QmObjectPanel2::on_autoLoadSetting(Ref<Toggle> t) {
    // Shows or hides the auto-load toggle on each package button; the choices themselves are not
    // touched.
    for (const auto& button : packageButtons()) button->find("autoLoad")->setActive(t->isOn());
}

void QmObjectPanel2::describe(Class<QmObjectPanel2>& c) {
    using Self = QmObjectPanel2;
    c.base<QmBaseItemPanel2>();
    c.field("objectType", &Self::objectType);
    c.field("loadObjectAssetBundleButtonMold", &Self::loadObjectAssetBundleButtonMold);
    c.field("cellSizeX", &Self::cellSizeX);
    c.handler("onCreateActorComplete", &Self::onCreateActorComplete);
    c.handler("onPanelVisible", &Self::onPanelVisible);
    c.handler("on_inputField_updateUI", &Self::on_inputField_updateUI);
    c.handler("on_inputFieldChange", &Self::on_inputFieldChange);
    c.handler("on_inputFieldEnd", &Self::on_inputFieldEnd);
    c.handler("on_autoLoadSetting_updateUI", &Self::on_autoLoadSetting_updateUI);
    c.handler("on_autoLoadSetting", &Self::on_autoLoadSetting);
}

}  // namespace mavu
