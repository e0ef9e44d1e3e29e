/*
 * Paints a rimmed disc with a glyph on it, pixel by pixel, at the first call of texture(). The
 * result is kept in picture and returned from then on, so later changes to the glyph or the
 * colours do not show.
 */
#include "scene/manipulators/HandleSprite.h"

#include "engine/io/Bitmap.h"

namespace mavu {
namespace {

constexpr int side = 64, glyphSide = 42;
constexpr float outerRadius = 31, innerRadius = 27.5f;  ///< In pixels.

}  // namespace

Ref<Texture> HandleSprite::texture() const {
    if (picture) return picture;
    Bitmap mask(side, side);
    // The offset is (64 - 42) / 2 = 11 pixels on each side, which centres the glyph.
    if (const Ref<Texture2D> source = glyph ? glyph->texture().as<Texture2D>() : nullptr)
        mask.paste(source->bitmap().resized(glyphSide, glyphSide), (side - glyphSide) / 2, (side - glyphSide) / 2);

    picture = make<Texture2D>(side, side, TextureFormat::RGBA32, true);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre. The rim's weight goes from 0 at radius 27 to 1 at
            // 28, and the alpha factor from 1 at 30.5 to 0 at 31.5, so both edges are smoothed
            // over one pixel.
            const float radius = distance(Vector2(x + 0.5f, y + 0.5f), Vector2::one * (side / 2.f));
            const Color color = lerp(lerp(fill, ink, mask.at(x, y)[3] / 255.f), rim, radius - innerRadius + 0.5f);
            picture->setPixel(x, y, color.withAlpha(color.a * clamp01(outerRadius - radius + 0.5f)));
        }
    }
    picture->apply();
    return picture;
}

void HandleSprite::describe(Class<HandleSprite>& c) {
    c.base<Sprite>();
    c.field("glyph", &HandleSprite::glyph);
    c.field("fill", &HandleSprite::fill);
    c.field("rim", &HandleSprite::rim);
    c.field("ink", &HandleSprite::ink);
}

}  // namespace mavu
