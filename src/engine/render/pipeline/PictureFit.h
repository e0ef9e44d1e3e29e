#pragma once

#include "engine/render/Renderer.h"

namespace mavu {

/// How a texture on a flat quad lands on a surface's pixels. It decides the cheapest sound way to read it.
struct PictureFit {
    /// None unless the shape is a quad that faces the view. `tiling` is the texture's scale and offset.
    static std::optional<PictureFit> of(const Shape& shape, const Matrix4& worldToClip, Rect viewport,
                                        Vector2 textureSize, Vector4 tiling);

    /// Every pixel's centre lies on that of a texel.
    bool texelForPixel(Vector2 textureSize) const;
    float texelsPerPixel() const;
    /// The pixels that these texels can show in.
    Rect pixelsOf(Rect texels) const;

    Vector2 origin, stepX, stepY;  ///< in pixels: the texture's corner, and one texel along each of its axes
};

/// The pixels that a shape can touch.
Rect pixelsOf(const Shape& shape, const Matrix4& worldToClip, Rect viewport);
/// The pixels round points of the world; all of them if one lies behind the eye.
Rect pixelsOf(std::span<const Vector3> points, const Matrix4& worldToClip, Rect viewport);

/// The least rectangle around both; an empty one counts for nothing.
Rect united(Rect a, Rect b);
/// Rectangles that do not overlap and cover all the pixels of these, and few more.
std::vector<Rect> separated(std::vector<Rect> rects);

/// A premultiplied copy of a texture, halved `level` times, of which one bilinear sample is free of dark fringes and
/// sparkle. It is kept while it is in use and redrawn only where the texture has changed.
Ref<Texture> displayCopy(Texture& texture, int level);

}  // namespace mavu
