/*
 * Takes a picture of a camera through a hook component that waits for the camera's second
 * rendering. With a size given, the camera draws into a pooled render texture that is read back on
 * demand; otherwise the hook reads the camera's picture itself. The clamp methods then derive a
 * thumbnail from that picture. Dispose unhooks, frees both textures and gives the camera its
 * target back.
 */
#include "foundation/textures/Screenshot.h"

#include "engine/io/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/RenderTarget.h"

namespace mavu {
namespace {

/// Shrinks by averaging, since sampling would make the thumbnail of a large picture jagged.
Bitmap scaledCopy(const Ref<Texture2D>& texture, int width, int height) {
    // The width alone decides, as clamp keeps the picture's shape and both sides shrink or grow
    // together. Only enlarging goes through the GPU.
    if (width <= texture->width()) return texture->bitmap().resized(width, height);
    const RenderTarget target(width, height);
    Graphics::blit(texture, target.renderTexture);
    return target.renderTexture->read();
}

}  // namespace

class Screenshot::ScreenshotInCamera : public Component, public ICameraHook {
public:
    /// Null once the picture is taken or no longer wanted.
    Screenshot* screenshot = nullptr;

    void onCameraRendered(Camera& camera) override {
        // The first picture may have been laid out before the camera and its scene were set up for the shot.
        if (!screenshot || i++ == 0) return;
        // A render texture keeps the picture until `texture` asks for it; without one it has to be
        // read now.
        if (!screenshot->renderTexture) screenshot->_texture = make<Texture2D>(camera.readPicture(), true);
        screenshot->done = true;
        retire();
    }

    void retire() {
        // Cleared first, so that a further rendering before the component is gone returns at once.
        screenshot = nullptr;
        NodusEx::destroy(this);
    }

private:
    int i = 0;
};

Screenshot::Screenshot(const Ref<Camera>& chosen) : camera(chosen ? chosen : Camera::main()) {
    _hook = camera->add<ScreenshotInCamera>();
    // The hook holds a plain pointer to this object, which is why Dispose has to retire it.
    _hook->screenshot = this;
}

Screenshot::Screenshot(int width, int height, const Ref<Camera>& chosen) : Screenshot(chosen) {
    constexpr int depthBits = 32;
    renderTexture = RenderTexture::getTemporary(width, height, depthBits);
    renderTexture->setName("Screenshot");
    camera->setTargetTexture(renderTexture);
}

Ref<Texture2D> Screenshot::texture() {
    // The read-back is kept for later calls, so asking before `done` would fix whatever the render
    // texture held at that moment.
    if (!_texture && renderTexture) _texture = TextureEx::getTexture2D(renderTexture);
    return _texture;
}

Vector2 Screenshot::calculateSize(Vector2 box, Vector2 pictureSize) {
    // Compares the two shapes without dividing. For a 160x160 box and a 1920x1080 picture, a =
    // 172800 and b = 307200, so the width limits and the result is 160 x 172800 / 1920 = 90.
    const float a = box.x * pictureSize.y, b = box.y * pictureSize.x;
    if (a > b) return {b / pictureSize.y, box.y};
    if (a < b) return {box.x, a / pictureSize.x};
    return box;
}

Screenshot& Screenshot::clamp(Vector2 box, bool toSquare) {
    if (FAILED_IF(texture() == null)) return *this;
    // A 4000x10 picture in a box of 160 would be 0.4 high and truncate to no rows at all, hence
    // the minimum of one.
    const Vector2 size = max(calculateSize(box, _texture->size()), Vector2::one);
    Bitmap scaled = scaledCopy(_texture, int(size.x), int(size.y));
    if (toSquare) {
        // A 160x90 thumbnail gives a side of 90, cut from x = 35.
        const int side = std::min(scaled.width, scaled.height);
        scaled = scaled.cropped((scaled.width - side) / 2, (scaled.height - side) / 2, side, side);
    }
    // The previous thumbnail dies here, so a caller must not hold on to it across another clamp.
    destroy(scaleTexture);
    scaleTexture = make<Texture2D>(std::move(scaled), true);
    return *this;
}

void Screenshot::Dispose() {
    if (_hook) _hook->retire();
    destroy(std::exchange(scaleTexture, nullptr));
    destroy(std::exchange(_texture, nullptr));
    if (renderTexture) {
        // Someone may have given the camera another target since, which has to stay. Ours is
        // detached before the pool gets it back, or the camera would go on drawing into it.
        if (camera && camera->targetTexture() == renderTexture) camera->setTargetTexture(nullptr);
        RenderTexture::releaseTemporary(renderTexture);
    }
    renderTexture = nullptr;
}

}  // namespace mavu
