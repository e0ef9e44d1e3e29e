/*
 * Fits canvases to the screen or to their camera, gathers the graphics below them into a batch and
 * paints that. For a picture, `orderIn` refits the canvas and remembers the view, `fingerprint`
 * gathers the batch for that remembered view, and `draw` reuses the batch while its `gathering`
 * value still matches. So `orderIn` has to come before `fingerprint`. Setters that affect the
 * layout refit at once, and `fitAll` does it for the enabled canvases. A scaler on the same object
 * supplies the scale and asks its canvas to refit when its settings change.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/drawing/UiAtlas.h"
#include "engine/widgets/drawing/UiBatch.h"
#include "engine/widgets/drawing/UiPainter.h"

namespace mavu {

namespace {
Global<Roster<Canvas>> canvases;
}

Canvas::Canvas() : _batch(std::make_unique<UiBatch>()) {}
Canvas::~Canvas() = default;

// Takes the last of the canvases found on the way up, and answers null when there is none. `fit`
// and `orderIn` compare the result with `this`, so a nested canvas neither places itself nor
// draws.
Ref<Canvas> Canvas::of(const SceneNode& node) {
    std::vector<Ref<Canvas>> above = node.getAllInParent<Canvas>();
    return above.empty() ? nullptr : above.back();
}

void Canvas::fitAll() {
    canvases->forEach([](Canvas& canvas) { canvas.fit(); });
}

void Canvas::setRenderMode(RenderMode mode) {
    _renderMode = mode;
    fit();
}

void Canvas::setWorldCamera(Ref<Camera> camera) {
    _worldCamera = camera;
    fit();
}

void Canvas::setPlaneDistance(float distance) {
    _planeDistance = distance;
    fit();
}

bool Canvas::isOverlay() const {
    return _renderMode == RenderMode::Overlay || (_renderMode == RenderMode::Camera && !_worldCamera);
}

Ref<Camera> Canvas::eventCamera() const { return isOverlay() ? nullptr : _worldCamera ? _worldCamera : Camera::main(); }

int Canvas::batchCount() const { return int(_batch->draws().size()); }

void Canvas::onCreate() { rectTransform().parts().canvas = this; }

void Canvas::onEnable() {
    canvases->join(this);
    setDrawn(true);
    // `fit` returns early while the canvas is disabled, so changes made by setters in that time
    // take effect here.
    fit();
}

void Canvas::onDisable() {
    canvases->leave(this);
    setDrawn(false);
}

// Leaves world canvases and nested ones where they are. The rectangle becomes `pixels /
// _scaleFactor` units large, and its local scale makes that cover the screen or the camera's view
// exactly.
void Canvas::fit() {
    if (!activeAndEnabled() || _renderMode == RenderMode::World || of(*this) != this) return;
    const Ref<Camera> camera = eventCamera();
    const Vector2 pixels = camera ? camera->pixelRect().size() : Screen::size();
    if (pixels.x < 1 || pixels.y < 1) return;  // A minimised window keeps its layout.
    const Ref<CanvasScaler> scaler = get<CanvasScaler>();
    _scaleFactor = scaler && scaler->enabled() ? scaler->scaleFor(pixels) : 1;

    RectTransform& rect = rectTransform();
    Vector3 centre(pixels / 2);
    Quaternion rotation;
    // World units to one canvas unit. For an overlay a world unit is a pixel, so the scale factor
    // is already the answer.
    float unit = _scaleFactor;
    if (camera) {
        rotation = camera->transform()->rotation();
        centre = camera->transform()->position() + rotation * Vector3::forward * _planeDistance;
        // Half of what the camera sees vertically, in world units. In perspective it grows with
        // the plane distance, so a farther canvas is made larger and looks the same.
        const float halfHeight = camera->orthographic()
                                     ? camera->orthographicSize()
                                     : _planeDistance * std::tan(camera->fieldOfView() / 2 * Deg2Rad);
        // With an orthographic size of 5, a view 1000 pixels high and a scale factor of 2, a unit
        // is 2 * 2 * 5 / 1000 = 0.02. The rectangle is then 500 units high, and 500 * 0.02 = 10 is
        // the full height of the view.
        unit *= 2 * halfHeight / pixels.y;
    }
    const Vector3 inherited = rect.parent() ? rect.parent()->worldScale() : Vector3::one;
    // Divides out the scale of the parents, so that they do not change the size on screen. An axis
    // that they flatten to 0 stays 0 instead of dividing by it.
    auto own = [&](int axis) { return inherited[axis] == 0 ? 0 : unit / inherited[axis]; };
    rect.setLocalScale({own(0), own(1), own(2)});
    rect.setRotation(rotation);
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(pixels / _scaleFactor);
    rect.setPosition(centre);
}

std::optional<DrawOrder> Canvas::orderIn(const View& view) {
    const bool forThisView = _renderMode == RenderMode::World || view.camera == _worldCamera;
    // An overlay shows only in the overlay view. Others need a view with a camera that sees their
    // layer, and in camera mode it must be their own camera.
    const bool shown = isOverlay() ? view.overlay : view.camera && forThisView && view.seesLayer(layer());
    if (!shown || of(*this) != this) return std::nullopt;
    fit();  // A capture may have given the camera a target since the layout stage.
    // `fingerprint` is given no view, so it gathers for this one.
    _askedView = view;
    return DrawOrder{.sortingOrder = sortingOrder, .distance = view.distanceTo(transform()->position())};
}

// A changed value means that the batch no longer fits: another view or size, another scale, or an
// atlas that has been emptied since. A world canvas puts 0 for the scale, just as `collect` passes
// it on.
uint64_t Canvas::gathering(const View& view) const {
    const float scale = _renderMode == RenderMode::World ? 0 : _scaleFactor;
    return Fingerprint().add(view.worldToClip, view.width, view.height, scale, UiAtlas::shared().generation()).value();
}

void Canvas::collect(const View& view) {
    _batch->collect(rectTransform(), view, _renderMode == RenderMode::World ? 0 : _scaleFactor);
    ++Rendering::statistics().uiBatches;
    // Gathering may empty the atlas, which is then the one that the batch points into.
    _gatheredFor = gathering(view);
}

void Canvas::fingerprint(Fingerprint& print) {
    collect(_askedView);
    _batch->fingerprint(print);
}

bool Canvas::hidesView() const { return _renderMode != RenderMode::World && _batch->coversView(); }

void Canvas::draw(const View& view) {
    // A list is drawn before anything changes after it was made, so the batch gathered for its fingerprint stands,
    // unless it has since been gathered for another view or another canvas has emptied the atlas.
    if (gathering(view) != _gatheredFor) collect(view);
    paintUi(*_batch, /*behindScenery=*/_renderMode == RenderMode::World);
}

void Canvas::describe(Class<Canvas>& c) {
    c.base<UiComponent>();
    c.field("renderMode", &Canvas::renderMode, &Canvas::setRenderMode);
    c.field("worldCamera", &Canvas::worldCamera, &Canvas::setWorldCamera);
    c.field("planeDistance", &Canvas::planeDistance, &Canvas::setPlaneDistance);
    c.field("sortingOrder", &Canvas::sortingOrder);
    c.property("scaleFactor", &Canvas::scaleFactor);
    c.property("batchCount", &Canvas::batchCount);
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    refit();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    _match = clamp01(match);
    refit();
}

// Blends the two ratios by powers, so that doubling one and halving the other cancel out at a
// match of 0.5. For 3200 x 900 pixels and a reference of 1600 x 900 the ratios are 2 and 1: match
// 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41. The reference is at least 1 on each axis,
// which rules out a division by zero.
float CanvasScaler::scaleFor(Vector2 pixels) const {
    const Vector2 reference = max(_referenceResolution, Vector2::one);
    return std::pow(pixels.x / reference.x, 1 - _match) * std::pow(pixels.y / reference.y, _match);
}

void CanvasScaler::refit() {
    // Setters may run before the component is created; then there is nothing to refit, and
    // `onEnable` does it later.
    if (Ref<Canvas> canvas = created() ? get<Canvas>() : nullptr) canvas->fit();
}

void CanvasScaler::describe(Class<CanvasScaler>& c) {
    c.field("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::setReferenceResolution);
    c.field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::setMatchWidthOrHeight);
}

}  // namespace mavu
