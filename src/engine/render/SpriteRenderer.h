/*
 * Declares a renderer that keeps its own small quad and hands out a pointer to it, so a shape must
 * not outlive the renderer it came from.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace mavu {

/// Shows a sprite in its object's xy plane, from both sides.
class SpriteRenderer : public Renderer {
public:
    static void describe(Class<SpriteRenderer>& c);

    Ref<Sprite> sprite() const { return sprite_; }
    void setSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Bounds bounds() override;
    Shape shape(const View& view) override;
    void fingerprint(Fingerprint& print) override;

    bool flipX = false, flipY = false;

private:
    Matrix4 quadToWorld();

    Ref<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    Mesh quad_;
    // Texture coordinates that `quad_` was last built for; empty until then.
    std::optional<Rect> quadUv_;
};

}  // namespace mavu
