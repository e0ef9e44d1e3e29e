/*
 * Works out which part of its target a camera fills, converts points between world, viewport and
 * screen, and builds the view to draw. The conversions rest on `halfExtent`, the size of the view
 * at a distance, and on `pixelRect`, the camera's area of its surface; both are worked out afresh
 * at each call, so a resized screen or another target counts at once. Enabling enters the camera
 * in the shared roster that `main` and `all` search, and disabling takes it out and drops its kept
 * picture.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Rosters.h"
#include "engine/render/pipeline/ScreenPicture.h"

namespace mavu {

void Camera::describe(Class<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView_);
    c.field("orthographic", &Camera::orthographic_);
    c.field("orthographicSize", &Camera::orthographicSize_);
    c.field("nearClipPlane", &Camera::near_);
    c.field("farClipPlane", &Camera::far_);
    c.property("aspect", &Camera::aspect, &Camera::setAspect);
    c.field("depth", &Camera::depth_);
    c.field("cullingMask", &Camera::cullingMask_);
    c.field("clearFlags", &Camera::clearFlags_);
    c.field("backgroundColor", &Camera::backgroundColor_);
    c.field("renderingPath", &Camera::renderingPath_);
    c.field("allowMSAA", &Camera::allowMSAA_);
    c.field("depthTextureMode", &Camera::depthTextureMode_);
    c.field("targetTexture", &Camera::target_);
    c.field("rect", &Camera::rect_);
    c.property("pixelRect", &Camera::pixelRect, &Camera::setPixelRect);
}

Ref<Camera> Camera::main() {
    for (const auto& camera : rosters->cameras.members())
        if (camera && camera->tag() == "MainCamera") return camera;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras = rosters->cameras.members();
    // Stable, so cameras of equal depth keep their order in the roster. The sorting works on a
    // copy and leaves the roster as it was.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth(); });
    return cameras;
}

void Camera::onEnable() { rosters->cameras.join(this); }

void Camera::onDisable() {
    rosters->cameras.leave(this);
    // The whole memory is emptied before the picture is destroyed, so no fingerprint outlives its
    // picture and a camera enabled again starts afresh.
    mavu::destroy(std::exchange(memory, {}).picture);
}

Vector2 Camera::surfaceSize() const { return target_ ? target_->size() : Screen::size(); }

Rect Camera::pixelRect() const {
    const Vector2 size = surfaceSize();
    // A thousandth of a pixel is the noise of having gone through fractions.
    const auto inPixels = [&](Vector2 fraction) {
        const Vector2 exact = fraction * size, whole(std::round(exact.x), std::round(exact.y));
        // So 100.00001 becomes 100, while 100.5, a real half pixel, stays.
        const auto settled = [&](int i) { return std::abs(exact[i] - whole[i]) < 1e-3f ? whole[i] : exact[i]; };
        return Vector2(settled(0), settled(1));
    };
    return Rect::between(inPixels(rect_.min()), inPixels(rect_.max())).intersection({{0, 0}, size});
}

void Camera::setPixelRect(Rect pixels) {
    // At least one pixel each way, so that a surface without size does not cause a division by
    // zero.
    const Vector2 size = max(surfaceSize(), Vector2::one);
    rect_ = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

Rect Camera::wholePixelRect() const {
    const Rect exact = pixelRect();
    // The edges are rounded, not the size, so rectangles that share an edge still meet without gap
    // or overlap. From 10.4 to 20.6 gives 10 to 21, 11 pixels wide, though the exact width is
    // 10.2.
    return Rect::between({std::round(exact.x), std::round(exact.y)},
                         {std::round(exact.xMax()), std::round(exact.yMax())});
}

int Camera::pixelWidth() const { return int(wholePixelRect().width); }

int Camera::pixelHeight() const { return int(wholePixelRect().height); }

float Camera::aspect() const {
    const Rect area = pixelRect();
    // Zero or less means that no aspect was set. An empty area has no ratio and counts as square.
    return aspect_ > 0 ? aspect_ : area.empty() ? 1 : area.width / area.height;
}

Vector2 Camera::halfExtent(float distance) const {
    const float height =
        orthographic_ ? orthographicSize_ : std::tan(clamp(fieldOfView_, 0.01f, 179) * Deg2Rad / 2) * distance;
    // At 60 degrees and a distance of 10 the half height is tan(30°) * 10, about 5.77; an
    // orthographic view ignores the distance. The tiny least value keeps `worldToViewportPoint`
    // from dividing by zero for a point level with the camera.
    return Vector2(aspect(), 1) * (std::abs(height) > 1e-9f ? height : 1e-9f);
}

Vector3 Camera::worldToViewportPoint(Vector3 point) const {
    const Vector3 local = transform()->inverseTransformDirection(point - transform()->position());
    const Vector2 half = halfExtent(local.z);
    // With half extents of (10, 5), a local x of 5 gives 5 / 10 / 2 + 0.5 = 0.75. Behind a
    // perspective camera the extents turn negative along with z, so a point there may still land
    // between 0 and 1, mirrored: check z as well.
    return {local.x / half.x / 2 + 0.5f, local.y / half.y / 2 + 0.5f, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 point) const {
    // Undoes `worldToViewportPoint`: 0.75 becomes 0.5 of the half width, which is 5 again.
    const Vector3 local((point.xy() * 2 - Vector2::one) * halfExtent(point.z), point.z);
    return transform()->position() + transform()->transformDirection(local);
}

Vector3 Camera::viewportToScreenPoint(Vector3 point) const {
    const Rect area = pixelRect();
    return Vector3(area.min() + point.xy() * area.size(), point.z);
}

Vector3 Camera::screenToViewportPoint(Vector3 point) const {
    const Rect area = pixelRect();
    if (area.empty()) return {0, 0, point.z};
    return {(point.x - area.x) / area.width, (point.y - area.y) / area.height, point.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 point) const { return viewportToScreenPoint(worldToViewportPoint(point)); }

Vector3 Camera::screenToWorldPoint(Vector3 point) const { return viewportToWorldPoint(screenToViewportPoint(point)); }

Ray Camera::viewportPointToRay(Vector2 point) const {
    // Orthographic rays all run straight ahead; perspective ones spread, through the point's place
    // on the plane one unit away.
    const Vector3 local(orthographic_ ? Vector2() : (point * 2 - Vector2::one) * halfExtent(1), 1);
    return {viewportToWorldPoint(Vector3(point, near_)), transform()->transformDirection(local.normalized())};
}

Ray Camera::screenPointToRay(Vector2 point) const {
    return viewportPointToRay(screenToViewportPoint(Vector3(point)).xy());
}

std::array<Plane, 6> Camera::frustumPlanes() const {
    std::array<Plane, 6> planes = view().planes();
    // The far plane is set from `far_` itself, in place of the one the view gave, and faces back
    // to the camera.
    planes[5] = Plane::through(transform()->position() + transform()->forward() * far_, -transform()->forward());
    return planes;
}

View Camera::view() const {
    const Vector2 half = halfExtent(1);
    const Matrix4 projection =
        orthographic_ ? Matrix4::orthographic(-half.x, half.x, -half.y, half.y, near_, far_)
                      : Matrix4::perspective(clamp(fieldOfView_, 0.01f, 179), aspect(), std::max(near_, 1e-4f), far_);
    View view = View::looking(transform()->position(), transform()->rotation(), projection);
    view.camera = const_cast<Camera*>(this);
    view.cullingMask = cullingMask_;
    view.width = pixelWidth();
    view.height = pixelHeight();
    return view;
}

void Camera::render() {
    if (!gl::alive()) return;
    if (!target_) return ScreenPicture::drawOnTop(*this);
    CameraPass(*this).drawToTarget();
    // Last, since hooks are told of a finished picture and may read it. A camera that draws to the
    // screen has returned above, without calling them here.
    CameraPass::callHooks(*this);
}

Bitmap Camera::readPicture() { return (target_ ? *target_ : ScreenPicture::upToDate()).read(wholePixelRect()); }

}  // namespace mavu
