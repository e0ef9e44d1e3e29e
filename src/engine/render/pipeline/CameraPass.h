#pragma once

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Photograph.h"
#include "engine/render/pipeline/PostEffects.h"

namespace mavu {

class LensProjection;

/// One camera's picture of this moment. Making the pass needs no GL; it must be drawn before the scene changes.
class CameraPass {
public:
    explicit CameraPass(Camera& camera);

    uint64_t fingerprint() const { return print_.value(); }

    /// Neither calls the camera's hooks.
    void drawToScreen(RenderTexture& screen);
    void drawToTarget();

    static bool clearsColor(const Camera& camera) { return camera.clearFlags() <= ClearFlags::SolidColor; }
    static bool hasHooks(const Camera& camera);
    static void callHooks(Camera& camera);

private:
    bool isPlainColor() const;
    void fill(RenderTexture& surface);
    void drawOver(RenderTexture& surface, bool straight);
    void prepare();
    void drawPicture(const View& view, RenderTexture& picture);
    void drawThroughLens(RenderTexture& picture);
    void drawTile(Rect tile, RenderTexture& target);

    Camera& camera_;
    View view_;
    Rect area_;
    DrawList list_;
    Backdrop backdrop_;
    Flares flares_;
    Ref<Bloom> bloom_;
    Ref<Blur> blur_;
    Ref<LensProjection> lens_;
    bool multisampled_;
    Fingerprint print_;
};

}  // namespace mavu
