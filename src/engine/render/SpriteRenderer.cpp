/*
 * Draws a sprite as one unit quad, which `quadToWorld()` stretches to the sprite's size; moving,
 * flipping or tinting it leaves the mesh alone.
 */
#include "engine/render/SpriteRenderer.h"

namespace mavu {

void SpriteRenderer::describe(Class<SpriteRenderer>& c) {
    c.base<Renderer>();
    c.field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite);
    c.field("color", &SpriteRenderer::color, &SpriteRenderer::setColor);
    c.field("flipX", &SpriteRenderer::flipX);
    c.field("flipY", &SpriteRenderer::flipY);
}

Matrix4 SpriteRenderer::quadToWorld() {
    const Rect area = sprite_ ? sprite_->localRect() : Rect();
    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // Corner and size are both negated, which mirrors about the pivot: an extent from -0.5 to 1.5
    // becomes 0.5 to -1.5. Without a sprite the quad shrinks to a point.
    return transform()->localToWorld() * Matrix4::trs(Vector3(area.min() * flip), {}, Vector3(area.size() * flip, 1));
}

Bounds SpriteRenderer::bounds() { return Bounds::between({0, 0, 0}, {1, 1, 0}).transformed(quadToWorld()); }

Shape SpriteRenderer::shape(const View&) {
    if (!sprite_ || !sprite_->texture()) return {};
    // The stored rectangle is empty at first, so the first call always builds the quad.
    if (const Rect uv = sprite_->uvRect(); std::exchange(quadUv_, uv) != uv) {
        quad_.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
        quad_.setUv({uv.min(), {uv.x, uv.yMax()}, {uv.xMax(), uv.y}, uv.max()});
        quad_.setTriangles({0, 1, 2, 2, 1, 3});
    }
    return {&quad_, quadToWorld(), color_, sprite_->texture()};
}

void SpriteRenderer::fingerprint(Fingerprint& print) {
    // Flips count through the matrix, and the texture's version stands for its pixels and
    // sampling.
    if (sprite_ && sprite_->texture()) print.add(sprite_->texture()->version(), sprite_->rect(), color_, quadToWorld());
}

}  // namespace mavu
