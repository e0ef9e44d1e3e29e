#pragma once

#include "engine/widgets/Graphic.h"

namespace mavu {

/// Shows a texture, or a part of it, over its rectangle. Without one it shows its plain colour.
class RawImage : public Graphic {
public:
    Ref<Texture> texture() const { return _texture; }
    void setTexture(Ref<Texture> texture);
    /// The part shown, in texture coordinates. Beyond 0..1 a texture that repeats is tiled.
    Rect uvRect() const { return _uvRect; }
    void setUvRect(Rect rect) { change(_uvRect, rect); }
    /// Of the corners, in units.
    float radius() const { return _radius; }
    void setRadius(float radius) { change(_radius, radius); }
    /// Fits the picture, in the shape that it has when it is set, into the middle of the rectangle.
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool value) { change(_preserveAspect, value); }

    /// Gives the rectangle the size of the part shown, a pixel to a unit.
    void setNativeSize();

    Ref<Texture> mainTexture() const override { return _texture ? _texture : Graphic::mainTexture(); }

    static void describe(Class<RawImage>& c);

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    Vector2 nativeSize() const;

    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    float _radius = 0;
    bool _preserveAspect = false;
};

}  // namespace mavu
