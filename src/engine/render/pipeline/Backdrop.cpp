/*
 * Decides what shows behind a picture's objects and paints it. The constructor settles on either a
 * clear colour or a list of sky layers, and whether the result still needs its alpha straightened.
 * The picture is cleared to that colour first; once the objects are drawn, the layers are slipped
 * in beneath them.
 */
#include "engine/render/pipeline/Backdrop.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/DaySky.h"
#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

Ref<DaySky> skyIn(const View& view) {
    // The first sky that the view's camera sees wins; a view without a camera takes the first of
    // all.
    for (const auto& sky : rosters->skies.members())
        if (!view.camera || view.seesLayer(sky->layer())) return sky;
    return nullptr;
}

}  // namespace

Backdrop::Backdrop(const View& view, bool withSkybox, Color color, bool onScreen)
    : color_(onScreen ? color : (color * color.a).withAlpha(color.a)), fillsColor_(color.a >= 1) {
    Ref<Material> skybox = withSkybox ? RenderSettings::current().skybox : nullptr;
    if (skybox && !(skybox->shader() && skybox->shader()->sky)) skybox = nullptr;
    fillsColor_ |= bool(skybox);

    const Ref<DaySky> sky = skyIn(view);
    if (sky) {
        // Space over a transparent background stays transparent in an exported picture.
        const bool writesAlpha = withSkybox || !sky->shows("Space");
        layers_.push_back(sky->material(writesAlpha));
        fillsColor_ |= !writesAlpha;
        // An atmosphere that writes alpha needs nothing behind it, so skybox and colour are left
        // out.
        if (writesAlpha && sky->shows("Atmosphere")) return;
        if (skybox && sky->shows("Clear")) skybox = nullptr, color_ = Color::black;
    }
    if (skybox) {
        layers_.push_back(skybox->state());
    } else if (sky && color_ != Color::clear) {
        // With layers present the picture is cleared to transparent, so the colour must become the
        // rearmost layer to show at all.
        Material& plain = stockMaterial("effects/backdrop");
        plain.setColor(color_);
        layers_.push_back(plain.state());
    }
    // A colour that lets something through lets the window's underlay through on the screen.
    if (onScreen && layers_.empty() && color_.a < 1) {
        // At alpha 0.25 this is three quarters underlay, and opaque.
        color_ = (Rendering::underlay() * (1 - color_.a) + color_ * color_.a).withAlpha(1);
        fillsColor_ = true;
    }
}

void Backdrop::fingerprint(Fingerprint& print) const {
    print.add(color_);
    for (const MaterialState& layer : layers_) layer.fingerprint(print);
}

void Backdrop::drawUnder(RenderTexture& picture, const View& view, std::optional<Rect> clip) const {
    Painter painter(Surface::premultiplied(picture), view);
    if (clip) painter.clip(*clip);
    for (const MaterialState& layer : layers_) painter.cover(layer);
}

}  // namespace mavu
