#include "scene/bridge/ViewCapture.h"

#include "engine/render/Camera.h"
#include "foundation/textures/Screenshot.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmScreenshotCamera.h"

namespace mavu {

Routine captureView(std::function<void(Screenshot&)> use) {
    co_await until([] { return !QmScreenshotCamera::singletonGO()->activeSelf(); });
    const auto [width, height] = QmCamera::singleton()->getSafeFrameWH();
    const QmScreenshotCamera::Using scope;
    Screenshot shot(width, height, scope.camera());
    // The camera draws nothing once the scene is hidden.
    co_await until([&] { return shot.done || !shot.camera->active(); });
    if (!failedIf(!shot.done, "the view cannot be captured while the scene is hidden")) use(shot);
}

}  // namespace mavu
