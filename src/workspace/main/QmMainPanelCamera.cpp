/*
 * Turns the view controls of the main screen into changes of the shared QmCamera: drag mode,
 * viewing direction, bloom, camera slot, safe frame and one remembered view. The camera holds the
 * state, and the _updateUI methods copy it back to the controls. A change of slot or a restored
 * view can bring a special lens, so both end by matching the quit button, the gizmo buttons and
 * selection to it.
 */
#include "workspace/main/QmMainPanel.h"
#include "workspace/panels/QmCameraPanel.h"

#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Bloom.h"
#include "engine/render/effects/LensProjection.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/archive/QmArchive.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmCameraC.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/stock/Message.h"

namespace mavu {
namespace {

// The call for switching off is ignored, so the toggle being left cannot overwrite the mode that
// the newly chosen one sets, whichever handler runs first.
void dragWith(const Ref<Toggle>& t, QmCamera::InputType type) {
    if (t->isOn()) QmCamera::singleton()->inputType = type;
}

/// The camera's record keeps its background picture beside the current archive. Within this scope that is a scratch
/// file, so that remembering a view touches no stored archive.
auto scratchArchive() {
    // The caller must keep the returned guard in a named variable, because a discarded one would
    // put the old path back before the record is used.
    auto before = std::exchange(*QmArchive::curPath, Path::combine(Paths::cache(), "savedView.json"));
    return ScopeExit([before] { *QmArchive::curPath = before; });
}

}  // namespace

void QmMainPanel::on_cameraRotation(Ref<Toggle> t) { dragWith(t, QmCamera::InputType::CameraRotation); }

void QmMainPanel::on_cameraMove(Ref<Toggle> t) { dragWith(t, QmCamera::InputType::CameraMove); }

void QmMainPanel::on_cameraZoom(Ref<Toggle> t) { dragWith(t, QmCamera::InputType::CameraZoom); }

void QmMainPanel::on_cameraRotationZ(Ref<Toggle> t) { dragWith(t, QmCamera::InputType::CameraRotationZ); }

void QmMainPanel::on_cameraLookAt() { QmCamera::singleton()->lookAt.doLookAt(); }

// The argument is the direction of sight and not the camera's side: on_top passes down, and
// on_left passes right.
void QmMainPanel::lookAlong(Vector3 direction) {
    on_cameraLookAt();
    QmCamera::singleton()->lookAt.doDir(direction);
}

void QmMainPanel::on_quitCamera() { QmCameraPanel::singleton()->quitCamera(); }

void QmMainPanel::showQuitCPCameraButton() {
    const bool specialLens = QmCamera::singleton()->cameraProjecter()->enabled();
    show("bottom/_quitCamera", specialLens);
    setCtrlButtonsVisible(!specialLens);
    QmSceneRoot::singleton()->setSelectEnable(!specialLens);
}

// The quit button's visibility serves as the memory of the last lens state, so the buttons and
// selection are touched only when that state has changed.
void QmMainPanel::followLens() {
    if (view()->find("bottom/_quitCamera")->activeSelf() != QmCamera::singleton()->cameraProjecter()->enabled())
        showQuitCPCameraButton();
}

void QmMainPanel::on_fps_updateUI(Ref<Toggle> t) { t->setIsOn(QmCamera::singleton()->fps); }

void QmMainPanel::on_fps(Ref<Toggle> t) {
    QmCamera::singleton()->fps = t->isOn();
    if (!t->isOn()) QmCamera::singleton()->resetTargetPosition();
}

void QmMainPanel::on_bloom_updateUI(Ref<Toggle> t) { t->setIsOn(QmCamera::singleton()->bloom()); }

// The screenshot camera gets the same setting, so that pictures match the view. A camera without
// the effect is skipped.
void QmMainPanel::on_bloom(Ref<Toggle> t) {
    for (auto bloom :
         {QmCamera::singleton()->mainCamera()->get<Bloom>(), QmScreenshotCamera::singleton()->find<Bloom>("camera")})
        if (bloom) bloom->setEnabled(t->isOn());
}

void QmMainPanel::on_cameraABC_updateUI(Ref<Button> b) {
    // cameraC is tested first, because A and C both have index 0.
    const std::string_view slot = cameraC ? "C" : QmCamera::singleton()->curCameraDataIndex != 0 ? "B" : "A";
    for (std::string_view letter : {"A", "B", "C"}) b->find(letter)->setActive(letter == slot);
}

void QmMainPanel::on_cameraABC(Ref<Button> b) {
    auto camera = QmCamera::singleton();
    // A reference, so the steps below write straight into the camera.
    int& slot = camera->curCameraDataIndex;
    // From A the index goes from 0 to 1, which is B. From B it reaches 2, so cameraC turns on and
    // the index returns to 0. From C it is not raised, stays 0, and cameraC turns off, which is A
    // again.
    if (!cameraC) ++slot;
    cameraC = slot > 1;
    if (cameraC) slot = 0;

    on_cameraABC_updateUI(b);
    QmCameraC::singleton()->SetEnable(cameraC);
    // Slot and cameraC must be settled before this call and the refreshes after it, which show the
    // state of the new slot.
    camera->date2Camera();
    if (auto panel = QmCameraPanel::singleton(); panel->view()) panel->updateUI();
    showQuitCPCameraButton();
    updateSafeframeToggles();
}

void QmMainPanel::updateSafeframeToggles() {
    // One turned on by code would turn off the one that was on, whose handler would take the frame away.
    for (auto& frame : view()->find("right/content/line")->childList()) {
        // Children 0 to 4 of the row are not frame toggles.
        if (frame->siblingIndex() < SafeframeToggleStartIndex) continue;
        auto t = frame->get<Toggle>();
        t->setEnabled(false);
        on_safeframe_updateUI(t);
        t->setEnabled(true);
    }
}

void QmMainPanel::on_savePos(Ref<Button> b) {
    auto record = QmCamera::singleton()->get<QmNodeArchive>();
    if (!record) return;
    auto scope = scratchArchive();
    cameraJson = record->saveJson();
    // Enabled directly, since nothing here runs on_readPos_updateUI. The view lives only in
    // cameraJson, and each save replaces the last.
    b->transform()->parent()->find<Button>("_readPos")->setInteractable(true);
    UIManager::message()->show("已保存当前摄像机角度");
}

void QmMainPanel::on_readPos_updateUI(Ref<Button> b) { b->setInteractable(!cameraJson.empty()); }

void QmMainPanel::on_readPos() {
    auto record = QmCamera::singleton()->get<QmNodeArchive>();
    if (!record || cameraJson.empty()) return;
    auto scope = scratchArchive();
    record->loadJson(cameraJson);
    followLens();
    updateUI();
}

void QmMainPanel::on_safeframe_updateUI(Ref<Toggle> t) {
    // Child 5 stands for frame 0 and child 7 for frame 2. With no frame the index is -1, which
    // matches none of these toggles.
    t->setIsOn(t->transform()->siblingIndex() - SafeframeToggleStartIndex == QmCamera::singleton()->safeFrameIndex);
}

void QmMainPanel::on_safeframe(Ref<Toggle> t) {
    const int index = t->transform()->siblingIndex() - SafeframeToggleStartIndex;
    // Without a painting the canvas frame only brings a message, and the current frame stays.
    // Switching that toggle off still passes to the other branch, which removes the frame with -1.
    if (index == 0 && t->isOn() && !QmZk2m::singleton()->hasPainting)
        UIManager::message()->show("该功能需新建2D画布才可使用", 2);
    else
        QmCamera::singleton()->setSafeFrame(t->isOn() ? index : -1, -1);
}

}  // namespace mavu
