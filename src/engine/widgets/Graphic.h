#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiMesh.h"

namespace mavu {

class Material;
class Texture;

/// A component with this interface, the graphic itself included, can refuse pointers that are inside the rectangle
/// of the graphic on its object. When that graphic is a mask, it refuses them for everything below too.
class IRaycastFilter {
public:
    virtual bool isRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;

protected:
    ~IRaycastFilter() = default;
};

/// Something that a canvas draws in a rectangle and that pointers can hit. An object has at most one.
/// By itself it is a flat rectangle; with a clear colour it only takes pointers, and costs no drawing.
class Graphic : public UiComponent {
public:
    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }
    /// Multiplies the colour; controls show their state by it. Switching the graphic off makes it white again.
    Color tint() const { return _tint; }
    void setTint(Color tint) { _tint = tint; }
    bool raycastTarget() const { return _raycastTarget; }
    /// A canvas takes from it only the main texture, for a graphic that has none of its own.
    Ref<Material> material() const { return _material; }
    void setMaterial(Ref<Material> material) { _material = material; }

    /// What the vertices' `uv` point into; none is white. Asked for every picture, so a change needs no marking.
    virtual Ref<Texture> mainTexture() const;
    Rect rect() const { return rectTransform().rect(); }

    /// Has `fillMesh` run again before the next picture. A change of rectangle, colour or resolution does so itself.
    void setVerticesDirty() { _meshIsStale = true; }
    /// Up to date, with its effects applied.
    const UiMesh& mesh();
    /// What the vertices of `mesh` span.
    const Rect& meshBounds() const { return _meshBounds; }
    /// The resolution that the mesh is made for.
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// Tells it at how many pixels to a unit it is about to be drawn, on a canvas whose own scale is `canvasScale`.
    void adaptTo(float pixelsPerUnit, float canvasScale);

    /// Whether the point is in the rectangle and passes the filters. Masks and groups are the ray caster's matter.
    bool hits(Vector2 screenPoint, const Ref<Camera>& eventCamera);

    static void describe(Class<Graphic>& c);

protected:
    /// Adds the triangles to an empty mesh, in the coordinates of `rect`.
    virtual void fillMesh(UiMesh& mesh);
    void onEnable() override;
    void onDisable() override;

    /// Stores a value that the mesh depends on, and answers whether it was new.
    template <class T>
    bool change(T& member, const T& value) {
        const bool differs = !(member == value);
        member = value;
        _meshIsStale |= differs;
        return differs;
    }
    /// Says that the size it would like to have is no longer the same.
    void setLayoutDirty();

private:
    Color _color = Color::white, _tint = Color::white;
    bool _raycastTarget = true;
    Ref<Material> _material;

    UiMesh _mesh;
    Rect _meshRect, _meshBounds;
    int _atlasGeneration = 0;
    bool _meshIsStale = true;
    float _pixelsPerUnit = 1;
    float _shownScale = 0, _scaleBefore = 0;  ///< In `_shownFrame` and the frame before it.
    int64_t _shownFrame = -2;
};

/// Changes the mesh of the graphic on its object after that was filled.
class MeshEffect : public UiComponent {
public:
    virtual void modifyMesh(UiMesh& mesh) = 0;

protected:
    void onEnable() override { setVerticesDirty(); }
    void onDisable() override { setVerticesDirty(); }
    void setVerticesDirty();
};

}  // namespace mavu
