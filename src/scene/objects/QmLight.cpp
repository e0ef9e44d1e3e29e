/*
 * Drives an editable scene light: it floats before the camera while edited, returns to its place,
 * and can be reset or take its look from the current actor. Creation records the resting values
 * that the reset and the flight back depend on. QmLightArchive saves the settings as JSON and
 * loads them through the same updateFlare and updateCookie that apply a choice, so a bad index is
 * handled in one place.
 */
#include "scene/objects/QmLight.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmApp.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

constexpr float dockSmoothTime = 0.04f, putAwayTime = 0.25f;

/// An index from an archive may lie outside the list, and then becomes none.
template <class T>
Ref<T> chosen(const std::vector<Ref<T>>& choices, int& index) {
    // None is tested first, because as -1 it would fail the range check and be reported as an
    // error. With three choices, 3 fails, and the caller's own index is set to none as well.
    if (index != QmLight::none && FAILED_IF(size_t(index) >= choices.size(), index)) index = QmLight::none;
    return index == QmLight::none ? nullptr : choices[index];
}

}  // namespace

void QmLight::onCreate() {
    // Read before anything can move or recolour the light, since these become the values of a
    // reset.
    color = get<Light>()->color();
    vDefaultIntensity = get<Light>()->intensity();
    localPosition = transform()->localPosition();
    localRotation = transform()->localRotation();
    setVisible(false);
    // The plain archive goes first, so that the light does not carry two of them.
    mavu::destroyNow(get<QmNodeArchive>());
    add<QmLightArchive>();
}

// The handle is inactive while the light is not being edited, so the search must include inactive
// ones to switch it on again.
Ref<QmBaseHelper> QmLight::handle() const { return getInChildren<QmBaseHelper>(Inactive::Include); }

// A capital C anywhere in the name counts, so renaming a light changes how onReset treats it.
bool QmLight::isLamp() const { return contains(name(), "C"); }

void QmLight::setVisible(bool v) {
    find("model")->setActive(v);
    handle()->setActive(v);
}

void QmLight::playDock(bool v) {
    // A point or spot light is edited where it stands, as its position matters to its light. A
    // directional one shines the same from anywhere and can be moved freely.
    if (get<Light>()->type() != LightType::Directional) return setVisible(v);
    // The former routine must end first: dockE runs on for as long as there is a main camera, and
    // would pull against putAwayE over the position.
    coroutine.stop();
    coroutine = QmApp::singleton()->startRoutine(v ? dockE() : putAwayE());
}

Routine QmLight::dockE() {
    setVisible(true);
    // The velocity lives outside the loop body because smoothDamp carries it from frame to frame.
    // The target is worked out anew each frame, so the light follows a moving camera; a dock of
    // (0.5, 0.5, 2) lies in the middle of the view.
    for (Vector3 velocity; const Ref<Camera> camera = Camera::main(); co_await nextFrame()) {
        const Vector3 target =
            camera->transform()->position() + camera->viewportPointToRay({dock.x, dock.y}).direction * dock.z;
        transform()->setPosition(smoothDamp(transform()->position(), target, velocity, dockSmoothTime, Time::delta()));
        handle()->onUpdateByCamera();
    }
}

Routine QmLight::putAwayE() {
    const Vector3 start = transform()->localPosition();
    // The flight starts slowly and ends fast: halfway through the time, p is 0.125. Only the
    // position goes back, so the angles set by the user stay.
    for (float p : TimeEquation().inCubic().play(putAwayTime)) {
        transform()->setLocalPosition(lerp(start, localPosition, p));
        co_await nextFrame();
    }
    setVisible(false);
    Log::info(name(), "  color:", get<Light>()->color().hex(false), "  rotations=", transform()->localEulerAngles());
}

void QmLight::updateFlare() {
    // With an empty list the light keeps the flare it has. With a filled list and no choice, the
    // flare is taken off.
    if (!flares.empty()) get<Light>()->setFlare(chosen(flares, flareIndex));
}

void QmLight::updateCookie() {
    if (!cookieTextures.empty()) get<Light>()->setCookie(chosen(cookieTextures, cookieIndex));
}

void QmLight::onReset() {
    const auto light = get<Light>();
    light->setColor(color);
    light->setIntensity(vDefaultIntensity);
    transform()->setLocalPosition(localPosition);
    transform()->setLocalRotation(localRotation);
    // The index must be cleared before updateCookie runs, which then takes the cookie off.
    cookieIndex = none;
    light->setCookieSize(1);
    updateCookie();

    if (contains(name(), "A")) {
        light->setShadows(LightShadows::Hard);
    } else if (isLamp()) {
        light->setShadows(LightShadows::None);
        light->setType(LightType::Point);
        light->setRange(10);
        light->setSpotAngle(30);
    }
}

void QmLight::initByAcotr() {
    const Ref<QmActor> actor = QmSceneRoot::singleton()->curActor();
    // The place among its siblings picks the light's entry, so the order of the lights must match
    // the actor's lists. An actor without a colour for this place changes nothing; one with a
    // colour but no rotation leaves the angles.
    const size_t i = transform()->siblingIndex();
    if (!actor || i >= actor->lightColors.size()) return;
    if (i < actor->lightRotations.size()) transform()->setLocalEulerAngles(actor->lightRotations[i]);
    get<Light>()->setColor(actor->lightColors[i]);
    // The alpha of the colour carries half the intensity: 0.5 gives 1, and 1 gives 2.
    get<Light>()->setIntensity(actor->lightColors[i].a * 2);
}

void QmLight::describe(Class<QmLight>& c) {
    c.field("dock", &QmLight::dock);
    c.field("flares", &QmLight::flares);
    c.field("flareIcons", &QmLight::flareIcons);
    c.field("flareIndex", &QmLight::flareIndex);
    c.field("cookieTextures", &QmLight::cookieTextures);
    c.field("cookieIndex", &QmLight::cookieIndex);
    c.handler("onReset", &QmLight::onReset);
}

std::string QmLightArchive::saveJson() {
    const auto light = get<Light>();
    J j;
    j.color = light->color();
    j.intensity = light->intensity();
    j.flareIndex = get<QmLight>()->flareIndex;
    j.cookieIndex = get<QmLight>()->cookieIndex;
    j.cookieSize = light->cookieSize();
    // Only on or off is kept, so any kind of shadow comes back as Hard.
    j.shadow = light->shadows() != LightShadows::None;
    j.type = int(light->type());
    j.range = light->range();
    j.spotAngle = light->spotAngle();
    return _saveJson(j);
}

void QmLightArchive::loadJson(const std::string& json) {
    const J j = _readJson<J>(json);
    const auto light = get<Light>();
    const auto qmLight = get<QmLight>();
    light->setColor(j.color);
    light->setIntensity(j.intensity);
    // The index is stored before the update, which reads it and resets it to none if it is out of
    // range.
    qmLight->flareIndex = j.flareIndex;
    qmLight->updateFlare();
    light->setCookieSize(j.cookieSize);
    qmLight->cookieIndex = j.cookieIndex;
    qmLight->updateCookie();
    light->setShadows(j.shadow ? LightShadows::Hard : LightShadows::None);
    // As unsigned, a negative number becomes huge, so one comparison rejects both ends and the
    // light keeps its present type.
    if (!FAILED_IF(unsigned(j.type) > unsigned(LightType::Point), j.type)) light->setType(LightType(j.type));
    light->setRange(j.range);
    light->setSpotAngle(j.spotAngle);
}

void QmLightArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("color", &J::color);
    c.field("intensity", &J::intensity);
    c.field("flareIndex", &J::flareIndex);
    c.field("cookieIndex", &J::cookieIndex);
    c.field("cookieSize", &J::cookieSize);
    c.field("shadow", &J::shadow);
    c.field("type", &J::type);
    c.field("range", &J::range);
    c.field("spotAngle", &J::spotAngle);
}

}  // namespace mavu
