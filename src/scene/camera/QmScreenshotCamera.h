#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

class Camera;
class LensProjection;

/// A second rig beside the pivot, which takes pictures of the current slot off screen and without the handles.
class QmScreenshotCamera : public TSingleton<QmScreenshotCamera> {
public:
    /// The rig is active for as long as this lives. Open one at a time.
    ///
    ///     const auto [width, height] = QmCamera::singleton()->getSafeFrameWH();
    ///     QmScreenshotCamera::Using scope;
    ///     Screenshot shot(width, height, scope.camera());
    class Using {
    public:
        explicit Using(bool rect = false, int index = -1);
        Using(const Using&) = delete;
        ~Using() { Dispose(); }

        Ref<Camera> camera() const { return singleton()->_camera; }
        void Dispose();

    private:
        Ref<QmScreenshotCamera> rig;
    };

    Ref<Camera> _camera;

    Ref<LensProjection> cameraProjecter() const;
    /// With `rect` it takes the main camera's viewport too.
    void updataFromCamera(bool rect, int index);

protected:
    void onCreate() override;
};

}  // namespace mavu
