/*
 * Keeps a second camera that copies the pose, lens, background and bloom of the main rig. Using
 * copies them first and activates the rig after that, so it starts with the current view; later
 * changes to the main rig need another copy. Dispose() or the end of the scope deactivates it
 * again.
 */
#include "scene/camera/QmScreenshotCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/Bloom.h"
#include "scene/camera/QmCamera.h"

namespace mavu {

QmScreenshotCamera::Using::Using(bool rect, int index) : rig(singleton()) {
    rig->updataFromCamera(rect, index);
    rig->setActive(true);
}

void QmScreenshotCamera::Using::Dispose() {
    // The exchange leaves rig null, so an early Dispose() followed by the destructor deactivates
    // it just once.
    if (const auto open = std::exchange(rig, nullptr)) open->setActive(false);
}

void QmScreenshotCamera::onCreate() {
    registerSingleton();
    _camera = getInChildren<Camera>();
    setActive(false);
}

Ref<LensProjection> QmScreenshotCamera::cameraProjecter() const { return getInChildren<LensProjection>(); }

void QmScreenshotCamera::updataFromCamera(bool rect, int /*index*/) {
    const auto rig = QmCamera::singleton();
    const QmCamera::CameraData& data = rig->curCameraData();
    transform()->setLocalPosition(data.localPosition);
    transform()->setLocalRotation(data.localRotation);
    _camera->transform()->setLocalPosition(data.cameraLocalPosition);
    rig->fitLens(data, *_camera);

    const Ref<Camera> main = rig->mainCamera();
    _camera->setClearFlags(main->clearFlags());
    _camera->setBackgroundColor(main->backgroundColor());
    _camera->get<Bloom>()->setEnabled(rig->bloom());
    if (rect) _camera->setRect(main->rect());
}

}  // namespace mavu
