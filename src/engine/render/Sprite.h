#pragma once

#include "engine/render/Texture.h"

namespace mavu {

/// A rectangle of a texture with a pivot and a size in the world.
class Sprite : public Entity {
public:
    Sprite() = default;
    /// Over the whole texture, pivot at the centre.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);
    static void describe(Class<Sprite>& c);

    virtual Ref<Texture> texture() const { return texture_; }
    void setTexture(Ref<Texture> texture) { texture_ = texture; }

    /// In pixels of the texture. An empty rectangle stands for all of it.
    Rect rect() const;
    void setRect(Rect rect) { rect_ = rect; }

    /// The same in texture coordinates.
    Rect uvRect() const;
    /// The sprite's extent in units around its pivot.
    Rect localRect() const;

    Vector2 pivot{0.5f, 0.5f};  ///< fraction of the rectangle, from its bottom left
    float pixelsPerUnit = 100;
    Vector4 border;  ///< pixels that do not stretch when sliced: left, bottom, right, top

private:
    Ref<Texture> texture_;
    Rect rect_;
};

}  // namespace mavu
