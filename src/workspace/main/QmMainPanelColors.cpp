/*
 * Connects the light, ambient and background toggles to the one colour panel that they share. Each
 * toggle describes its subject as a ColorSubject, and edit hangs that subject's functions, limits
 * and labels on the panel and records undo and redo around each change. Switching a toggle off
 * clears the panel again. The remaining handlers switch the background sky, its picture and the
 * painting's layers.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmLight.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"
#include "workspace/browsers/QmColorPanel.h"
#include "workspace/help/QmOnHelp.h"
#include "workspace/panels/QmLightPanel.h"

namespace mavu {
namespace {

/// Something whose colour the colour panel edits.
struct ColorSubject {
    std::string undoTag;
    std::function<Color()> get;
    std::function<void(Color)> set;
    // Leads back to default values, whereas capture leads back to the state at a given moment.
    std::function<void()> reset;
    /// Gives what brings the present state back. Without it, the colour is all the state.
    std::function<std::function<void()>()> capture;
    std::string alphaLabel;
    float alphaMax = 0;  ///< 0 for a colour without alpha.
    std::string helpPage;
    bool lightSettings = false;
};

// Every setting is overwritten, including those that the subject leaves at their defaults. After a
// light, the ambient colour thus brings the alpha limit from 2 back to 0.
void edit(const ColorSubject& subject, const Ref<QmUndoManager>& history) {
    // Holds a copy of the subject, because callers pass temporaries and the panel keeps these
    // functions after edit has returned. Each call captures the state of that moment, and the
    // function it gives also refreshes the panel.
    auto restorer = [subject]() -> std::function<void()> {
        auto restore = subject.capture ? subject.capture() : [set = subject.set, color = subject.get()] { set(color); };
        return [restore] {
            restore();
            QmColorPanel::singleton()->updateUI();
        };
    };
    const auto panel = QmColorPanel::singleton();
    panel->getColor = subject.get;
    panel->setColor = subject.set;
    // Runs as a change begins, so it captures the old state, while endColor captures the new one.
    // Both use the same tag, and neither needs the colour it is handed.
    panel->beginColor = [=, tag = subject.undoTag](Color) { history->addUndo(tag, restorer()); };
    panel->endColor = [=, tag = subject.undoTag](Color) { history->addRedo(tag, restorer()); };
    panel->reset = subject.reset;
    panel->Label_A_str = subject.alphaLabel;
    panel->A_MaxValue = subject.alphaMax;
    panel->_lightPanel = subject.lightSettings;
    panel->get<QmOnHelp>()->functionName = subject.helpPage;
}

void stopEditing() { QmColorPanel::singleton()->clear(); }

/// Its alpha is half the light's intensity.
ColorSubject subjectOf(const Ref<QmLight>& qmLight) {
    const auto light = qmLight->get<Light>();
    // Colour and intensity are set together, by the panel as well as by undo, so one never stays
    // behind the other.
    const auto shine = [light](Color color, float intensity) {
        light->setColor(color);
        light->setIntensity(intensity);
    };
    // An intensity of 1.5 is shown as alpha 0.75, and setting alpha 0.75 gives 1.5 again. The
    // alpha limit of 2 therefore allows an intensity of up to 4. Undo keeps the intensity itself,
    // without this conversion.
    return {.undoTag = "light",
            .get = [light] { return light->color().withAlpha(light->intensity() * 0.5f); },
            .set = [shine](Color v) { shine(v, v.a * 2); },
            .reset =
                [qmLight] {
                    qmLight->onReset();
                    QmLightPanel::singleton()->updateUI();
                },
            .capture = [=] { return std::bind_front(shine, light->color(), light->intensity()); },
            .alphaLabel = "灯光亮度",
            .alphaMax = 2,
            .helpPage = "pro_lightwarehouse",
            .lightSettings = qmLight != QmSceneRoot::singleton()->lightB()};
}

/// The time-of-day sky drives the lights itself.
bool refusedBySky(const Ref<Toggle>& t) {
    // Only switching on is refused, so a toggle that is already on can still be switched off and
    // end its editing while the sky runs.
    const bool refused = t->isOn() && QmSky::singleton()->skyEnabled();
    if (refused) UIManager::message()->show("光源不可用, 请先关闭 [ 动态天空 ]");
    return refused;
}

}  // namespace

void QmMainPanel::on_lightA(Ref<Toggle> t) { on_light(t, QmSceneRoot::singleton()->lightA()); }

void QmMainPanel::on_lightB(Ref<Toggle> t) { on_light(t, QmSceneRoot::singleton()->lightB()); }

void QmMainPanel::on_lightC(Ref<Toggle> t) { on_light(t, QmSceneRoot::singleton()->lightC()); }

void QmMainPanel::on_light(Ref<Toggle> t, Ref<QmLight> light) {
    if (refusedBySky(t)) return;
    // Called for both states, before the branch for switching off leaves the method.
    light->playDock(t->isOn());
    if (!t->isOn()) {
        QmSceneRoot::singleton()->setSelectSubCtrl(nullptr);
        return stopEditing();
    }
    QmLightPanel::singleton()->curQmLight = light;
    edit(subjectOf(light), undoManager);
    QmSceneRoot::singleton()->setSelectSubCtrl(light->handle());
}

void QmMainPanel::on_ambient(Ref<Toggle> t) {
    if (refusedBySky(t)) return;
    if (!t->isOn()) return stopEditing();
    auto sky = QmSky::singleton();
    // No alpha and no capture are given, so the panel edits the plain colour and undo sets that
    // colour back.
    edit({.undoTag = "ambientLight",
          .get = [sky] { return sky->ambientLight(); },
          .set = [sky](Color v) { sky->setAmbientLight(v); },
          .reset = [sky] { sky->resetAmbientLight(); },
          .helpPage = "pro_lightwarehouse"},
         undoManager);
}

void QmMainPanel::on_bgColor(Ref<Toggle> t) {
    const auto root = QmSceneRoot::singleton();
    // The lights are hidden whether the toggle goes on or off.
    for (const auto& light : {root->lightA(), root->lightB(), root->lightC()}) light->setVisible(false);
    if (!t->isOn()) return stopEditing();
    auto sky = QmSky::singleton();
    // Changes go through setBackgroundColor rather than straight to the sky, so that the
    // background toggle follows them. Undo takes the same way, since it uses the same setter.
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
    // Alpha decides whether the sky is on: 0 switches it off, and 0.2 switches it on. The toggle
    // then shows the value read back from the sky.
    sky->setMavuSky(color.a > 0);
    if (_bg_t) ToggleHandler::setValueOnly(_bg_t, sky->mavuSky());
}

void QmMainPanel::on_bg_updateUI(Ref<Toggle> t) {
    // Remembered so that setBackgroundColor and on_createPaint can correct the toggle when they
    // switch the sky by themselves.
    _bg_t = t;
    t->setIsOn(QmSky::singleton()->mavuSky());
}

void QmMainPanel::on_bg(Ref<Toggle> t) {
    QmSky::singleton()->setMavuSky(t->isOn());
    auto camera = QmCamera::singleton();
    // A background picture follows the toggle only if one is loaded, so an empty plane is never
    // switched on here.
    if (camera->bgImageMat()->mainTexture()) camera->bgImageT()->setActive(t->isOn());
}

void QmMainPanel::on_2DBG_updateUI(Ref<Button> b) { b->setInteractable(QmZk2m::singleton()->hasPainting); }

void QmMainPanel::on_2DBG() {
    // Tested again here, because the painting may have gone since the button was last updated.
    if (!QmZk2m::singleton()->hasPainting) return;
    auto camera = QmCamera::singleton();
    // Each layer is flipped from its own state, not set to a common one.
    for (auto plane : {camera->vpFrontendLayerT(), camera->vpBackendLayerT()}) plane->setActive(!plane->activeSelf());
}

}  // namespace mavu
