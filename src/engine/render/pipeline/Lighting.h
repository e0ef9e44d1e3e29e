#pragma once

#include "engine/render/pipeline/ContactShadow.h"

namespace mavu {

class Program;

/// What lit shaders need for one picture: the brightest lights, their shadows, ambient light, fog and reflections.
class Lighting {
public:
    Lighting();

    void fingerprint(Fingerprint& print) const;

    /// These draw into maps of their own, so they come before the picture's surface is bound. The floor's darkness
    /// under what stands on it is started first, which `prepareFloor` finishes; `settleFloor` only waits for it.
    void prepareShadows(const Casters& casters);
    void startFloor(const Bounds& floor, const Casters& casters);
    void prepareFloor(const Bounds& floor, const Casters& casters);
    static void settleFloor();
    void setSurroundings(Ref<Texture> cubeViews) { surroundings_ = cubeViews; }

    /// The part of the floor on which any shadow can lie: a convex outline in world x and z, empty if there is none.
    const std::vector<Vector2>& shadedFloor() const { return shadedFloor_; }

    int lightCount() const { return int(lights_.size()); }
    std::string defines(const Shader& shader, bool withShadows) const;
    void setUniforms(Program& program) const;

private:
    struct Source {
        Light* light;
        const ShadowMap* shadow = nullptr;
    };

    std::vector<Source> lights_;
    const ContactShadow* contact_ = nullptr;
    std::vector<Vector2> shadedFloor_;
    Ref<Texture> surroundings_;
};

}  // namespace mavu
