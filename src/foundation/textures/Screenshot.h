#pragma once

#include "engine/render/RenderTexture.h"

namespace mavu {

class Camera;

/// Captures a camera's second picture from now. Its textures go with it when the scope ends.
///
///     Screenshot shot(1920, 1080, camera);
///     co_await until([&] { return shot.done; });
///     TextureEx::save(shot.clampSize(160).scaleTexture, path);
class Screenshot {
public:
    /// Takes what the camera draws anyway. None stands for the main camera.
    explicit Screenshot(const Ref<Camera>& camera = nullptr);
    /// Has the camera draw into a texture of that size meanwhile.
    Screenshot(int width, int height, const Ref<Camera>& camera = nullptr);
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    ~Screenshot() { Dispose(); }

    /// The picture, once `done`.
    Ref<Texture2D> texture();
    /// Setting none hands the picture over to the caller.
    void setTexture(Ref<Texture2D> texture) { _texture = std::move(texture); }

    /// The largest size of the picture's shape that fits the box, which may be larger than the picture.
    static Vector2 calculateSize(Vector2 box, Vector2 pictureSize);
    static Vector2 calculateSize(float side, Vector2 pictureSize) { return calculateSize({side, side}, pictureSize); }

    /// These replace `scaleTexture` by the picture fitted into the box, or by the middle square of that.
    Screenshot& clampSize(Vector2 box) { return clamp(box, false); }
    Screenshot& clampSize(float side) { return clamp({side, side}, false); }
    Screenshot& clampSizeCenter(float side) { return clamp({side, side}, true); }

    void Dispose();

    Ref<Camera> camera;
    Ref<RenderTexture> renderTexture;
    bool done = false;
    Ref<Texture2D> scaleTexture;

private:
    class ScreenshotInCamera;

    Screenshot& clamp(Vector2 box, bool toSquare);

    Ref<Texture2D> _texture;
    Ref<ScreenshotInCamera> _hook;
};

}  // namespace mavu
