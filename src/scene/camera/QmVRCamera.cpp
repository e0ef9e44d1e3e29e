/*
 * Places a head with two eye cameras at the main view and then turns it with the device. Enabling
 * runs init(), which stores originalRotation, and then trackHeadE(), whose reset() needs that
 * value for the calibration. Disabling ends the endless loop and switches the gyro off.
 */
#include "scene/camera/QmVRCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

void QmVRCamera::onCreate() {
    head = find("head");
    lEye = find<Camera>("head/lEye");
    rEye = find<Camera>("head/rEye");
    FAILED_IF(head == null);
    if (!FAILED_IF(lEye == null)) lEye->setDepth(depth);
    if (!FAILED_IF(rEye == null)) rEye->setDepth(depth);
}

void QmVRCamera::onEnable() {
    init();
    startRoutine(trackHeadE());
}

void QmVRCamera::onDisable() {
    stopAllRoutines();
    Input::setGyroEnabled(false);
}

void QmVRCamera::init() {
    const Ref<Transform> view = QmCamera::singleton()->eye();
    originalRotation = view->rotation();
    head->setRotation(originalRotation);
    head->setPosition(view->position());
    for (const auto& [eye, side] : {std::pair(lEye, -1.f), std::pair(rEye, 1.f)}) {
        eye->setFieldOfView(fov());
        eye->transform()->setLocalPosition({side * eyeDistance(), 0, 0});
        // The aim comes last because it depends on the head's position and the side offset set
        // above. An eyeDistance() of 0.03 puts the eyes at x -0.03 and 0.03, which is 0.06 apart.
        eye->transform()->lookAt(QmSceneRoot::singletonT()->position() + upOffset);
    }
}

Routine QmVRCamera::trackHeadE() {
    Input::setGyroEnabled(true);
    co_await seconds(1);  // for the device to be put before the eyes
    reset();
    while (true) {
        co_await nextFrame();
        head->setLocalRotation(calibration * input_gyro_attitude());
    }
}

// If the attitude is a at this moment, the loop yields original * inverse(a) * a = original. A
// later attitude b adds just the turn inverse(a) * b.
void QmVRCamera::reset() { calibration = originalRotation * input_gyro_attitude().inverse(); }

Quaternion QmVRCamera::input_gyro_attitude() const { return ConvertRotation(Input::attitude()); }

void QmVRCamera::describe(Class<QmVRCamera>& c) {
    c.field("depth", &QmVRCamera::depth);
    c.field("upOffset", &QmVRCamera::upOffset);
    c.field("values", &QmVRCamera::values);
}

}  // namespace mavu
