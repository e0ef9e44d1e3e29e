/*
 * Sets up the paper's camera and layers, steers where marks are drawn, and bakes quads into the
 * canvas texture. In one-draw mode the draw camera fills `oneDrawTexture`, which
 * `mergeOneDrawLayer` later lays on the canvas; otherwise it draws straight into `_canvasTexture`.
 * Each change of mode or texture ends in `aimDrawCamera`, which keeps the camera's target in step
 * with both. Changes of target finish the stroke under way first, so that a stroke is not split
 * between two textures.
 */
#include "drawing/engine/CanvasController.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/utils/MeshUtil.h"
#include "engine/render/Graphics.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TransformEx.h"
#include "foundation/textures/GraphicsEx.h"
#include "foundation/textures/Screenshot.h"
#include "foundation/textures/TextureEx.h"

namespace mavu::Lumbrix::Controllers {
namespace {

// The reference lies at 100, so a new layer at 99 is just in front of it. At 50 the reference in
// turn comes before new layers.
constexpr float newLayerZ = 99;
constexpr float frontZ = 50;
constexpr float borderWidth = 5;

/// Replaces the filter's mesh, which it owns.
void setPlane(MeshFilter& filter, Vector2 size, const std::string& name) {
    // The old mesh is destroyed, so the filter must not share it with another object.
    const Ref<Mesh> plane = Utils::MeshUtil::CreatePlaneMesh(size);
    plane->setName(name);
    destroy(filter.sharedMesh());
    filter.setSharedMesh(plane);
}

// Frees the mesh and material made for the layer along with its object. The texture is left alone,
// since it may outlive the layer.
void destroyLayer(const Ref<Transform>& layer) {
    if (const auto filter = layer->get<MeshFilter>()) destroy(filter->sharedMesh());
    if (const auto renderer = layer->get<Renderer>()) destroy(renderer->sharedMaterial());
    NodusEx::destroyGO(layer);
}

}  // namespace

Ref<RenderTexture> CanvasController::LayerData::texture() const {
    return layer->material()->mainTexture().as<RenderTexture>();
}

void CanvasController::LayerData::setTexture(const Ref<RenderTexture>& texture) const {
    layer->material()->setMainTexture(texture);
}

float CanvasController::LayerData::alpha() const { return layer->material()->getFloat("_alpha"); }

void CanvasController::LayerData::setAlpha(float alpha) const { layer->material()->setFloat("_alpha", alpha); }

bool CanvasController::LayerData::active() const { return layer->activeSelf(); }

void CanvasController::LayerData::setActive(bool active) const { layer->setActive(active); }

void CanvasController::LayerData::setZPosititon(float z) const {
    // A z of -1 gives 99, the depth at which new layers start.
    TransformEx::setLocalPositionZ(layer->transform(), zPosititonStart + z);
}

bool CanvasController::open(int w, int h) {
    // Both checks come before the first assignment, so a refused call leaves an open paper as it
    // was.
    if (failedIf(!CanvasConfig::isPaperSize(Vector2(w, h)), "bad paper size  width=", w, "  height=", h)) return false;
    _drawCamera = transform()->parent()->find<Camera>("drawCamera");
    if (failedIf(!_drawCamera, "_canvasCamera == null")) return false;
    FAILED_IF(width != 0);

    // The size is set first because the camera, the planes and the new layer are all measured from
    // it.
    width = w;
    height = h;
    initCanvasCamera();
    // Has to precede `createLayer`: it records the scene's own objects, and a layer made earlier
    // would be recorded with them and survive `deleteAllLayers`.
    initOutLineLayer();
    screenCameraController->open();
    if (oneDrawLayer) destroyLayer(oneDrawLayer->transform());
    oneDrawLayer = createLayer("oneDrawLayer");
    oneDrawLayerData().setTexture(oneDrawTexture);
    return true;
}

void CanvasController::initCanvasCamera() {
    _drawCamera->setOrthographic(true);
    _drawCamera->setBackgroundColor(Color::clear);
    // The orthographic size is half the visible height. For a paper of 1920 by 1080 it is 540 and
    // the aspect 16:9, so the view covers exactly 1920 by 1080 units.
    _drawCamera->setOrthographicSize(size().y / 2);
    _drawCamera->setAspect(size().x / size().y);
    // Nothing is cleared between frames, so marks pile up in the target until it is cleared
    // explicitly.
    _drawCamera->setClearFlags(ClearFlags::Nothing);

    if (FAILED_IF(oneDrawTexture != null)) oneDrawTexture->destroy();
    oneDrawTexture = make<RenderTexture>(width, height, CanvasConfig::FrameRTDepth, CanvasConfig::FrameRTFormat);
    oneDrawTexture->setName("oneDraw");
    // Comes last, so that the camera aims at the new texture and not at the one just destroyed.
    aimDrawCamera();
}

void CanvasController::initOutLineLayer() {
    initIgnoreLayersByDelete();
    setPlane(*outLineLayerA(), size(), outLineLayerA()->name());
    // The border adds 5 units on each side: behind a paper of 1000 by 800 lies a plane of 1010 by
    // 810.
    setPlane(*outLineLayerB(), size() + Vector2::one * 2 * borderWidth, outLineLayerB()->name());
}

void CanvasController::initIgnoreLayersByDelete() {
    // Gathered once, while the list is still empty. Hidden objects are included, or they would
    // later be taken for layers and destroyed.
    if (ignoreLayersByDelete.empty()) ignoreLayersByDelete = getAllInChildren<Transform>(Inactive::Include);
}

void CanvasController::close() {
    // The stroke is finished while its textures and layers still exist.
    screenCameraController->finishStroke();
    screenCameraController->close();
    deleteAllLayers();
    // The object itself went with `deleteAllLayers`; this drops the reference to it.
    oneDrawLayer = nullptr;
    mavu::destroy(std::exchange(oneDrawTexture, nullptr));
    // Only let go, not destroyed, unlike `oneDrawTexture`, which is created here. With both gone,
    // `aimDrawCamera` finds no target and switches the camera off.
    _canvasTexture = nullptr;
    aimDrawCamera();
    width = 0;
}

void CanvasController::deleteAllLayers() {
    initIgnoreLayersByDelete();
    for (const Ref<Transform>& child : transform()->children())
        if (std::ranges::count(ignoreLayersByDelete, child) == 0) destroyLayer(child);
}

void CanvasController::setCanvasTexture(Ref<RenderTexture> texture) {
    // Done before the assignment, so that the stroke ends on the texture it was begun on.
    if (texture != _canvasTexture) screenCameraController->finishStroke();
    _canvasTexture = std::move(texture);
    aimDrawCamera();
}

void CanvasController::setOneDrawMode(bool on) {
    // The old mode must still hold here, because `mergeOneDrawLayer` does nothing once the mode is
    // off and the stroke would stay in `oneDrawTexture`.
    if (on != _oneDrawMode) screenCameraController->finishStroke();
    _oneDrawMode = on;
    aimDrawCamera();
}

void CanvasController::aimDrawCamera() {
    // There is no camera before the first `open`. Mode and texture may be set earlier all the
    // same, as `open` aims again.
    if (!_drawCamera) return;
    _drawCamera->setTargetTexture(_oneDrawMode ? oneDrawTexture : _canvasTexture);
    // Without a target it would draw on the screen.
    _drawCamera->setEnabled(bool(_drawCamera->targetTexture()));
}

void CanvasController::clearOneDrawLayer() { TextureEx::clear(oneDrawTexture, clearColor); }

void CanvasController::clearCanvas(const Ref<RenderTexture>& r) {
    TextureEx::clear(r ? r : _canvasTexture, clearColor);
}

Routine CanvasController::mergeOneDrawLayerToCanvaLayerE() {
    if (!_oneDrawMode) co_return;
    co_await nextFrame();
    // Checks the mode again, since it may have changed during the frame of waiting.
    mergeOneDrawLayer();
}

void CanvasController::mergeOneDrawLayer() {
    if (!_oneDrawMode) return;
    // Without a canvas texture the stroke is discarded. The clearing follows in either case, or
    // the next merge would lay the same marks down again.
    if (_canvasTexture) GraphicsEx::blit(oneDrawTexture, 1, _canvasTexture);
    clearOneDrawLayer();
}

Ref<Renderer> CanvasController::createLayer(const std::string& name, const Ref<Shader>& shader) {
    const Ref<SceneObject> quad = Utils::MeshUtil::CreatePlaneNodus(size().x, size().y, name);
    quad->setLayer(paintLayerId);
    quad->transform()->setParent(transform(), Keep::Local);
    quad->transform()->setLocalPosition({0, 0, newLayerZ});
    const Ref<Renderer> renderer = quad->get<Renderer>();
    // Each layer gets a material of its own, so that setting its texture or opacity leaves the
    // others alone.
    renderer->setMaterial(make<Material>(shader ? shader : layerShader));
    return renderer;
}

CanvasController::LayerData CanvasController::getLayer(const std::string& name, const Ref<Shader>& shader) {
    // The shader counts only when the layer is created; one that is found keeps its material.
    const Ref<Renderer> layer = find<Renderer>(name);
    return {layer ? layer : createLayer(name, shader)};
}

Ref<Transform> CanvasController::curLayerT() const {
    // Without this test, a layer that has no texture would match a canvas texture of none.
    if (!_canvasTexture) return nullptr;
    for (const Ref<Renderer>& layer : getAllInChildren<Renderer>())
        if (const Ref<Material> material = layer->sharedMaterial();
            material && material->mainTexture() == _canvasTexture)
            return layer->transform();
    return nullptr;
}

void CanvasController::removeLayer(const std::string& name) {
    if (const Ref<Renderer> layer = find<Renderer>(name)) destroyLayer(layer->transform());
}

void CanvasController::removeLayer(const std::string& prefix, int startIndex) {
    const std::string name = concat(prefix, startIndex);
    while (find<Renderer>(name)) removeLayer(name);
}

Ref<Material> CanvasController::shownReferMaterial() const { return referLayerT()->get<Renderer>()->material(); }

Ref<Texture2D> CanvasController::referTexture() const { return shownReferMaterial()->mainTexture().as<Texture2D>(); }

float CanvasController::referWhite() const { return shownReferMaterial()->getFloat("_white"); }

void CanvasController::setReferWhite(float white) { shownReferMaterial()->setFloat("_white", white); }

void CanvasController::setHelpLayer(bool v) {
    referLayerT()->setActive(v);
    outLineLayerA()->setActive(v);
    outLineLayerB()->setActive(v);
}

void CanvasController::setRefer(const Ref<Texture2D>& refer) {
    const Ref<Transform> quad = referLayerT();
    quad->setLayer(paintLayerId);
    TransformEx::setLocalPositionZ(quad, zPosititonStart);
    referMaterial = shownReferMaterial();
    referMaterial->setMainTexture(refer);
    // No picture leaves a plane of zero size and no texture. The object's active state is not
    // touched; `setHelpLayer` governs that.
    if (!refer) return setPlane(*quad->get<MeshFilter>(), Vector2::zero, "");
    refer->setFilterMode(FilterMode::Bilinear);
    // The plane takes its size from the paper and the picture together, so this needs an open
    // paper.
    setPlane(*quad->get<MeshFilter>(), Screenshot::calculateSize(size(), refer->size()), refer->name());
}

Routine CanvasController::merge(Ref<Transform> curLayerT) {
    if (FAILED_IF(curLayerT == null) || FAILED_IF(_canvasTexture == null)) co_return;
    // Finished first, so that the stroke is already on the canvas when the undo step is taken.
    screenCameraController->finishStroke();
    // Held for the clean-up, which runs a frame later, when `_canvasTexture` may be another one.
    const Ref<RenderTexture> target = _canvasTexture;
    const Ref<Material> material = curLayerT->get<Renderer>()->material();
    const Ref<Mesh> mesh = curLayerT->get<MeshFilter>()->sharedMesh();
    // This is also where a reference without a picture ends: it has a mesh but no texture.
    if (!mesh || !material->mainTexture()) co_return;

    const ScopeExit restoreMode([this, mode = _oneDrawMode] { setOneDrawMode(mode); });
    // Points the draw camera at the canvas texture; in one-draw mode the quad would land in
    // `oneDrawTexture`. The former mode returns when the routine ends, after the clean-up below,
    // because scope guards run in reverse order.
    setOneDrawMode(false);
    const Ref<QmPaintUndoManager> undo = screenCameraController->undoManager();
    // Taken before the clearing further down, so that it holds the canvas as it was.
    undo->addUndo(target);

    // A layer that is baked onto itself is drawn from a copy, and goes on being shown at its own opacity.
    const Ref<Material> baked = material->copy();
    // A texture cannot reliably be read while it is being drawn to, hence the copy when source and
    // target are the same.
    const Ref<Texture2D> copy = material->mainTexture() == target ? TextureEx::getTexture2D(target) : nullptr;
    const ScopeExit cleanUp([=] {
        if (copy && material) material->setMainTexture(target);
        mavu::destroy(copy);
        mavu::destroy(baked);
    });
    if (copy) {
        material->setMainTexture(copy);
        baked->setMainTexture(copy);
        // The layer's opacity is applied when it is shown. Baking it in too would apply it twice:
        // 0.5 would look like 0.25.
        baked->setFloat("_alpha", 1);
        // The copy is to replace the old pixels; without the clearing it would be blended over
        // them.
        TextureEx::clear(target, Color::clear);
    }
    Graphics::drawMesh(mesh, curLayerT->localToWorld(), baked, brushLayerId, _drawCamera);
    // Drawn and recorded at once, so that nothing can come between the clearing and the step.
    Graphics::drawQueuedNow(*_drawCamera);
    undo->addRedo(target);
    // Keeps the copies alive and the mode off for one more frame before the guards run.
    co_await nextFrame();
}

Routine CanvasController::referMerge() {
    // The values are captured here, so the guard has to stand before the two changes. It also
    // restores them when `merge` gives up early.
    const ScopeExit restore([this, white = referWhite(), z = referLayerT()->localPosition().z] {
        setReferWhite(white);
        TransformEx::setLocalPositionZ(referLayerT(), z);
    });
    // Must precede `merge`, which copies the material as it is at that moment.
    setReferWhite(0);
    TransformEx::setLocalPositionZ(referLayerT(), frontZ);
    // Awaited, so that the wash and depth are not restored before the bake is done.
    co_await merge(referLayerT());
}

void CanvasController::describe(Class<CanvasController>& c) {
    c.base<TSingleton>();
    c.property("width", &CanvasController::width);
    c.property("height", &CanvasController::height);
    c.field("brushLayerId", &CanvasController::brushLayerId);
    c.field("tempRenderLayerId", &CanvasController::tempRenderLayerId);
    c.field("paintLayerId", &CanvasController::paintLayerId);
    c.field("screenCameraController", &CanvasController::screenCameraController);
    c.field("clearColor", &CanvasController::clearColor);
    c.field("layerShader", &CanvasController::layerShader);
    c.property("canvasTexture", &CanvasController::canvasTexture);
    c.property("oneDrawMode", &CanvasController::oneDrawMode);
    c.property("referTexture", &CanvasController::referTexture);
    c.property("referWhite", &CanvasController::referWhite);
}

}  // namespace mavu::Lumbrix::Controllers
