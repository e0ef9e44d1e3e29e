#include "drawing/document/FrameWrites.h"
#include "drawing/panels/QmTBaseMultiFramePanel.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/Layout.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "foundation/textures/Screenshot.h"
#include "tween/TimeEquation.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/MiniLoading.h"

namespace mavu {
namespace {

constexpr float scrollTime = 0.25f;

}  // namespace

std::vector<std::string> FrameDocumentPanel::referPaths(const CanvasConfig& config) {
    std::vector<std::string> paths;
    while (true) {
        std::string path = config.getFramePath(int(paths.size()), CanvasConfig::ImageFileType);
        if (!Files::exists(path)) return paths;
        paths.push_back(std::move(path));
    }
}

Routine FrameDocumentPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    FAILED_IF(framesController->frameCount() > 0);
    if (FAILED_IF(openHandle == QmPaintOpenHandle::None) || !framesController->open(std::move(c))) co_return;
    ScopeExit giveUp([this] { framesController->close(); });

    if (openHandle == QmPaintOpenHandle::Load) {
        const MiniLoading::Using loading("正在加载...", true);
        const Routine load = framesController->loadFrames();
        co_await load;
        if (load.failed()) co_return;
        const int curFrameIndex = framesController->curFrameIndex();
        // What a document is left with when the program ends before its first frame reaches the disk.
        if (framesController->frameCount() == 0)
            Log::warning("The document ", framesController->config()->fileName, " has no frame yet");
        else
            failedIf(curFrameIndex >= framesController->frameCount(),
                     "framesController.curFrameIndex >= framesController.frameCount  curFrameIndex=", curFrameIndex,
                     "  framesController.frameCount=", framesController->frameCount());
        FAILED_IF(curFrameIndex < 0, curFrameIndex);
    }
    if (framesController->frameCount() == 0) {
        const Routine first = firstFrameE();
        co_await first;
        raiseIfFailed(first);
    }
    framesController->setCurFrameIndex(
        std::clamp(framesController->curFrameIndex(), 0, framesController->frameCount() - 1));
    giveUp.dismiss();
    on_closeSetting();
}

Routine FrameDocumentPanel::firstFrameE() {
    framesController->createFrame();
    co_return;
}

void FrameDocumentPanel::saveFile() {
    saving.stop();
    saving = startRoutine(saveFileE());
}

Routine FrameDocumentPanel::saveFileE() {
    // What a full disk refused may fit now.
    FrameWrites::retry();
    storeRecord();
    co_await saveIcon();
}

Routine FrameDocumentPanel::finishSavingE() { co_yield atOnce(true); }

void FrameDocumentPanel::saveAtOnce() {
    // The painted kinds share the controller. The one whose document is open has toggles.
    if (!hasDocument() || content()->childCount() == 0) return;
    for (const Routine save = saveFileE(); save.step();) continue;
}

void FrameDocumentPanel::raiseIfFailed(const Routine& step) {
    if (step.failed()) throw IoError("a step of the work has failed");
}

void FrameDocumentPanel::closeFile() {
    stopPlaying();
    saving.stop();
    scrolling.stop();
    const std::string folder = config()->folderPath();
    FrameWrites::retry();
    framesController->close();
    // What still cannot be written goes with the document, which the user was asked about.
    FrameWrites::forget(folder);
    select = nullptr;
    NodusEx::destroyChildrenGO(content());
    // The controller forgets them with the document.
    thumbnailsShown = {0, -1};
}

void FrameDocumentPanel::storeRecord() const {
    guarded([this] { config()->save(); }, this);
}

void FrameDocumentPanel::onAppBackground(bool inBackground) {
    if (inBackground && hasDocument()) storeRecord();
}

void FrameDocumentPanel::onFrame() {
    // The controller's own object may be switched off, as the paper is while another screen shows the strip.
    if (framesController) framesController->refreshPictures();
}

void FrameDocumentPanel::onLateFrame() { hideFarToggles(); }

void FrameDocumentPanel::hideFarToggles() const {
    // A long strip would otherwise cost every frame for every toggle in it.
    const Ref<Transform> strip = content();
    if (!strip || strip->childCount() == 0) return;
    // Toggles that came or moved are otherwise laid out only after this, and all but the first would seem near.
    if (stripChanged) Layout::flush();
    const auto window = strip->parent()->get<RectTransform>()->worldCorners();
    const float windowLeft = strip->inverseTransformPoint(window[0]).x;
    const float windowRight = strip->inverseTransformPoint(window[2]).x, width = windowRight - windowLeft;
    // The row is laid out in the toggles' order, so the near ones lie between two searches, and only those that have
    // come near or gone away since the last frame need a change.
    const std::vector<Ref<Transform>>& toggles = strip->childList();
    const auto edge = [](const Ref<Transform>& toggle, bool right) {
        const Rect area = toggle->get<RectTransform>()->rect();
        return toggle->localPosition().x + (right ? area.max().x : area.min().x);
    };
    const auto leftOfNear = std::ranges::partition_point(
        toggles, [&](const Ref<Transform>& t) { return edge(t, true) < windowLeft - width; });
    const auto rightOfNear = std::ranges::partition_point(
        toggles, [&](const Ref<Transform>& t) { return edge(t, false) <= windowRight + width; });
    const std::pair near{int(leftOfNear - toggles.begin()), int(rightOfNear - toggles.begin()) - 1};
    const auto isIn = [](int i, std::pair<int, int> range) { return i >= range.first && i <= range.second; };

    // A new toggle shows its group whole at its own first late step, which may come after this one: all are looked at
    // again until that has surely happened.
    if (stripChanged) wholePasses = 3;
    const bool whole = wholePasses > 0;
    const int count = int(toggles.size());
    const int from = whole ? 0 : std::max(std::min(near.first, nearToggles.first), 0);
    const int to = whole ? count - 1 : std::min(std::max(near.second, nearToggles.second), count - 1);
    for (int i = from; i <= to; ++i)
        if (whole || isIn(i, near) != isIn(i, nearToggles)) showToggle(toggles[i], isIn(i, near));
    // Only once they have stayed near for a frame: the toggles that came or moved are laid out only at the end of the
    // frame, the strip takes its shape as the screen comes in, and those that fly past in a scroll are not worth it.
    if (!stripChanged && near == nearToggles && near != thumbnailsShown) {
        framesController->showThumbnails(near.first * mainFrameOffset(), (near.second + 1) * mainFrameOffset());
        thumbnailsShown = near;
    }
    nearToggles = near;
    stripChanged = false;
    wholePasses = std::max(wholePasses - 1, 0);
}

void FrameDocumentPanel::showToggle(const Ref<Transform>& toggle, bool near) {
    const auto group = toggle->get<CanvasGroup>();
    if (!group) return;
    group->setAlpha(near ? 1 : 0);
    // Its parts take no steps either, while it keeps its place in the row.
    for (auto& part : toggle->childList())
        if (part->activeSelf() != near) part->setActive(near);
    // A graphic that is switched on again has lost the tint that showed whether the toggle is on.
    if (const auto item = toggle->get<Toggle>(); item && near) item->setIsOnSilently(item->isOn());
}

Ref<Texture> FrameDocumentPanel::curFrameTexture() const {
    return framesController->getFrameTexture(framesController->curFrameIndex());
}

void FrameDocumentPanel::onPanelVisible(bool v) {
    stopPlaying();
    if (!v) return;
    if (content()->childCount() == 0 && hasDocument()) {
        // Made as the strip keeps those far out of its window, which most of a long one are: their parts are never
        // brought to life, and only the near ones are switched on before the first picture.
        const auto parts = itemMold->transform()->childList();
        const ScopeExit restore([&] {
            for (auto& part : parts) part->setActive(true);
        });
        for (auto& part : parts) part->setActive(false);
        for (int index = 0; index < framesController->frameCount();) addFrameToggle(index);
        updateStrip();
    }
    if (framePlayRoot) framePlayRoot->setActive(false);
}

Ref<Toggle> FrameDocumentPanel::addFrameToggle(int& index) {
    const auto item = NodusEx::instantiateEx<Toggle>(itemMold, content(), false);
    item->setGroup(content()->get<ToggleGroup>());
    FAILED_IF(item->group() == null);
    numberToggle(item->transform());
    if (const auto texture = framesController->getFrameThumbnail(index))
        setFrameToggleImage(item->transform(), texture);
    item->onValueChanged.add(this, [this, item](bool) { onFrameSelect(item); });
    scrollToCurrent();
    ++index;
    return item;
}

void FrameDocumentPanel::removeFrameToggle(int index) {
    const Ref<Transform> toggle = content()->child(index / mainFrameOffset());
    if (toggle == select) select = nullptr;
    NodusEx::destroyGO(toggle);
    for (auto& other : content()->childList()) numberToggle(other);
}

void FrameDocumentPanel::numberToggle(const Ref<Transform>& toggle) const {
    // It is new, or has moved.
    stripChanged = true;
    const int position = toggle->siblingIndex();
    std::string name;
    for (int i = 0; i < mainFrameOffset(); ++i)
        name += concat(CanvasConfig::FrameName, position * mainFrameOffset() + i);
    toggle->setName(name);
    TextEx::autoSetText(toggle, position + 1);
}

void FrameDocumentPanel::setFrameToggleImage(const Ref<Transform>& item, const Ref<Texture>& texture) const {
    item->find<RawImage>("image")->setTexture(texture);
    const Vector2 box = itemMold->find<RectTransform>("image")->sizeDelta();
    const Vector2 size = texture ? Screenshot::calculateSize(box, texture->size()) : box;
    for (const char* part : {"image", "white"}) item->find<RectTransform>(part)->setSizeDelta(size);
}

void FrameDocumentPanel::onFrameSelect(Ref<Toggle> t) {
    if (!t->isOn() || !t->enabled()) return;
    const int index = t->transform()->siblingIndex() * mainFrameOffset();
    if (isPlaying) playIndex = index;
    if (t->transform() == select) return;
    framesController->setCurFrameIndex(index);
    // The group has done this already, unless the strip is hidden.
    if (select) ToggleHandler::setValueOnly(select->get<Toggle>(), false);
    select = t->transform();
    updateButtonsA_UI();
    updateButtonsB_UI(-1);
}

void FrameDocumentPanel::selectFrame(int offset) {
    content()->child(select->siblingIndex() + offset)->get<Toggle>()->setIsOn(true);
    scrollToCurrent();
}

void FrameDocumentPanel::updateSelect_UI() {
    const int frameCount = framesController->frameCount(), k = mainFrameOffset();
    int curFrameIndex = framesController->curFrameIndex();
    if (FAILED_IF(curFrameIndex >= frameCount, curFrameIndex, frameCount))
        framesController->setCurFrameIndex(curFrameIndex = frameCount - k);
    if (failedIf(curFrameIndex / k >= content()->childCount(), "curFrameIndex >= content.childCount  curFrameIndex=",
                 curFrameIndex, "  content.childCount=", content()->childCount()))
        framesController->setCurFrameIndex(curFrameIndex = (content()->childCount() - 1) * k);

    const auto t = content()->child(curFrameIndex / k)->get<Toggle>();
    if (FAILED_IF(t == null) || t->transform() == select) return;
    if (select) ToggleHandler::setValueOnly(select->get<Toggle>(), false);
    ToggleHandler::setValueOnly(t, true);
    select = t->transform();
}

void FrameDocumentPanel::updateButtonsA_UI() {
    const int position = select->siblingIndex();
    for (const char* back : {"_swich_back", "_select_back"})
        frameSwich()->find<Button>(back)->setInteractable(position > 0);
    for (const char* next : {"_swich_next", "_select_next"})
        frameSwich()->find<Button>(next)->setInteractable(position < content()->childCount() - 1);
}

void FrameDocumentPanel::updateStrip() {
    updateSelect_UI();
    updateButtonsA_UI();
    updateButtonsB_UI(-1);
}

void FrameDocumentPanel::scrollToCurrent() {
    scrolling.stop();
    scrolling = startRoutine(gotoScrollEndE());
}

Routine FrameDocumentPanel::gotoScrollEndE() {
    const auto scroll = content()->parent()->get<ScrollView>();
    const float from = scroll->horizontalNormalizedPosition();
    for (float t : TimeEquation().outCubic().play(scrollTime)) {
        // A new frame is moved to its place only after this has begun. The first step would change nothing anyway.
        if (t > 0 && hasDocument()) {
            const float to = float(framesController->curFrameIndex() + 1) / float(framesController->frameCount());
            scroll->setHorizontalNormalizedPosition(lerp(from, to, t));
        }
        co_await nextFrame();
    }
}

void FrameDocumentPanel::on_new() {
    placeAdded(framesController->createFrame(framesController->curFrameIndex() + mainFrameOffset()));
}

void FrameDocumentPanel::on_copy() {
    const int cur = framesController->curFrameIndex();
    placeAdded(framesController->copyFrame(cur, cur + mainFrameOffset()));
}

void FrameDocumentPanel::placeAdded(int added) {
    int index = added;
    addFrameToggle(index)->transform()->setSiblingIndex(added / mainFrameOffset());
    for (auto& toggle : content()->childList()) numberToggle(toggle);
    // The record holds this index already.
    framesController->setCurFrameIndex(added);
    updateStrip();
    scrollToCurrent();
}

void FrameDocumentPanel::insertFrame(int toIndex) {
    updateSelect_UI();
    if (const int fromIndex = framesController->curFrameIndex(); fromIndex != toIndex) {
        framesController->insertFrame(fromIndex, toIndex);
        followMove(toIndex);
    }
    updateStrip();
}

void FrameDocumentPanel::swichFrame(int bIndex) {
    framesController->swichFrame(framesController->curFrameIndex(), bIndex);
    followMove(bIndex);
    updateStrip();
}

void FrameDocumentPanel::followMove(int toIndex) {
    framesController->setCurFrameIndex(toIndex);
    storeRecord();
    select->setSiblingIndex(toIndex / mainFrameOffset());
    for (auto& toggle : content()->childList()) numberToggle(toggle);
    scrollToCurrent();
}

void FrameDocumentPanel::on_delete() {
    const int index = framesController->curFrameIndex();
    framesController->deleteFrame(index);
    removeFrameToggle(index);
    framesController->setCurFrameIndex(std::min(index, framesController->frameCount() - 1));
    storeRecord();
    updateSelect_UI();
    updateButtonsA_UI();
}

Routine FrameDocumentPanel::confirmDelete(std::string question, int number) {
    if (framesController->frameCount() > mainFrameOffset())
        co_await confirm(formatText(Localization::translate(question), number), "删除");
    else
        UIManager::message()->show("不能再删了!");
}

Routine FrameDocumentPanel::confirm(std::string question, std::string yes) {
    const auto box = UIManager::messageBox()->show(question, yes, "取消");
    co_await box->answered();
    co_yield atOnce(box->yes);
}

void FrameDocumentPanel::on_setting_updateUI(Ref<Toggle> t) {
    settingToggle = t;
    t->setIsOn(find("view/setting")->activeSelf());
}

void FrameDocumentPanel::on_setting(Ref<Toggle> t) { find("view/setting")->setActive(t->isOn()); }

void FrameDocumentPanel::on_closeSetting() {
    if (settingToggle) settingToggle->setIsOn(false);
    find("view/setting")->setActive(false);
}

void FrameDocumentPanel::on_buttonsBVisible_updateUI(Ref<Toggle> t) { t->setIsOn(find("view/buttonsB")->activeSelf()); }

void FrameDocumentPanel::on_buttonsBVisible(Ref<Toggle> t) { find("view/buttonsB")->setActive(t->isOn()); }

void FrameDocumentPanel::on_framesVisible_updateUI(Ref<Toggle> t) { t->setIsOn(find("view/frames")->activeSelf()); }

void FrameDocumentPanel::on_framesVisible(Ref<Toggle> t) { find("view/frames")->setActive(t->isOn()); }

void FrameDocumentPanel::describe(Class<FrameDocumentPanel>& c) {
    using Panel = FrameDocumentPanel;
    c.base<SingletonBase>();
    c.field("itemMold", &Panel::itemMold);
    c.field("showFrameScale", &Panel::showFrameScale);
    c.property("isPlaying", &Panel::isPlaying);
    c.property("playIndex", &Panel::playIndex);
    c.handler("onPanelVisible", &Panel::onPanelVisible);
    c.handler("on_new", &Panel::on_new);
    c.handler("on_copy", &Panel::on_copy);
    c.handler("on_delete", &Panel::on_delete);
    c.handler("on_swich_back", &Panel::on_swich_back);
    c.handler("on_swich_next", &Panel::on_swich_next);
    c.handler("on_select_back", &Panel::on_select_back);
    c.handler("on_select_next", &Panel::on_select_next);
    c.handler("on_setting_updateUI", &Panel::on_setting_updateUI);
    c.handler("on_setting", &Panel::on_setting);
    c.handler("on_closeSetting", &Panel::on_closeSetting);
    c.handler("on_buttonsBVisible_updateUI", &Panel::on_buttonsBVisible_updateUI);
    c.handler("on_buttonsBVisible", &Panel::on_buttonsBVisible);
    c.handler("on_framesVisible_updateUI", &Panel::on_framesVisible_updateUI);
    c.handler("on_framesVisible", &Panel::on_framesVisible);
    c.handler("on_speed", &Panel::on_speed);
    c.handler("on_play_updateUI", &Panel::on_play_updateUI);
    c.handler("on_play", &Panel::on_play);
    c.handler("on_frameSlider_begin", &Panel::on_frameSlider_begin);
    c.handler("on_frameSlider", &Panel::on_frameSlider);
    c.handler("on_frameSlider_end", &Panel::on_frameSlider_end);
    c.handler("on_export", &Panel::on_export);
}

}  // namespace mavu
