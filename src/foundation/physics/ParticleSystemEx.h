#pragma once

#include "engine/core/Component.h"

namespace mavu {

struct ParticleSystemEx {
    using Node = const Ref<SceneNode>&;

    /// These two act on the system of the root's own object, and with it on those below.
    static void psPlay(Node psRoot);
    static void psStop(Node psRoot);
    /// Whether any active system on or below the root emits or has particles.
    static bool psAlive(Node psRoot);

    /// Runs the routine below on the shared host, and disables the root's tween components at once.
    static void stopAndDestroyParticleSystem(Node psRoot, float stopTime, float destroyTime);
    /// Stops the emission after `stopTime` seconds, or without one after the present cycle. When the particles are
    /// gone, and after `destroyTime` seconds more, destroys the root's object.
    static Routine stopAndDestroyParticleSystemE(Ref<SceneNode> psRoot, float stopTime, float destroyTime);
    static void stopTweenBehaviour(Node psRoot);
};

/// Destroys its object once the particles on and below it have run out.
class AutoDestroyParticleSystem : public Component {
public:
    /// Seconds; below 0 it is the duration of the object's system.
    float stopTime = -1;

    static void describe(Class<AutoDestroyParticleSystem>& c);

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace mavu
