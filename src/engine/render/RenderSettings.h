#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace mavu {

/// What surrounds the whole scene.
struct RenderSettings {
    static RenderSettings& current();

    Color ambientLight{0.46f, 0.47f, 0.5f, 1};
    float ambientIntensity = 1;
    Ref<Material> skybox;  ///< without one, cameras clear to their background colour
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.02f;  ///< per metre
};

/// Lets scene data give the render settings: they become the current ones before other components are created.
class Environment : public Component, public RenderSettings {
public:
    static void describe(Class<Environment>& c);

protected:
    void onCreate() override { current() = *this; }
};

}  // namespace mavu
