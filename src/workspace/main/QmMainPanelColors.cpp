#include "workspace/main/QmMainPanel.h"

#include "engine/render/Material.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"

namespace mavu {
namespace {

/// Something whose colour the colour panel edits.
struct ColorSubject {
    std::string undoTag;
    std::function<Color()> get;
    std::function<void(Color)> set;
    std::function<void()> reset;
    /// Gives what brings the present state back. Without it, the colour is all the state.
    std::function<std::function<void()>()> capture;
    std::string alphaLabel;
    float alphaMax = 0;  ///< 0 for a colour without alpha.
    std::string helpPage;
    bool lightSettings = false;
};

void edit(const ColorSubject& subject, const Ref<QmUndoManager>& history) {
    auto restorer = [subject]() -> std::function<void()> {
        auto restore = subject.capture ? subject.capture() : [set = subject.set, color = subject.get()] { set(color); };
        return [restore] {
            restore();
            // WIRE(lights): QmColorPanel::singleton()->updateUI().
        };
    };
    [[maybe_unused]] auto beginColor = [=, tag = subject.undoTag](Color) { history->addUndo(tag, restorer()); };
    [[maybe_unused]] auto endColor = [=, tag = subject.undoTag](Color) { history->addRedo(tag, restorer()); };
    // WIRE(lights): hand QmColorPanel get, set, beginColor, endColor, reset, alphaLabel, alphaMax, lightSettings, and
    // its QmOnHelp the helpPage.
}

void stopEditing() {
    // WIRE(lights): QmColorPanel::singleton()->clear().
}

/// The time-of-day sky drives the lights itself.
bool refusedBySky(const Ref<Toggle>& t) {
    const bool refused = t->isOn() && QmSky::singleton()->skyEnabled();
    if (refused) UIManager::message()->show("光源不可用, 请先关闭 [ 动态天空 ]");
    return refused;
}

}  // namespace

// WIRE(lights): pass QmSceneRoot's lightA(), lightB() and lightC().
void QmMainPanel::on_lightA(Ref<Toggle> t) { on_light(t, {}); }

void QmMainPanel::on_lightB(Ref<Toggle> t) { on_light(t, {}); }

void QmMainPanel::on_lightC(Ref<Toggle> t) { on_light(t, {}); }

void QmMainPanel::on_light(Ref<Toggle> t, Ref<QmLight> /*light*/) {
    if (refusedBySky(t)) return;
    // WIRE(lights): light->playDock(t->isOn()).
    if (!t->isOn()) {
        QmSceneRoot::singleton()->setSelectSubCtrl(nullptr);
        return stopEditing();
    }
    // WIRE(lights): QmLightPanel's curQmLight; edit() the light's colour and intensity; select its first handle.
}

void QmMainPanel::on_ambient(Ref<Toggle> t) {
    if (refusedBySky(t)) return;
    if (!t->isOn()) return stopEditing();
    auto sky = QmSky::singleton();
    edit({.undoTag = "ambientLight",
          .get = [sky] { return sky->ambientLight(); },
          .set = [sky](Color v) { sky->setAmbientLight(v); },
          .reset = [sky] { sky->resetAmbientLight(); },
          .helpPage = "pro_lightwarehouse"},
         undoManager);
}

void QmMainPanel::on_bgColor(Ref<Toggle> t) {
    // WIRE(lights): setVisible(false) on the three lights.
    if (!t->isOn()) return stopEditing();
    auto sky = QmSky::singleton();
    edit({.undoTag = "backgroundColor",
          .get = [sky] { return sky->backgroundColor(); },
          .set = [self = Ref(this)](Color v) { self->setBackgroundColor(v); },
          .reset = [sky] { sky->mavuSkyColorReset(); },
          .alphaLabel = "透明度",
          .alphaMax = 1,
          .helpPage = "pro_background"},
         undoManager);
}

void QmMainPanel::setBackgroundColor(Color color) {
    auto sky = QmSky::singleton();
    sky->setBackgroundColor(color);
    sky->setMavuSky(color.a > 0);
    if (_bg_t) ToggleHandler::setValueOnly(_bg_t, sky->mavuSky());
}

void QmMainPanel::on_bg_updateUI(Ref<Toggle> t) {
    _bg_t = t;
    t->setIsOn(QmSky::singleton()->mavuSky());
}

void QmMainPanel::on_bg(Ref<Toggle> t) {
    QmSky::singleton()->setMavuSky(t->isOn());
    auto camera = QmCamera::singleton();
    if (camera->bgImageMat()->mainTexture()) camera->bgImageT()->setActive(t->isOn());
}

void QmMainPanel::on_2DBG() {
    if (!QmZk2m::singleton()->hasPainting) return;
    auto camera = QmCamera::singleton();
    for (auto plane : {camera->vpFrontendLayerT(), camera->vpBackendLayerT()}) plane->setActive(!plane->activeSelf());
}

}  // namespace mavu
