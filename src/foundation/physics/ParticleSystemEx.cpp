#include "foundation/physics/ParticleSystemEx.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/CoroutineBehaviour.h"
#include "foundation/NodusEx.h"
#include "foundation/Services.h"

namespace mavu {

void ParticleSystemEx::psPlay(Node psRoot) {
    if (const Ref<ParticleSystem> system = psRoot->get<ParticleSystem>()) system->play();
}

void ParticleSystemEx::psStop(Node psRoot) {
    if (const Ref<ParticleSystem> system = psRoot->get<ParticleSystem>()) system->stop();
}

bool ParticleSystemEx::psAlive(Node psRoot) {
    return std::ranges::any_of(psRoot->getAllInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->isAlive(); });
}

void ParticleSystemEx::stopAndDestroyParticleSystem(Node psRoot, float stopTime, float destroyTime) {
    if (const Ref<CoroutineBehaviour> host = CoroutineBehaviour::singleton())
        host->startRoutine(stopAndDestroyParticleSystemE(psRoot, stopTime, destroyTime));
    stopTweenBehaviour(psRoot);
}

Routine ParticleSystemEx::stopAndDestroyParticleSystemE(Ref<SceneNode> psRoot, float stopTime, float destroyTime) {
    constexpr int framesBetweenChecks = 4;
    const std::vector<Ref<ParticleSystem>> systems = psRoot->getAllInChildren<ParticleSystem>();
    if (stopTime > 0) co_await seconds(stopTime);
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        if (stopTime > 0)
            system->stop();
        else
            system->loop = false;
    }
    for (const Ref<ParticleSystem>& system : systems)
        while (system && system->isAlive())
            for (int frame = 0; frame < framesBetweenChecks; ++frame) co_await nextFrame();
    if (psRoot) NodusEx::destroyGO(psRoot, std::max(destroyTime, 0.f));
}

void ParticleSystemEx::stopTweenBehaviour(Node psRoot) {
    if (foundationServices->tweens) foundationServices->tweens->stopBehaviours(*psRoot);
}

void NodusEx::stopAndDestroyFx(Node self) {
    if (!failedIf(!self, "destroy  self == null")) ParticleSystemEx::stopAndDestroyParticleSystem(self, 0, -1);
}

void AutoDestroyParticleSystem::onCreate() {
    if (const Ref<ParticleSystem> system = get<ParticleSystem>(); system && stopTime < 0) stopTime = system->duration;
}

void AutoDestroyParticleSystem::onStart() {
    startRoutine(ParticleSystemEx::stopAndDestroyParticleSystemE(this, stopTime, -1));
}

void AutoDestroyParticleSystem::describe(Class<AutoDestroyParticleSystem>& c) {
    c.field("stopTime", &AutoDestroyParticleSystem::stopTime);
}

}  // namespace mavu
