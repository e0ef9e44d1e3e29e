/*
 * Switches the camera between numbered lenses and keeps one slider fitted to the angles that the
 * chosen lens allows. The choice itself is stored in the rig's current camera data, so the
 * controls are refreshed from there. Opening the panel locks selection and the manipulation
 * buttons; closing it unlocks them, unless the camera's projecter is enabled, in which case
 * quitCamera does so.
 */
#include "workspace/panels/QmCameraPanel.h"

#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"

namespace mavu {
namespace {

// The buttons and the selection are switched together, so that neither is left usable without the
// other.
void allowManipulation(bool allowed) {
    QmMainPanel::singleton()->setCtrlButtonsVisible(allowed);
    QmSceneRoot::singleton()->setSelectEnable(allowed);
}

}  // namespace

void QmCameraPanel::onViewLoadComplete() {
    // Lens 0 is the first toggle, and the one that quitCamera and onActorQuit go back to.
    ToggleHandler::setValueOnly(find("view/CPs")->child(0)->get<Toggle>(), true);
}

void QmCameraPanel::onPanelVisible(bool v) {
    if (v) {
        QmMainPanel::singleton()->setCtrlButtonsVisible(false);
        const auto root = QmSceneRoot::singleton();
        // The selection is emptied before it is disabled, or an object could stay selected while
        // the panel is open.
        root->setSelectSubCtrl(nullptr);
        root->setSelectObject(nullptr);
        root->setSelectEnable(false);
    } else if (QmCamera::singleton()->cameraProjecter()->enabled()) {
        // Manipulation stays locked here, and the message tells the user to leave the special lens
        // first.
        UIManager::message()->show("部分功能需要退出特殊镜头才能正常使用!");
    } else {
        allowManipulation(true);
    }
}

void QmCameraPanel::on_CP(int index) {
    // The index comes from a toggle's place among its siblings, so a toggle beyond the last lens
    // is turned away here.
    if (FAILED_IF(index < 0 || index >= QmCamera::lensCount, index)) return;
    const auto rig = QmCamera::singleton();
    // Stored first, because fitSlider and setFov work on the current lens.
    rig->curCameraData().fovIndex = index;
    fitSlider();
    rig->setFov();

    const ScreenOrientation held = Screen::orientation();
    const bool wide = held == ScreenOrientation::LandscapeLeft || held == ScreenOrientation::LandscapeRight;
    // The lens is applied in any orientation; an upright screen only brings a request to turn the
    // device.
    if (rig->curCPFOV().landscape && !wide) UIManager::message()->show("请横屏观看!");
    QmMainPanel::singleton()->showQuitCPCameraButton();
}

void QmCameraPanel::on_CP(Ref<Toggle> t) {
    // The toggle that is switched off reports too, and must not choose its own lens.
    if (t->isOn()) on_CP(t->transform()->siblingIndex());
}

void QmCameraPanel::on_CP_updateUI(Ref<Toggle> t) {
    const bool chosen = t->transform()->siblingIndex() == QmCamera::singleton()->curCameraData().fovIndex;
    t->setIsOn(chosen);
    if (chosen) fitSlider();
}

void QmCameraPanel::quitCamera() {
    on_CP(0);
    allowManipulation(true);
    if (visible()) updateUI();
}

Ref<Slider> QmCameraPanel::slider() const { return find<Slider>("view/fov/_fov"); }

void QmCameraPanel::fitSlider() {
    // A lens can be set while there is no slider to be found, as when an actor quits; the camera
    // is still updated then.
    if (!slider()) return;
    const auto rig = QmCamera::singleton();
    const QmCamera::CPFOV& lens = rig->curCPFOV();
    slider()->setInteractable(!lens.lockFov);
    // The range comes before the value, so that the angle is not held to the previous lens's
    // limits.
    SliderHandler::setMinMaxValueOnly(slider(), lens.minFov, lens.maxFov);
    SliderHandler::setValueOnly(slider(), rig->curFov());
    // Without a range the slider reads 0, which is not the lens's angle.
    find("view/fov/value")->setActive(lens.maxFov > 0);
}

void QmCameraPanel::on_fov(Ref<Slider> s) { QmCamera::singleton()->setCurFov(s->value()); }

void QmCameraPanel::on_fov_updateUI(Ref<Slider> s) { s->setValue(QmCamera::singleton()->curFov()); }

// Writes only the slider; the camera's angle is set in on_fov.
void QmCameraPanel::doReset() { slider()->setValue(QmCamera::singleton()->curCPFOV().defaultFov); }

void QmCameraPanel::describe(Class<QmCameraPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.handler("onViewLoadComplete", &QmCameraPanel::onViewLoadComplete);
    c.handler("onCreateActorComplete", &QmCameraPanel::onCreateActorComplete);
    c.handler("onActorQuit", &QmCameraPanel::onActorQuit);
    c.handler("onPanelVisible", &QmCameraPanel::onPanelVisible);
    c.handler("on_CP", static_cast<void (QmCameraPanel::*)(Ref<Toggle>)>(&QmCameraPanel::on_CP));
    c.handler("on_CP_updateUI", &QmCameraPanel::on_CP_updateUI);
    c.handler("on_fov", &QmCameraPanel::on_fov);
    c.handler("on_fov_updateUI", &QmCameraPanel::on_fov_updateUI);
}

}  // namespace mavu
