/*
 * Edits an animation whose frames are stored 3D scenes, each with a picture. A step away from a
 * frame goes through leave, which saves the scene first and drops the step if that fails. Choosing
 * a frame leads through restore and loadE to load, which puts the ticked groups of its scene back.
 * Much of this runs as routines, and the handles savingFrame, leaving, restoring and fetching keep
 * two of the same kind from overlapping. Live playback loads scene after scene without saving. The
 * small second panel lifts this one's strip or narrows it while it is visible.
 */
#include "drawing/panels/QmAnimation3dPaintPanel.h"

#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/LayoutGroupBase.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/AutoDelectObject.h"
#include "scene/archive/QmArchive.h"
#include "scene/bridge/QmApp.h"
#include "scene/camera/QmCameraArchive.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/stock/Message.h"
#include "ui/stock/MiniLoading.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

/// The camera's first slot is the user's own view; the second is the one that films.
constexpr int freeSlot = 0, filmingSlot = 1;
constexpr float pageGap = 8;

int cameraSlot() { return QmCamera::singleton()->curCameraDataIndex; }

// An empty text stands for success and shows nothing.
void showError(const std::string& error) {
    if (!error.empty()) UIManager::message()->show(QmArchive::translated(error));
}

}  // namespace

void QmAnimation3dPaintPanel::onCreate() {
    if (!registerSingleton()) return;
    animation3dController = get<Animation3dController>();
    FAILED_IF(animation3dController == null);
    // Both members refer to the same controller: the base class works through one, and this class
    // needs the other for its 3D calls.
    framesController = animation3dController;
    // One flag for each group; those added here start as false, so their groups are not restored
    // until they are ticked.
    readEnables.resize(GroupCount);
    // Remembered so that up can give the strip its full width back after stepAside has narrowed
    // it.
    rightOffset = strip()->offsetMax().x;
}

void QmAnimation3dPaintPanel::onAppQuit() {
    saveAtOnce();
    QmTBaseMultiFramePanel::onAppQuit();
}

Routine QmAnimation3dPaintPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    if (failedIf(!c || c->type != CanvasConfig::Type::Animation3dPaint,
                 "config == null || config.type != CanvasConfig.Type.Animation3dPaint"))
        co_return;
    // The strip may still be lifted or narrowed from before.
    down();
    co_await FrameDocumentPanel::openFile(c, openHandle);
}

Routine QmAnimation3dPaintPanel::firstFrameE() {
    const Routine add = animation3dController->addFrameE(0);
    co_await add;
    raiseIfFailed(add);
}

// Waits for a save that is under way, then tries once more if the pose is still unsaved. The
// result is true when nothing is left to save.
Routine QmAnimation3dPaintPanel::finishSavingE() {
    if (savingFrame.running()) co_await savingFrame;
    if (poseUnsaved) co_await saveE();
    co_yield atOnce(!poseUnsaved);
}

void QmAnimation3dPaintPanel::closeFile() {
    FrameDocumentPanel::closeFile();
    stopAllRoutines();
    // The mark belongs to the frame that was open and must not carry over to the next document.
    poseUnsaved = false;
}

// Steps that read, move or replace a frame wait for this first, since a save may still be working
// on its picture.
Wait QmAnimation3dPaintPanel::pictureTaken() const {
    return until([this] { return !animation3dController->saving(); });
}

void QmAnimation3dPaintPanel::on_save() {
    if (!savingFrame.running()) savingFrame = startRoutine(saveE());
}

Routine QmAnimation3dPaintPanel::saveE() {
    // A tap meanwhile could leave the frame, or change the pose, before both are written.
    const TouchInputDisable noPress;
    // Done before the save, and only in the filming slot, so the user's own view from the free
    // slot is not taken over.
    if (cameraSlot() == filmingSlot) QmCamera::singleton()->camera2Data();
    const Routine save = animation3dController->saveE(framesController->curFrameIndex());
    co_await save;
    // Also clears the mark when the save succeeds. The result below tells leaveE whether it may go
    // on.
    poseUnsaved = save.failed();
    // So that a step to another frame does not take the unsaved pose away.
    if (poseUnsaved) UIManager::message()->show("这一帧没能保存!");
    co_yield atOnce(!poseUnsaved);
}

void QmAnimation3dPaintPanel::leave(std::function<void()> step) {
    // A step requested while another is still waiting for its save is dropped, not queued.
    if (!leaving.running()) leaving = startRoutine(leaveE(std::move(step)));
}

Routine QmAnimation3dPaintPanel::leaveE(std::function<void()> step) {
    // While playing or restoring, the scene is that of another frame.
    if (!isPlaying && !restoring.running()) {
        // Joins a save that is already running instead of starting a second one for the same
        // frame.
        if (!savingFrame.running()) savingFrame = startRoutine(saveE());
        const Value saved = co_await savingFrame;
        // A failed save gives no true value, so the step is not taken and the user stays on the
        // frame with the pose.
        if (!saved.valueOr(false)) co_return;
    }
    step();
}

void QmAnimation3dPaintPanel::selectFrame(int offset) {
    leave([this, offset] {
        // The position is worked out inside the step, after the save, from whatever is selected by
        // then. At the first frame an offset of -1 gives -1 and does nothing.
        const int position = select->siblingIndex() + offset;
        if (position >= 0 && position < content()->childCount()) FrameDocumentPanel::selectFrame(offset);
    });
}

void QmAnimation3dPaintPanel::updateButtonsA_UI() {
    const int position = select->siblingIndex();
    // With three frames, the back button is off at position 0 and the next button at position 2.
    frameSwich()->find<Button>("_swich_back")->setInteractable(position > 0);
    frameSwich()->find<Button>("_swich_next")->setInteractable(position < content()->childCount() - 1);
}

void QmAnimation3dPaintPanel::onFrameSelect2(Ref<Toggle> t) {
    leave([t] {
        // The toggle is checked because the save may have taken a while since the press.
        if (t) t->setIsOn(true);
    });
}

void QmAnimation3dPaintPanel::onFrameSelect(Ref<Toggle> t) {
    // Must run before the base call, which can change `select`: the comparison needs the frame
    // being left, whose unsaved mark ends with it.
    if (t->isOn() && t->transform() != select) poseUnsaved = false;
    FrameDocumentPanel::onFrameSelect(t);
    if (!isPlaying && t->isOn() && t->enabled()) restoreChosen();
}

void QmAnimation3dPaintPanel::restoreChosen() {
    // With no group ticked the scene stays as it is. An empty list given to restore would still
    // start a load.
    if (std::count(readEnables.begin(), readEnables.end(), true) > 0) restore(readEnables);
}

void QmAnimation3dPaintPanel::restore(std::vector<bool> enables) {
    // A newer choice replaces one still waiting, so the scenes of frames passed over quickly are
    // not all loaded.
    restoring.stop();
    restoring = startRoutine(loadE(std::move(enables)));
}

Routine QmAnimation3dPaintPanel::loadE(std::vector<bool> enables) {
    co_await pictureTaken();
    // The index is read after the wait, so the frame that is current by then is loaded.
    load(framesController->curFrameIndex(), enables);
}

void QmAnimation3dPaintPanel::load(int index, const std::vector<bool>& enables) {
    std::string error;
    {
        // Both switches are for this one load, which may not get as far as using them.
        const ScopeExit reset([] {
            QmArchive::enables->clear();
            QmCameraArchive::setDate2CameraEnable(true);
        });
        *QmArchive::enables = enables;
        // During playback the stored camera applies unless the user looks through the free slot.
        // Otherwise it needs both the ticked camera group and the filming slot, so the user's own
        // view is not moved.
        QmCameraArchive::setDate2CameraEnable(isPlaying ? cameraSlot() != freeSlot
                                                        : readEnables[CameraGroup] && cameraSlot() == filmingSlot);
        error = animation3dController->load(index);
    }
    // Without a scene file the list of packages is left over from an earlier save.
    const bool lacksPackages = !error.empty() && !QmArchive::dependencies().empty() &&
                               Files::exists(config()->getFramePath(index, Animation3dController::JsonFileType));
    // Missing packages lead to a question instead of an error text. While an earlier question or
    // download is running, further loads that lack packages stay silent, so playback does not pile
    // up dialogs.
    if (!lacksPackages)
        showError(error);
    else if (!fetching.running())
        fetching = startRoutine(loadDependencies(index));
    QmSceneRoot::singleton()->updateAllHelpers();
    UIManager::singleton()->updateCurUIPanel();
}

Routine QmAnimation3dPaintPanel::loadDependencies(int index) {
    // A copy, because another load during the waits below could change the shared list.
    const std::vector<QmArchive::DependencieInfo> missing = QmArchive::dependencies();
    std::string question = Localization::translate("此存档需要加载") + "\\n";
    for (auto& package : missing) question += "[" + Localization::translate(package.actorName) + "]";
    if (!(co_await confirm(question, "确定")).valueOr(false)) co_return;

    for (auto& package : missing) {
        MiniLoading::Using loading(
            formatText(Localization::translate("正在加载[{0}]资源..."), Localization::translate(package.actorName)),
            true);
        // Packages are fetched one after another, each with its own progress display. The callback
        // refers to `loading`, which lives until this wait is over.
        co_await QmApp::singleton()->loadAssetBundleE(package.moId(), [&](float v) { loading.setProgress(v); });
    }
    // Calls the controller directly, so if the scene still cannot be loaded the error is shown and
    // the question is not asked again.
    showError(animation3dController->load(index));
}

Ref<Toggle> QmAnimation3dPaintPanel::addFrameToggle(int& index) {
    const Ref<Toggle> item = FrameDocumentPanel::addFrameToggle(index);
    NodusEx::destroyGO(item->find("text/button"));
    return item;
}

Routine QmAnimation3dPaintPanel::insertFrameE(int toIndex) {
    // A press meanwhile could make another frame the current one, and that would be moved instead.
    const TouchInputDisable noPress;
    updateStrip();
    // The move has to wait, because a save still under way was started for the frame's present
    // index.
    co_await pictureTaken();
    FrameDocumentPanel::insertFrame(toIndex);
}

Routine QmAnimation3dPaintPanel::on_newE() {
    // A press meanwhile could make another frame the current one.
    const TouchInputDisable noPress;
    co_await pictureTaken();
    // The new frame goes right behind the current one: with 2 current, it is added at 3.
    const Routine add = animation3dController->addFrameE(framesController->curFrameIndex() + 1);
    const Value added = co_await add;
    // Comes before the result is used, so a failure is raised and the fallback of 0 is not taken
    // for a real index.
    raiseIfFailed(add);
    placeAdded(added.valueOr(0));
}

Routine QmAnimation3dPaintPanel::on_copyE() {
    const TouchInputDisable noPress;
    // Else the copy would have the picture of before the last save.
    co_await pictureTaken();
    const std::string fromPath =
        config()->getFramePath(framesController->curFrameIndex(), Animation3dController::JsonFileType);
    // A frame without a scene file is not copied; the condition reports the path instead.
    if (!failedIf(!Files::exists(fromPath), "File.Exists(fromPath) == false  fromPath=", fromPath))
        FrameDocumentPanel::on_copy();
}

Routine QmAnimation3dPaintPanel::on_delete() {
    if (!(co_await confirmDelete("确定删除第「{0}」帧吗?", framesController->curFrameIndex() + 1)).valueOr(false))
        co_return;
    FrameDocumentPanel::on_delete();
    updateButtonsB_UI(-1);
}

// Without the toggle, playback shows pictures and not scenes.
bool QmAnimation3dPaintPanel::show3d() const { return show3dToggle && show3dToggle->isOn(); }

void QmAnimation3dPaintPanel::setPlaysLive(bool live) {
    playsLive = live;
    QmMainPanel::singleton()->setCtrlButtonsVisible(!live);
    // In the filming slot the played scenes move the camera, so touches are switched off there. In
    // the free slot the user can go on looking around.
    QmCamera::singleton()->multiTouchInput()->setEnabled(!live || cameraSlot() == freeSlot);
    // It would put the scene that is passing by into the current frame.
    frameSwich()->find<Button>("tools/_save")->setInteractable(!live);
}

void QmAnimation3dPaintPanel::showFrameBegin(int index) {
    // Recorded for both kinds of playback, before anything can move the selection; showFrameEnd
    // compares against it.
    selectBeforePlaying = select;
    if (!show3d()) return FrameDocumentPanel::showFrameBegin(index);
    isPlaying = true;
    // The choice is made once, here. showFrame and showFrameEnd go by playsLive, so turning the
    // toggle during playback takes effect at the next start.
    setPlaysLive(true);
}

void QmAnimation3dPaintPanel::showFrame(int index) {
    if (!playsLive) return FrameDocumentPanel::showFrame(index);
    // A scene that comes up during a save is skipped, not waited for, so playback keeps its pace.
    // The buttons move on all the same.
    if (!animation3dController->saving()) load(index);
    updateButtonsB_UI(index);
}

void QmAnimation3dPaintPanel::showFrameEnd(int index) {
    if (!playsLive) {
        FrameDocumentPanel::showFrameEnd(index);
        // Else the next step would save the scene of the frame that was left into the one that was chosen.
        if (select != selectBeforePlaying) restoreChosen();
        return;
    }
    setPlaysLive(false);
    // A negative index names no frame to stay on, so the current frame's scene is loaded again in
    // place of the last one played.
    if (index < 0) restore({});
    FrameDocumentPanel::showFrameEnd(index);
}

Routine QmAnimation3dPaintPanel::newIcon() { co_yield atOnce(composeIcon(Color::clear)); }

Routine QmAnimation3dPaintPanel::exportImage(MediaType type) {
    // Otherwise the file could get the picture from before the last save.
    co_await pictureTaken();
    const Ref<RenderTexture> frame = animation3dController->curFrame();
    if (!frame) co_return;
    const std::string path = QmExportPanel::getScreenshotPath(config()->name, extensionOf(type));
    const auto picture = make<Texture2D>(frame->read());
    // Destroys the temporary texture when the routine ends, also if saving the picture throws.
    const AutoDelectObject scope(picture);
    savePicture(picture, path, type);
    co_await nextFrame();
    co_yield atOnce(ExportDate{path, config()->iconPath(), path});
}

Routine QmAnimation3dPaintPanel::exportGif() {
    const MiniLoading::Using loading("正在导出Gif...", true);
    co_await pictureTaken();
    // What is clear in a frame shows the view's colour, as it does on the screen and in a JPEG.
    const Color32 under = Rendering::underlay().bytes();
    // The pictures are fetched one at a time while writing. The colour was read once beforehand,
    // so all of them lie on the same ground even if the view's colour changes meanwhile.
    const Routine write = FrameDocumentPanel::exportGif(config(), animation3dController->frameCount(),
                                                        [controller = animation3dController, under](int index) {
                                                            Bitmap picture = controller->picture(index);
                                                            picture.layOver(under.r, under.g, under.b);
                                                            return picture;
                                                        });
    co_await write;
    raiseIfFailed(write);
}

void QmAnimation3dPaintPanel::up(float upPositionY) {
    // Gives back the full width first, which undoes an earlier stepAside. The position is then
    // upOffset plus the given height, so 0 is the place of rest.
    strip()->setOffsets(strip()->offsetMin(), {rightOffset, strip()->offsetMax().y});
    strip()->setAnchoredPosition({strip()->anchoredPosition().x, upOffset + upPositionY});
}

void QmAnimation3dPaintPanel::down() { up(0); }

bool QmAnimation3dPaintPanel::stepAside(float distance) {
    // The width that would remain for the strip: a panel 1000 wide, a distance of 300 and a left
    // offset of 20 leave 680. If the buttons prefer 700, the answer is false and nothing has been
    // moved.
    const float room = get<RectTransform>()->size().x - distance - strip()->offsetMin().x;
    if (room < frameSwich()->get<LayoutGroupBase>()->layoutSizes(0).preferred) return false;
    // Lowers the strip and resets its right edge, so it has to come before the new edge is set.
    down();
    strip()->setOffsets(strip()->offsetMin(), {-distance, strip()->offsetMax().y});
    return true;
}

// The flag is found by the toggle's place among its siblings, so the order of the toggles has to
// match the order of the groups. A toggle beyond the last flag makes `at` throw.
void QmAnimation3dPaintPanel::on_readEnable_updateUI(Ref<Toggle> t) {
    t->setIsOn(readEnables.at(t->transform()->siblingIndex()));
}

void QmAnimation3dPaintPanel::on_readEnable(Ref<Toggle> t) {
    readEnables.at(t->transform()->siblingIndex()) = t->isOn();
}

// Here the group is fixed by the handler's name, so these toggles may stand anywhere. They share
// their flags with on_readEnable.
template <QmAnimation3dPaintPanel::Group group>
void QmAnimation3dPaintPanel::showFlag(Ref<Toggle> t) {
    t->setIsOn(readEnables[group]);
}

template <QmAnimation3dPaintPanel::Group group>
void QmAnimation3dPaintPanel::setFlag(Ref<Toggle> t) {
    readEnables[group] = t->isOn();
}

void QmAnimation3dPaintPanel::describe(Class<QmAnimation3dPaintPanel>& c) {
    using Panel = QmAnimation3dPaintPanel;
    c.base<QmTBaseMultiFramePanel>();
    c.field("readEnables", &Panel::readEnables);
    c.field("upOffset", &Panel::upOffset);
    c.handler("onFrameSelect2", &Panel::onFrameSelect2);
    // The plain names lead to the routines, so a press on new or copy waits for a pending picture
    // first.
    c.handler("on_new", &Panel::on_newE);
    c.handler("on_copy", &Panel::on_copyE);
    c.handler("on_delete", &Panel::on_delete);
    c.handler("on_save", &Panel::on_save);
    c.handler("on_show3d_updateUI", &Panel::on_show3d_updateUI);
    c.handler("on_show3d", &Panel::on_show3d);
    c.handler("on_readEnable_updateUI", &Panel::on_readEnable_updateUI);
    c.handler("on_readEnable", &Panel::on_readEnable);
    c.handler("on_readCameraEnable_updateUI", &Panel::showFlag<CameraGroup>);
    c.handler("on_readCameraEnable", &Panel::setFlag<CameraGroup>);
    c.handler("on_readSkyEnable_updateUI", &Panel::showFlag<SkyGroup>);
    c.handler("on_readSkyEnable", &Panel::setFlag<SkyGroup>);
    c.handler("on_readSelectEnable_updateUI", &Panel::showFlag<SelectGroup>);
    c.handler("on_readSelectEnable", &Panel::setFlag<SelectGroup>);
}

void Qm_UP_Animation3dPaintPanel::onPanelVisible(bool v) {
    const auto editor = QmAnimation3dPaintPanel::singleton();
    // The page can appear while no document is being edited, and then there is no strip to move.
    if (!editor || !editor->config()) return;
    if (!v) return editor->down();
    // On a wide screen there is room beside the page, and lifted the strip would lie across the figure's head.
    const auto view = find<RectTransform>("view");
    // An anchor of 1 means that the view hangs on the right edge, where its left offset is
    // negative: -300 gives a distance of 308, gap included. If the strip does not fit beside it,
    // the code goes on to lift it.
    if (view->anchorMin().x == 1 && editor->stepAside(pageGap - view->offsetMin().x)) return;
    // A negative anchoredPositionY stands for the view's own height; 0 or more is used as given.
    editor->up(anchoredPositionY >= 0 ? anchoredPositionY : view->size().y);
}

void Qm_UP_Animation3dPaintPanel::describe(Class<Qm_UP_Animation3dPaintPanel>& c) {
    c.field("anchoredPositionY", &Qm_UP_Animation3dPaintPanel::anchoredPositionY);
    c.handler("onPanelVisible", &Qm_UP_Animation3dPaintPanel::onPanelVisible);
}

}  // namespace mavu
