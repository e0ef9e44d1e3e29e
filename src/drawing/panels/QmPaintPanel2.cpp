/*
 * Handles entering and leaving the painting screen, clearing, undo, full screen and the white-out
 * of the reference picture. Going from 3D to the canvas captures the 3D view as the reference and
 * then fades the camera; going back only fades. While the panel is visible the canvas is active
 * and the 3D scene root is not; hiding the panel swaps them. The undo manager is reached through
 * the screen camera, so that singleton must exist first.
 */
#include "drawing/panels/QmPaintPanel2.h"

#include "drawing/browser/QmCreateFilePanel.h"
#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/QmApp.h"
#include "scene/bridge/ViewCapture.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/panels/Tables.h"
#include "ui/stock/MessageBox.h"
#include "workspace/files/QmArchivePanel2.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {

Ref<CanvasController> QmPaintPanel2::canvas() { return CanvasController::singleton(); }

Ref<ScreenCameraController> QmPaintPanel2::screenCamera() { return ScreenCameraController::singleton(); }

Ref<QmPaintUndoManager> QmPaintPanel2::undoManager() { return screenCamera()->undoManager(); }

Ref<Brushs> QmPaintPanel2::brushs() { return Brushs::singletonForce(); }

// An instance that fails to register as the singleton stops here, before it can rewire the undo
// buttons or the scale text of the shared camera.
void QmPaintPanel2::onCreate() {
    if (!registerSingleton()) return;
    const auto ui = UIManager::singletonT();
    get<Tables>()->pages = {nullptr, ui->find<UIPanel>("animation2dPaintPanel_1"),
                            ui->find<UIPanel>("multiFramePaintPanel_1")};
    get<NextTables>()->pages.assign(12, nullptr);
    undoManager()->undoButton = find<Button>("view/bottom/_undo");
    undoManager()->redoButton = find<Button>("view/bottom/_redo");
    screenCamera()->canvasScaleText = find<Text>("view_brush/subPanels/canvasScale/text");
    failedIf(!screenCamera()->canvasScaleText, "ScreenCameraController.singleton.canvasScaleText == null");
}

void QmPaintPanel2::onViewLoadComplete() {
    undoManager()->onViewLoadComplete();
    initBrushs();
    open_MFPP_APP_Toggles(false);
    initColorPicker();
}

// The member is emptied before the texture is destroyed, so it does not keep pointing at a dead
// picture.
void QmPaintPanel2::close() { mavu::destroy(std::exchange(refer, nullptr)); }

// With true, a document that is not multi-frame leaves both toggles as they are. For a 2D
// animation the first toggle is shown and switched on and the second hidden. With false the config
// is null, but `v &&` keeps it from being read.
void QmPaintPanel2::open_MFPP_APP_Toggles(bool v) {
    const auto config = v ? QmCreateFilePanel::singleton()->openingConfig : nullptr;
    if (v && !(config && config->multiFrame())) return;
    for (const auto& [path, kind] : {std::pair(AnimationPanelToggle, CanvasConfig::Type::Animation2dPaint),
                                     std::pair(MultiFramePanelToggle, CanvasConfig::Type::MultiFramePaint)}) {
        const Ref<Toggle> toggle = find<Toggle>(path);
        toggle->setActive(v && config->type == kind);
        if (toggle->activeSelf()) toggle->setIsOn(true);
    }
}

Routine QmPaintPanel2::onLoadUI() {
    canvas()->transform()->parent()->setActive(true);
    return fadeCameraE(false);
}

Routine QmPaintPanel2::fadeCameraE(bool to3D) {
    if (!to3D) {
        // The browser can clear the 3D scene while a document stays open.
        if (!QmApp::singleton()->actorId.empty()) co_await QmArchivePanel2::singleton()->auto_save();
        // Must come before the fade, while the 3D view is still there to be captured.
        co_await newRefer();
    }
    co_await screenCamera()->fadeCamera(to3D);
}

Routine QmPaintPanel2::newRefer() {
    return captureView([this](Screenshot& shot) {
        mavu::destroy(std::exchange(refer, shot.texture()));
        // The texture now belongs to this panel, which destroys it at the next capture or in
        // close(). The shot lets go of it so that there is one owner.
        shot.setTexture(nullptr);
        canvas()->setRefer(refer);
    });
}

void QmPaintPanel2::onPanelVisible(bool v) {
    canvas()->transform()->parent()->setActive(v);
    QmSceneRoot::singleton()->setActive(!v);
    if (!v) return open_MFPP_APP_Toggles(false);
    hideSubPanels();
    useShortcutBrushInfo(-1);
    // The editor comes in with this panel, whatever was hidden last time.
    find<Toggle>("view/bottom/_fullScreen")->setIsOn(false);
}

Routine QmPaintPanel2::on_back(Ref<Button> b) {
    // Started without waiting, so the camera fades while the panel goes out. The file is saved
    // only after the panel has gone.
    startRoutine(fadeCameraE(true));
    co_await Out();
    QmCreateFilePanel::singleton()->saveFile();
    // The button's place among its siblings picks the target: the first leads to the main panel,
    // any other to the file panel.
    co_await In(b->transform()->siblingIndex() == 0 ? QmMainPanel::singletonPanel()
                                                    : QmCreateFilePanel::singletonPanel());
}

Routine QmPaintPanel2::on_clear() {
    const auto box = UIManager::messageBox()->show("确定清空画纸吗!", "清空", "取消");
    co_await box->answered();
    if (!box->no()) on_clearNow();
}

void QmPaintPanel2::on_clearNow() {
    // An open stroke is ended first, so that the undo picture is not taken in the middle of it.
    screenCamera()->finishStroke();
    undoManager()->addUndo(canvas()->canvasTexture());
    canvas()->clearCanvas();
    undoManager()->addRedo(canvas()->canvasTexture());
}

void QmPaintPanel2::doUndo() { undoManager()->undo(); }

void QmPaintPanel2::doRedo() { undoManager()->redo(); }

void QmPaintPanel2::on_fullScreen(Ref<Toggle> t) { fullScreen(t->isOn()); }

void QmPaintPanel2::fullScreen(bool v) {
    find("view/left")->setActive(!v);
    showEditorView(!v);
}

void QmPaintPanel2::showEditorView(bool v) {
    if (const auto editor = UIManager::singleton()->getCurPanel(1)) editor->view()->setActive(v);
}

// Switching on remembers the current white-out and sets 1; switching off brings the old value
// back, so 0.3 goes to 1 and returns to 0.3. If it was already 0.99 or more, going back would
// change nothing visible, so 0.8 is used instead.
void QmPaintPanel2::on_bgWhite(Ref<Toggle> t) {
    whitedOut = t->isOn();
    if (whitedOut)
        _saveReferWhite = canvas()->referWhite();
    else if (_saveReferWhite >= 0.99f)
        _saveReferWhite = 0.8f;
    canvas()->setReferWhite(whitedOut ? 1 : _saveReferWhite);
}

/// The release of a long press flips the toggle unheard.
void QmPaintPanel2::on_bgWhite_updateUI(Ref<Toggle> t) { t->setIsOn(whitedOut); }

// A rotated view is only straightened, and zoom waits for another press. After that the press
// switches between the home size and the last transform. Only the size is compared, and exactly: a
// view that was merely moved counts as home, while the slightest zoom does not.
Routine QmPaintPanel2::on_LongPressed_bgWhite() {
    const Ref<ScreenCameraController> camera = screenCamera();
    if (camera->transform()->localRotation() != Quaternion::identity) return camera->fadeCameraRotation();
    const bool isHome = camera->_camera()->orthographicSize() == canvas()->drawCamera()->orthographicSize();
    if (isHome) camera->resetLastTransform();
    return camera->fadeCamera(!isHome);
}

// Handlers are registered by name. Those for brushes, colour, sheets and transforms are added by
// the describe functions called at the end, so a new handler belongs in the list of its own group.
void QmPaintPanel2::describe(Class<QmPaintPanel2>& c) {
    c.base<TBasePanelSingleton>();
    c.property("refer", &QmPaintPanel2::refer);
    c.handler("onViewLoadComplete", &QmPaintPanel2::onViewLoadComplete);
    c.handler("onPanelVisible", &QmPaintPanel2::onPanelVisible);
    c.handler("on_back", &QmPaintPanel2::on_back);
    c.handler("on_clear", &QmPaintPanel2::on_clear);
    c.handler("on_clearNow", &QmPaintPanel2::on_clearNow);
    c.handler("doUndo", &QmPaintPanel2::doUndo);
    c.handler("doRedo", &QmPaintPanel2::doRedo);
    c.handler("on_fullScreen", &QmPaintPanel2::on_fullScreen);
    c.handler("on_bgWhite", &QmPaintPanel2::on_bgWhite);
    c.handler("on_bgWhite_updateUI", &QmPaintPanel2::on_bgWhite_updateUI);
    c.handler("on_LongPressed_bgWhite", &QmPaintPanel2::on_LongPressed_bgWhite);
    describeBrushes(c);
    describeBrushSettings(c);
    describeColor(c);
    describeSheets(c);
    describeTransform(c);
}

}  // namespace mavu
