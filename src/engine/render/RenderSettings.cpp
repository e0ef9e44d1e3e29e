/*
 * Holds the one current set of render settings, and describes the scene component that overwrites
 * the set with its own fields when it is created.
 */
#include "engine/render/RenderSettings.h"

namespace mavu {

RenderSettings& RenderSettings::current() {
    static Global<RenderSettings> settings;
    return *settings;
}

void Environment::describe(Class<Environment>& c) {
    c.createFirst();
    c.field("ambientLight", &Environment::ambientLight);
    c.field("ambientIntensity", &Environment::ambientIntensity);
    c.field("skybox", &Environment::skybox);
    c.field("fog", &Environment::fog);
    c.field("fogColor", &Environment::fogColor);
    c.field("fogDensity", &Environment::fogDensity);
}

}  // namespace mavu
