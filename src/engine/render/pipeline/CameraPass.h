#pragma once

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Photograph.h"
#include "engine/render/pipeline/PostEffects.h"

namespace mavu {

class LensProjection;

/// What a camera's picture of the screen was made of, so that a change draws again only where it shows.
struct KeptPicture {
    std::optional<DrawList::Sketch> sketch;  ///< of what was drawn last; none when it cannot be built on
};

/// One camera's picture of this moment. Making the pass needs no GL; it must be drawn before the scene changes.
class CameraPass {
public:
    explicit CameraPass(Camera& camera);

    uint64_t fingerprint() const { return print_.value(); }
    const Camera& camera() const { return camera_; }
    /// Its picture covers `screen` in opaque colour, hiding whatever lies beneath it.
    bool hides(Rect screen) const { return area_ == screen && list_.hidesView(); }

    /// Neither calls the camera's hooks. With `changed`, the camera's picture is copied only where it differs from the
    /// one it drew last, and `changed` is told those pixels of the screen; it is left empty when that cannot be told.
    void drawToScreen(RenderTexture& screen, std::optional<Rect>* changed = nullptr);
    /// For a camera that does not clear its colour: draws over the screen within those pixels alone.
    void drawOverPart(RenderTexture& screen, Rect part);
    void drawToTarget();

    static bool clearsColor(const Camera& camera) { return camera.clearFlags() <= ClearFlags::SolidColor; }
    static bool hasHooks(const Camera& camera);
    static void callHooks(Camera& camera);

private:
    bool isPlainColor() const;
    void fill(RenderTexture& surface);
    void drawOver(RenderTexture& surface, bool straight, std::optional<Rect> part = {});
    void prepare();
    void drawPicture(const View& view, RenderTexture& picture);
    /// Into the picture kept for the screen; gives the pixels that it drew, none for all.
    std::optional<Rect> drawKeptPicture(RenderTexture& picture, bool wasKept);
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
    uint64_t around_ = 0;  ///< what the picture depends on besides the draw list
};

}  // namespace mavu
