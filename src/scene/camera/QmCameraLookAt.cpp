/*
 * Turns a request to look somewhere into one tween on the camera's mount, built by glide(), and
 * hands it to playE(), which runs as a routine of the parent camera. The helpers are refreshed on
 * the tween's updates, and camera2Data() is called once it has finished. nearLookAt and
 * lastCameraPosition carry the close-up from one doLookAt() call to the next.
 */
#include "scene/camera/QmCameraLookAt.h"

#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/Tweens.h"

namespace mavu {

void QmCameraLookAt::doLookAt() {
    parent->stopAllRoutines();
    const Ref<QmBaseHelper> handle = QmSceneRoot::singleton()->selectSubCtrl();
    if (!handle) return;

    const Tween tween = glide();
    nearLookAt = !nearLookAt;
    // Going in, just the eye's local z is tweened while the mount travels to the handle. Going out
    // restores the eye's whole saved position and leaves the mount where it is.
    if (nearLookAt) {
        lastCameraPosition = parent->eye()->localPosition();
        tween.Transform(parent->eye()).localPosition().z().to(lookAtDisition);
        tween.transform().position().to(handle->transform()->position());
    } else {
        tween.Transform(parent->eye()).localPosition().to(lastCameraPosition);
    }
    parent->startRoutine(playE(tween));
}

void QmCameraLookAt::lookAt(Vector3 target) {
    parent->stopAllRoutines();
    parent->startRoutine(playE(glide().transform().position().to(target)));
}

void QmCameraLookAt::doDir(Vector3 dir) {
    parent->startRoutine(playE(glide().transform().localRotation().to(Quaternion::lookRotation(dir))));
}

Tween QmCameraLookAt::glide() const {
    const auto faceCamera = [] { QmSceneRoot::singleton()->updateAllHelpers(); };
    return Tween(parent->mount(), lookAtTime).equation().outCubic().OnUpdate(faceCamera);
}

Routine QmCameraLookAt::playE(Tween tween) {
    co_await tween.playEnumeratorRealtime();
    parent->camera2Data();
}

void QmCameraLookAt::describe(Class<QmCameraLookAt>& c) {
    c.field("lookAtTime", &QmCameraLookAt::lookAtTime);
    c.field("lookAtDisition", &QmCameraLookAt::lookAtDisition);
}

}  // namespace mavu
