/*
 * Keeps a mesh for each graphic and rebuilds it on demand. Setters only mark it stale; `mesh` then
 * runs `fillMesh` and the enabled effects in turn. `adaptTo` picks the resolution for that mesh
 * and should come before `mesh` in a frame, since a new resolution makes it stale.
 */
#include "engine/widgets/Graphic.h"

#include "engine/render/Material.h"
#include "engine/widgets/drawing/UiAtlas.h"
#include "engine/widgets/layout/Layout.h"

namespace mavu {

Ref<Texture> Graphic::mainTexture() const { return _material ? _material->mainTexture() : nullptr; }

void Graphic::fillMesh(UiMesh& mesh) {
    if (!rect().empty()) mesh.addRect(rect(), _color);
}

void Graphic::onEnable() {
    rectTransform().parts().graphic = this;
    setVerticesDirty();
    setLayoutDirty();
}

void Graphic::onDisable() {
    _tint = Color::white;
    RectTransform& rect = rectTransform();
    // The slot is cleared only if it still holds this graphic, so another one that has taken it
    // stays registered.
    if (rect.parts().graphic == this) rect.parts().graphic = nullptr;
    // Marks directly, because `setLayoutDirty` does nothing for a graphic that is not active and
    // enabled.
    Layout::markDirty(rect);
}

void Graphic::setLayoutDirty() {
    if (activeAndEnabled()) Layout::markDirty(rectTransform());
}

void Graphic::adaptTo(float scale, float canvasScale) {
    constexpr float coarsest = 0.05f, finest = 4096, tolerableZoom = 1.3f;
    auto alike = [](float a, float b) { return std::abs(a - b) <= b * 1e-4f; };
    // Only the first call in a frame moves the history on. After a gap in showing, the earlier
    // scale is set to the present one, so a graphic that reappears does not count as zooming.
    if (const int64_t frames = Time::frame() - std::exchange(_shownFrame, Time::frame()); frames > 0) {
        _scaleBefore = frames == 1 ? _shownScale : scale;
        _shownScale = scale;
    }
    const bool zooming = !alike(scale, _scaleBefore) && !alike(scale, canvasScale);

    // Making glyphs anew for every step of a zoom would flood the atlas: they are stretched until it comes to rest.
    float wanted = scale;
    // With a resolution and canvas scale of 1, a zoom through 1.1 and 1.2 keeps the mesh at 1; at
    // 1.4 it is remade for 1.4. Once the scale is the same in two successive frames, the mesh is
    // made for exactly that.
    if (zooming && scale < _pixelsPerUnit * tolerableZoom)
        wanted = std::max(_pixelsPerUnit, canvasScale);
    else if (zooming)
        wanted = std::max(scale, canvasScale);
    wanted = clamp(wanted, coarsest, finest);
    if (!alike(wanted, _pixelsPerUnit)) change(_pixelsPerUnit, wanted);
}

const UiMesh& Graphic::mesh() {
    const Rect area = rect();
    // Read before filling: if filling empties the atlas, the stored number is outdated and the
    // next call builds the mesh again.
    const int generation = UiAtlas::shared().generation();
    if (!_meshIsStale && area == _meshRect && generation == _atlasGeneration) return _mesh;

    _mesh.clear();
    guarded(
        [&] {
            fillMesh(_mesh);
            for (auto& effect : getAll<MeshEffect>())
                if (effect->enabled()) effect->modifyMesh(_mesh);
        },
        this);
    // A broken mesh is dropped whole, and it stays empty until something makes it stale, rather
    // than being retried for every picture.
    if (FAILED_IF(!_mesh.valid(), path())) _mesh.clear();
    _meshBounds = _mesh.bounds();
    _meshRect = area;
    _atlasGeneration = generation;
    _meshIsStale = false;
    return _mesh;
}

bool Graphic::hits(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    if (!rectTransform().containsScreenPoint(screenPoint, eventCamera)) return false;
    // Disabled filters have no say, and without filters the rectangle alone decides.
    return std::ranges::all_of(getAll<IRaycastFilter>(), [&](const Ref<IRaycastFilter>& filter) {
        return !filter.as<Component>()->enabled() || filter->isRaycastLocationValid(screenPoint, eventCamera);
    });
}

void Graphic::describe(Class<Graphic>& c) {
    c.base<UiComponent>();
    c.field("color", &Graphic::color, &Graphic::setColor);
    c.field("raycastTarget", &Graphic::_raycastTarget);
    c.field("material", &Graphic::_material);
    c.property("tint", &Graphic::tint, &Graphic::setTint);
}

void MeshEffect::setVerticesDirty() {
    if (Ref<Graphic> graphic = created() ? get<Graphic>() : nullptr) graphic->setVerticesDirty();
}

}  // namespace mavu
