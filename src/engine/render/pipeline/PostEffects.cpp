/*
 * Adds bloom, defocus and lens flares to a picture that is already drawn. Bloom and defocus blur
 * in two passes, across and then down, by way of a borrowed texture, since a pass must not read
 * the texture it draws to. Flares are worked out once, when the object is made from a view, and
 * held as areas in fractions of that view. They can then be fingerprinted, and drawn onto a
 * picture of the whole view or of a part of it.
 */
#include "engine/render/pipeline/PostEffects.h"

#include "engine/core/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/effects/Bloom.h"
#include "engine/render/effects/Blur.h"
#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

void blur(Ref<Texture> from, RenderTexture& to, Vector2 step) {
    Material& material = stockMaterial("effects/blur");
    material.setVector("_Step", {step.x, step.y, 0, 0});
    Painter(Surface::premultiplied(to)).cover(material.state(), from);
}

void addLight(RenderTexture& picture, Ref<Texture> texture, Color color, std::optional<Rect> area = {}) {
    Material& glow = stockMaterial("effects/glow");
    glow.setColor(color);
    Painter(Surface::premultiplied(picture)).cover(glow.state(), texture, area);
}

/// From -1 to 1 across the picture. A sun outside the picture glares in from the side on which it stands.
std::optional<Vector2> glareSource(const Light& light, const View& view) {
    // A sun has a direction but no place, so it is projected as a point at infinity (w = 0),
    // against the way its light travels.
    const bool isSun = light.type() == LightType::Directional;
    const Vector4 clip = view.worldToClip * (isSun ? Vector4(-light.transform()->forward(), 0)
                                                   : Vector4(light.transform()->position(), 1));
    const Vector2 across(clip.x, clip.y);
    // The divisor keeps x within 0.8 and y within 0.7 of the centre: clip.x = 2 with clip.w = 0.5
    // gives 2 / 2.5 = 0.8. It stays positive for a sun behind the eye, so the side is kept, and
    // Tiny prevents a division by zero.
    if (isSun) return across / std::max({clip.w, std::abs(clip.x) / 0.8f, std::abs(clip.y) / 0.7f, Tiny});
    // A lamp at or behind the eye has no place in the picture and gives no flare.
    return clip.w > Tiny ? std::optional(across / clip.w) : std::nullopt;
}

}  // namespace

void addBloom(RenderTexture& picture, const Bloom& bloom) {
    const int width = std::max(picture.width() / 4, 1), height = std::max(picture.height() / 4, 1);
    const Borrowed glow(width, height), spare(width, height);
    Material& bright = stockMaterial("effects/bright");
    bright.setFloat("_Threshold", bloom.threshold);
    Painter(Surface::premultiplied(*glow)).cover(bright.state(), &picture);

    const float step = bloom.radius / 4;
    // Scaling by height / width makes the step the same number of pixels both ways: at 400 by 200,
    // 0.02 becomes 0.01 across, and both are 4 pixels.
    blur(glow.ref(), *spare, {step * height / width, 0});
    blur(spare.ref(), *glow, {0, step});
    addLight(picture, glow.ref(), (Color::white * bloom.intensity).withAlpha(1));
}

void defocus(RenderTexture& picture, const Blur& effect) {
    const Borrowed spare(picture.width(), picture.height());
    const float step = effect.radius / 4;
    blur(&picture, *spare, {step * picture.height() / picture.width(), 0});
    // The second pass goes back over the picture itself, which by now has been read in full.
    blur(spare.ref(), picture, {0, step});
}

Flares::Flares(const View& view) {
    const auto add = [&](Ref<Texture> texture, Vector2 at, float size, Color color) {
        // Size is a fraction of the view's height. In a view of 200 by 100, size 0.2 at the centre
        // gives an extent of 0.1 by 0.2, and x runs from 0.45 to 0.55.
        const Vector2 extent(size * view.height / std::max(view.width, 1), size);
        glints_.push_back({texture, {(at + Vector2::one - extent) / 2, extent}, color});
    };
    for (const auto& light : rosters->lights.members()) {
        const Ref<Flare> flare = light->flare();
        if (!flare || !flare->texture || view.orthographic || !view.seesLayer(light->layer())) continue;
        const std::optional<Vector2> source = glareSource(*light, view);
        if (!source) continue;

        // A light of no intensity gets alpha 0 despite the 0.3; an intensity of 0.5 gives 0.8.
        const Color color = light->color().withAlpha(clamp01(0.3f + light->intensity()) * (light->intensity() > 0));
        add(flare->texture, *source, flare->size, color);
        // Ghosts lie on the line from the source through the centre to the other side: four of
        // them stand at 0.525, 0.05, -0.425 and -0.9 times the source's place. With none, the loop
        // does not run and nothing is divided by zero.
        for (int i = 1; i <= flare->ghosts; ++i) {
            const Color tint = Color::fromHsv(repeat(i * 0.37f, 1), 0.5f, 1, 0.2f);
            add(Resources::load<Texture>("flares/ghost"), *source * (1 - 1.9f * i / flare->ghosts),
                0.05f + 0.16f * repeat(i * 0.618f, 1), tint * color);
        }
    }
}

void Flares::fingerprint(Fingerprint& print) const {
    for (const Glint& glint : glints_) print.add(glint.texture->version(), glint.area, glint.color);
}

void Flares::draw(RenderTexture& picture, Rect share) const {
    // Neither side of the share may be zero. For the right half of the view, a glint from 0.6 to
    // 0.8 lands from 0.2 to 0.6 of the picture.
    const Vector2 scale(1 / share.width, 1 / share.height);
    for (const Glint& glint : glints_)
        addLight(picture, glint.texture, glint.color,
                 Rect((glint.area.min() - share.min()) * scale, glint.area.size() * scale));
}

}  // namespace mavu
