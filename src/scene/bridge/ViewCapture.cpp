#include "scene/bridge/ViewCapture.h"

#include "engine/render/Camera.h"
#include "foundation/textures/Screenshot.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmScreenshotCamera.h"

namespace mavu {

Routine captureView(std::function<void(Screenshot&)> use, CaptureFor purpose) {
    co_await until([] { return !QmScreenshotCamera::singletonGO()->activeSelf(); });
    const auto [width, height] = QmCamera::singleton()->getSafeFrameWH();
    const QmScreenshotCamera::Using scope;
    // A thumbnail of 160 pixels averages dozens of the view's pixels into each, which smooths its edges more than four
    // samples a pixel would. Without them the picture takes about half as long, in the frame in which a drag ends.
    const Ref<Camera> camera = scope.camera();
    const bool multisampled = camera->allowMSAA();
    camera->setAllowMSAA(multisampled && purpose != CaptureFor::Thumbnail);
    const ScopeExit restore([camera, multisampled] {
        if (camera) camera->setAllowMSAA(multisampled);
    });
    Screenshot shot(width, height, scope.camera());
    // The camera draws nothing once the scene is hidden.
    co_await until([&] { return shot.done || !shot.camera->active(); });
    if (!failedIf(!shot.done, "the view cannot be captured while the scene is hidden")) use(shot);
}

}  // namespace mavu
