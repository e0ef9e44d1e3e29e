#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"

#include <array>
#include <memory>

namespace mavu {

struct KeptPicture;

enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

/// Forward pictures are multisampled; deferred ones are not, and are faster.
enum class RenderingPath { Forward, Deferred };

enum class DepthTextureMode { None, Depth };

/// A component with this interface is told of each picture that the camera on its object has finished.
/// It may read the picture with `Camera::readPicture` and may destroy itself.
class ICameraHook {
public:
    virtual void onCameraRendered(Camera& camera) = 0;

protected:
    ~ICameraHook() = default;
};

/// Draws the layers of its mask along its +z into a rectangle of the screen or of a texture, once a frame.
class Camera : public Component {
public:
    static void describe(Class<Camera>& c);

    /// The first enabled camera whose object is active and tagged "MainCamera".
    static Ref<Camera> main();
    /// The enabled ones, by rising depth.
    static std::vector<Ref<Camera>> all();

    /// Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the height of the view.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    /// That of the pixel rectangle, unless one was set.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }

    /// Cameras are drawn by rising depth, those with a target texture first.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    LayerMask cullingMask() const { return cullingMask_; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    RenderingPath renderingPath() const { return renderingPath_; }
    void setRenderingPath(RenderingPath path) { renderingPath_ = path; }
    /// Only cameras that clear their colour are multisampled. Switch it off for flat pictures: it is costly.
    bool allowMSAA() const { return allowMSAA_; }
    void setAllowMSAA(bool allow) { allowMSAA_ = allow; }
    /// Kept for its callers; no effect here reads depth.
    void setDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }

    Ref<RenderTexture> targetTexture() const { return target_; }
    void setTargetTexture(Ref<RenderTexture> texture) { target_ = texture; }

    /// The viewport as fractions of the screen or target.
    Rect rect() const { return rect_; }
    void setRect(Rect rect) { rect_ = rect; }
    /// The same in pixels. It may be set beyond the screen and reads back clamped.
    Rect pixelRect() const;
    void setPixelRect(Rect pixels);
    /// The pixels that it really draws.
    Rect wholePixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// In screen and viewport points z is the distance in front of the camera.
    Vector3 worldToScreenPoint(Vector3 point) const;
    Vector3 worldToViewportPoint(Vector3 point) const;
    Vector3 screenToWorldPoint(Vector3 point) const;
    Vector3 viewportToWorldPoint(Vector3 point) const;
    Vector3 screenToViewportPoint(Vector3 point) const;
    Vector3 viewportToScreenPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray screenPointToRay(Vector2 point) const;
    Ray viewportPointToRay(Vector2 point) const;

    /// Left, right, bottom, top, near, far; the normals point inwards.
    std::array<Plane, 6> frustumPlanes() const;
    View view() const;

    /// Draws now, also while disabled.
    void render();
    /// What its pixel rectangle of the screen or target holds.
    Bitmap readPicture();

    /// The last picture, kept by the pipeline while nothing in it changes, and what it needs to draw again only the
    /// part that changed.
    struct Memory {
        Ref<RenderTexture> picture;
        uint64_t fingerprint = 0;
        std::shared_ptr<KeptPicture> parts;
    } memory;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vector2 surfaceSize() const;
    /// Half the width and height of the view at a distance.
    Vector2 halfExtent(float distance) const;

    float fieldOfView_ = 60, orthographicSize_ = 5, near_ = 0.3f, far_ = 1000, aspect_ = 0, depth_ = 0;
    bool orthographic_ = false, allowMSAA_ = true;
    LayerMask cullingMask_;
    ClearFlags clearFlags_ = ClearFlags::Skybox;
    Color backgroundColor_{0.5f, 0.5f, 0.5f, 1};
    RenderingPath renderingPath_ = RenderingPath::Forward;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    Rect rect_{0, 0, 1, 1};
    Ref<RenderTexture> target_;
};

}  // namespace mavu
