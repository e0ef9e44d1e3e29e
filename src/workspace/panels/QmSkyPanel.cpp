/*
 * Turns parts of the sky on and off and shows or sets the time of day. A change to a part goes to
 * the sky first and then through skyActive, which works out whether the sky counts as enabled and
 * refreshes or resets the panel. While time is playing, a routine copies the sky's clock to the
 * slider every frame; dragging the slider pauses the clock, sends the time the other way, and
 * afterwards restores the earlier state.
 */
#include "workspace/panels/QmSkyPanel.h"

#include "scene/objects/QmLight.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"

namespace mavu {
namespace {

Ref<QmSky> sky() { return QmSky::singleton(); }

/// The main screen has a switch for the same.
void showSkybox(bool shown) {
    // The sky changes before the main panel is refreshed, or its own switch would show the old
    // state.
    sky()->setMavuSky(shown);
    QmMainPanel::singleton()->updateUI();
}

}  // namespace

bool QmSkyPanel::playEnable() const {
    // Two active children are not enough, three are. Anything added under the sky's transform
    // counts as well.
    return std::ranges::count_if(sky()->transform()->childList(), [](auto& part) { return part->activeSelf(); }) > 2;
}

void QmSkyPanel::skyActive() {
    sky()->setSkyEnabled(playEnable());
    if (sky()->skyEnabled() == fadein()) {
        sky()->setSkyIsPlay(false);
        followTime(false);
    }
    // These toggles are stored only by their refresh handlers, so the panel must have been
    // refreshed before this runs. With all three off, the sky and light A go back to their
    // defaults.
    if (_clouds->isOn() || _atmosphere->isOn() || _sssm->isOn())
        updateUI();
    else
        doReset();
}

void QmSkyPanel::_reset() {
    sky()->onReset();
    QmSceneRoot::singleton()->lightA()->onReset();
    QmMainPanel::singleton()->updateUI();
}

void QmSkyPanel::doReset() {
    // The reset comes first, so that updateUI reads the restored values.
    _reset();
    updateUI();
    followTime(false);
}

void QmSkyPanel::onPanelVisible(bool v) { followTime(v && sky()->skyIsPlay()); }

void QmSkyPanel::followTime(bool follow) {
    // Ends the earlier follower, so that two never run at once. It stops every routine of this
    // panel, including any that may be added later.
    stopAllRoutines();
    if (follow) startRoutine(followTimeE());
}

Routine QmSkyPanel::followTimeE() {
    // Has no end of its own; followTime stops it when play is switched off or the panel hides.
    while (true) {
        SliderHandler::setValueOnly(view()->find<Slider>("time/_time"), sky()->skyTime());
        co_await nextFrame();
    }
}

void QmSkyPanel::on_time_updateUI(Ref<Slider> s) {
    // Limits and fractions are set before the value, so that 13.5, half past one in the afternoon,
    // is neither cut nor rounded.
    s->setMinValue(0);
    s->setMaxValue(24);
    s->setWholeNumbers(false);
    s->setValue(sky()->skyTime());
    s->setInteractable(sky()->skyEnabled());
}

void QmSkyPanel::on_time(Ref<Slider> s) { sky()->setSkyTime(s->value()); }

void QmSkyPanel::on_time_begin() {
    // Remembered so that on_time_end resumes only a clock that was running; one that was paused
    // stays paused.
    isPlaying = sky()->skyIsPlay();
    sky()->setSkyIsPlay(false);
}

void QmSkyPanel::on_time_end() { sky()->setSkyIsPlay(isPlaying); }

void QmSkyPanel::on_play_updateUI(Ref<Toggle> t) {
    t->setIsOn(sky()->skyIsPlay());
    t->setInteractable(sky()->skyEnabled());
}

void QmSkyPanel::on_play(Ref<Toggle> t) {
    sky()->setSkyIsPlay(t->isOn());
    followTime(t->isOn());
}

void QmSkyPanel::on_defaultSky_updateUI(Ref<Toggle> t) { t->setIsOn(sky()->mavuSky()); }

void QmSkyPanel::on_defaultSky(Ref<Toggle> t) { showSkybox(t->isOn()); }

void QmSkyPanel::on_clouds_updateUI(Ref<Toggle> t) { (_clouds = t)->setIsOn(sky()->skyClouds()); }

void QmSkyPanel::on_clouds(Ref<Toggle> t) {
    sky()->setSkyClouds(t->isOn());
    skyActive();
}

void QmSkyPanel::on_atmosphere_updateUI(Ref<Toggle> t) { (_atmosphere = t)->setIsOn(sky()->skyAtmosphere()); }

void QmSkyPanel::on_atmosphere(Ref<Toggle> t) {
    sky()->setSkyAtmosphere(t->isOn());
    skyActive();
}

void QmSkyPanel::on_sssmc_updateUI(Ref<Toggle> t) { (_sssm = t)->setIsOn(sky()->skySSSMC()); }

void QmSkyPanel::on_sssmc(Ref<Toggle> t) {
    sky()->setSkySSSMC(t->isOn());
    // The skybox is the opposite of this part: switching the part on hides the skybox, switching
    // it off brings it back.
    showSkybox(!t->isOn());
    skyActive();
}

void QmSkyPanel::describe(Class<QmSkyPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.handler("onPanelVisible", &QmSkyPanel::onPanelVisible);
    c.handler("on_time_updateUI", &QmSkyPanel::on_time_updateUI);
    c.handler("on_time", &QmSkyPanel::on_time);
    c.handler("on_time_begin", &QmSkyPanel::on_time_begin);
    c.handler("on_time_end", &QmSkyPanel::on_time_end);
    c.handler("on_play_updateUI", &QmSkyPanel::on_play_updateUI);
    c.handler("on_play", &QmSkyPanel::on_play);
    c.handler("on_defaultSky_updateUI", &QmSkyPanel::on_defaultSky_updateUI);
    c.handler("on_defaultSky", &QmSkyPanel::on_defaultSky);
    c.handler("on_clouds_updateUI", &QmSkyPanel::on_clouds_updateUI);
    c.handler("on_clouds", &QmSkyPanel::on_clouds);
    c.handler("on_atmosphere_updateUI", &QmSkyPanel::on_atmosphere_updateUI);
    c.handler("on_atmosphere", &QmSkyPanel::on_atmosphere);
    c.handler("on_sssmc_updateUI", &QmSkyPanel::on_sssmc_updateUI);
    c.handler("on_sssmc", &QmSkyPanel::on_sssmc);
}

}  // namespace mavu
