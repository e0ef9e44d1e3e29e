/*
 * Switches the small second view on or off, gives it the main camera's world pose once at
 * switching on, and fits both its cameras to slot 1's frame.
 */
#include "scene/camera/QmCameraC.h"

#include "engine/render/Camera.h"
#include "scene/camera/QmCamera.h"

namespace mavu {

void QmCameraC::SetEnable(bool v) {
    for (auto& camera : getAllInChildren<Camera>(Inactive::Include)) camera->setActive(v);
    if (!v) return;
    // Must follow the activation above, because place() finds active cameras only.
    place();
    const Ref<Transform> view = getInChildren<Camera>()->transform(), eye = QmCamera::singleton()->eye();
    view->setPosition(eye->position());
    view->setRotation(eye->rotation());
}

void QmCameraC::place() {
    const auto rig = QmCamera::singleton();
    if (const auto shown = getAllInChildren<Camera>(); !shown.empty())
        rig->setSafeFrameRect(shown[0], shown.at(1), rig->cameraDatas[1].safeFrameIndex, true);
}

}  // namespace mavu
