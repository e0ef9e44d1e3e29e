#pragma once

#include <memory>

#include "engine/widgets/Graphic.h"

namespace mavu {

/// A filled outline, drawn as a fan around its centre, that takes pointers only inside. For that its corners must run
/// counter-clockwise.
class Polygon : public Graphic, public IRaycastFilter {
public:
    /// In the coordinates of its rectangle.
    using Corners = std::vector<Vector2>;
    /// Several polygons may show one list.
    using SharedCorners = std::shared_ptr<Corners>;
    /// The first has u run from 0 at the centre to `uvScale` at the rim; the others cycle a small table round the rim.
    enum class UVType { _1D_UV, _2D_UV_A, _2D_UV_B, _2D_UV_C };
    static constexpr float epsilon = 0.0001f;

    /// Never null. Call `setVerticesDirty` after editing it.
    SharedCorners points = std::make_shared<Corners>();

    UVType uvType() const { return _uvType; }
    void setUvType(UVType type) { change(_uvType, type); }
    float uvScale() const { return _uvScale; }
    void setUvScale(float scale) { change(_uvScale, scale); }
    Ref<Texture> texture() const { return _texture; }
    void setTexture(Ref<Texture> texture) { _texture = std::move(texture); }
    Ref<Texture> mainTexture() const override;

    virtual Vector2 _center() const { return rect().center(); }
    Vector2 getUV(int i) const;
    Vector2 getCenterUV() const { return _uvType == UVType::_1D_UV ? Vector2::zero : Vector2(0.5f, 0.5f); }

    /// Puts the corners on the ellipse inside the rectangle, the first at the top.
    virtual void build(int corners);
    void Quadrilateral() { build(4); }
    void Pentagons() { build(5); }
    void Hexagon() { build(6); }
    void Circle() { build(24); }

    /// A hexagon with upright sides that fills the rectangle, and that without a half or with a flat end.
    void Hexagon_Center();
    void Hexagon_Cut_Left();
    void Hexagon_Cut_Right();
    void Hexagon_Cut_Up();
    void Hexagon_Cut_Down();
    void Hexagon_Cut_Left_Up();
    void Hexagon_Cut_Left_Down();
    void Hexagon_Cut_Right_Up();
    void Hexagon_Cut_Right_Down();

    bool isRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;
    /// From one side only; edges count as inside.
    static bool isPointInTriangle(const Ray& ray, Vector3 v0, Vector3 v1, Vector3 v2);

    static void describe(Class<Polygon>& c);

protected:
    void fillMesh(UiMesh& mesh) override;
    int cornerCount() const { return int(points->size()); }
    /// Any index counts round the outline.
    Vector2 corner(int i) const { return (*points)[(i % cornerCount() + cornerCount()) % cornerCount()]; }

private:
    void removeCorners(int first, int count);
    void raise(int i) { (*points)[i].y = rect().yMax(); }
    void lower(int i) { (*points)[i].y = rect().y; }

    UVType _uvType = UVType::_1D_UV;
    float _uvScale = 1;
    Ref<Texture> _texture;
};

/// Smooths the outline of the polygon beside it by a fringe of one pixel, since canvases are not multisampled.
class PolygonFringe : public MeshEffect {
public:
    void modifyMesh(UiMesh& mesh) override;
};

}  // namespace mavu
