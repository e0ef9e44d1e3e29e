/*
 * Registers the fields of lights and flares by name, and has a light join the shared roster when
 * it is enabled and leave it when it is disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/pipeline/Rosters.h"

namespace mavu {

void Flare::describe(Class<Flare>& c) {
    c.field("texture", &Flare::texture);
    c.field("size", &Flare::size);
    c.field("ghosts", &Flare::ghosts);
}

void Light::describe(Class<Light>& c) {
    c.field("type", &Light::type_);
    c.field("color", &Light::color_);
    c.field("intensity", &Light::intensity_);
    c.field("range", &Light::range_);
    c.field("spotAngle", &Light::spotAngle_);
    c.field("shadows", &Light::shadows_);
    c.field("cookie", &Light::cookie_);
    c.field("cookieSize", &Light::cookieSize_);
    c.field("flare", &Light::flare_);
    c.field("areaSize", &Light::areaSize);
}

// The roster receives `this`, so a join here needs its matching leave in onDisable().
void Light::onEnable() { rosters->lights.join(this); }

void Light::onDisable() { rosters->lights.leave(this); }

}  // namespace mavu
