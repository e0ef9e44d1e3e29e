/*
 * Works out which part of a texture a sprite shows and how large it is in the world. `uvRect()`
 * and `localRect()` both start from `rect()`, which resolves an empty rectangle to the whole
 * texture.
 */
#include "engine/render/Sprite.h"

namespace mavu {

Sprite::Sprite(Ref<Texture> texture) : texture_(texture) {}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : pivot(pivot), pixelsPerUnit(pixelsPerUnit), texture_(texture), rect_(rect) {}

void Sprite::describe(Class<Sprite>& c) {
    c.property("name", &Sprite::name, &Sprite::setName);
    c.field("texture", &Sprite::texture, &Sprite::setTexture);
    c.field("rect", &Sprite::rect, &Sprite::setRect);
    c.field("pivot", &Sprite::pivot);
    c.field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    c.field("border", &Sprite::border);
}

Rect Sprite::rect() const {
    if (!rect_.empty()) return rect_;
    const Ref<Texture> whole = texture();
    return whole ? Rect({0, 0}, whole->size()) : Rect();
}

Rect Sprite::uvRect() const {
    const Ref<Texture> whole = texture();
    if (!whole) return {0, 0, 1, 1};
    // In a 256 x 128 texture the pixels (64, 32) with size 64 x 32 give (0.25, 0.25) with size
    // 0.25 x 0.25.
    const Vector2 perPixel(1.f / whole->width(), 1.f / whole->height());
    return {rect().min() * perPixel, rect().size() * perPixel};
}

Rect Sprite::localRect() const {
    // 200 x 100 pixels at 100 per unit with a centred pivot reach from (-1, -0.5) with size (2,
    // 1). Tiny prevents a division by zero.
    const Vector2 size = rect().size() / std::max(pixelsPerUnit, Tiny);
    return {-size * pivot, size};
}

}  // namespace mavu
