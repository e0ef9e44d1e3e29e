/*
 * Controls the camera's background, the skybox tint, the ambient light and the sky of the day,
 * mostly by writing straight to the render settings and to components and children of this object.
 * Most getters read the state back from there, so changes made elsewhere show up in them and in
 * the saved record. onCreate captures the defaults, onReset returns to them, and initByAcotr or
 * loadJson then lays an actor's or a record's values on top.
 */
#include "scene/sky/QmSky.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/effects/DaySky.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {
namespace {

/// A downloaded sky that takes no tint leaves it with the default sky, which shows it again afterwards.
Ref<Material> tintedSkybox() {
    const Ref<Material> skybox = RenderSettings::current().skybox;
    return skybox && skybox->hasProperty("_SkyTint") ? skybox : QmSceneRoot::singleton()->defaultSkyMaterial;
}

}  // namespace

void QmSky::onCreate() {
    registerSingleton();
    add<QmSkyArchive>();
    // The defaults have to be read before onReset, which writes them back. The hour found on the
    // DaySky replaces the initial value of defaultSkyTime.
    defaultSkyTime = skyTime();
    vDefaultAmbientColor = ambientLight();
    vDefaultAmbientIntensity = RenderSettings::current().ambientIntensity;
    onReset();
    for (auto& handle : getAllInChildren<QmBaseHelper>(Inactive::Include)) handle->init();
}

// The skybox tint is not reset here; initByAcotr and loadJson set it themselves. QmCamera has to
// exist by now, as setMavuSky uses its main camera.
void QmSky::onReset() {
    setMavuSky(true);
    setSkyEnabled(false);
    setSkyIsPlay(false);
    setSkyTime(defaultSkyTime);
    setSkyClouds(false);
    setSkyAtmosphere(false);
    setSkySSSMC(false);
    resetAmbientLight();
    RenderSettings::current().fog = false;
}

void QmSky::initByAcotr() {
    mavuSkyColorReset();
    const Ref<QmActor> actor = QmSceneRoot::singleton()->curActor();
    // An alpha of 0 marks an actor without an ambient light of its own, and the present light then
    // stays.
    if (actor && actor->ambientLight.a != 0) setAmbientLight(actor->ambientLight);
}

void QmSky::setMavuSky(bool value) {
    _mavuSky = value;
    const Ref<Camera> camera = QmCamera::singleton()->mainCamera();
    camera->setClearFlags(value ? ClearFlags::Skybox : ClearFlags::SolidColor);
    if (!value) camera->setBackgroundColor(Color::clear);
}

bool QmSky::skyEnabled() const { return get<DaySky>()->enabled(); }

void QmSky::setSkyEnabled(bool value) {
    get<DaySky>()->setEnabled(value);
    // A scale given to the sky while it was on does not outlast it.
    if (!value) transform()->setLocalScale(Vector3::one);
}

bool QmSky::skyIsPlay() const { return get<DaySkyAnimation>()->enabled(); }

// Animation and clock are switched together, which lets skyIsPlay ask only the animation.
void QmSky::setSkyIsPlay(bool value) {
    get<DaySkyAnimation>()->setEnabled(value);
    get<DaySkyClock>()->setEnabled(value);
}

float QmSky::skyTime() const { return get<DaySky>()->hour; }
void QmSky::setSkyTime(float value) { get<DaySky>()->hour = value; }

void QmSky::setSkySSSMC(bool value) {
    // The five parts share one state, so skySSSMC can read it from "Space" alone.
    for (const char* part : {"Space", "Stars", "Sun", "Moon", "Clear"}) find(part)->setActive(value);
}

Color QmSky::ambientLight() const { return RenderSettings::current().ambientLight; }
void QmSky::setAmbientLight(Color value) { RenderSettings::current().ambientLight = value; }

// Restores the intensity as well, which setAmbientLight does not touch.
void QmSky::resetAmbientLight() {
    setAmbientLight(vDefaultAmbientColor);
    RenderSettings::current().ambientIntensity = vDefaultAmbientIntensity;
}

Color QmSky::backgroundColor() const { return tintedSkybox()->getColor("_SkyTint"); }

void QmSky::setBackgroundColor(Color value) {
    const auto root = QmSceneRoot::singleton();
    // With no skybox set, the default returns first, so that the tint has something to show on.
    if (!RenderSettings::current().skybox) root->resetSkyObject();
    tintedSkybox()->setColor("_SkyTint", value);
    // The ground is a darker shade of the tint: at the initial scale of 0.6, a channel of 0.5
    // becomes 0.3.
    tintedSkybox()->setColor("_GroundColor", value * groundColorScale);
    // Comes last, so that the probe renders the new colours.
    root->updateReflection();
}

Color QmSky::actor_BackgroundColor() const {
    const Ref<QmActor> actor = QmSceneRoot::singleton()->curActor();
    // Alpha 0 means that the actor names no colour. That case, and having no visible, unlocked
    // actor, both give defaultBackgroundColor.
    return actor && actor->backgroundColor.a != 0 ? actor->backgroundColor : defaultBackgroundColor;
}

void QmSky::describe(Class<QmSky>& c) {
    c.base<TSingleton>();
    c.field("groundColorScale", &QmSky::groundColorScale);
    c.field("defaultBackgroundColor", &QmSky::defaultBackgroundColor);
    c.property("mavuSky", &QmSky::mavuSky);
    c.property("skyEnabled", &QmSky::skyEnabled);
    c.property("skyIsPlay", &QmSky::skyIsPlay);
    c.property("skyTime", &QmSky::skyTime);
    c.property("skyClouds", &QmSky::skyClouds);
    c.property("skyAtmosphere", &QmSky::skyAtmosphere);
    c.property("skySSSMC", &QmSky::skySSSMC);
    c.property("ambientLight", &QmSky::ambientLight);
    c.property("backgroundColor", &QmSky::backgroundColor);
    c.handler("onReset", &QmSky::onReset);
}

std::string QmSkyArchive::saveJson() {
    const auto sky = get<QmSky>();
    J j;
    j.mavuSky = sky->mavuSky();
    j.backgroundColor = sky->backgroundColor();
    j.ambientLight = sky->ambientLight();
    j.skyEnabled = sky->skyEnabled();
    j.skyIsPlay = sky->skyIsPlay();
    j.skyTime = sky->skyTime();
    j.skyClouds = sky->skyClouds();
    j.skyAtmosphere = sky->skyAtmosphere();
    j.skySSSMC = sky->skySSSMC();
    return _saveJson(j);
}

void QmSkyArchive::loadJson(const std::string& json) {
    const J j = _readJson<J>(json);
    const auto sky = get<QmSky>();
    // Has to come first, or it would overwrite the loaded values. It also returns fog and ambient
    // intensity, which the record does not hold, to their defaults.
    sky->onReset();
    sky->setMavuSky(j.mavuSky);
    sky->setBackgroundColor(j.backgroundColor);
    sky->setAmbientLight(j.ambientLight);
    sky->setSkyEnabled(j.skyEnabled);
    sky->setSkyIsPlay(j.skyIsPlay);
    sky->setSkyTime(j.skyTime);
    sky->setSkyClouds(j.skyClouds);
    sky->setSkyAtmosphere(j.skyAtmosphere);
    sky->setSkySSSMC(j.skySSSMC);
}

void QmSkyArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("mavuSky", &J::mavuSky);
    c.field("backgroundColor", &J::backgroundColor);
    c.field("ambientLight", &J::ambientLight);
    c.field("skyEnabled", &J::skyEnabled);
    c.field("skyIsPlay", &J::skyIsPlay);
    c.field("skyTime", &J::skyTime);
    c.field("skyClouds", &J::skyClouds);
    c.field("skyAtmosphere", &J::skyAtmosphere);
    c.field("skySSSMC", &J::skySSSMC);
}

}  // namespace mavu
