/*
 * Connects the application with the tweeners in two ways. It eases the time scale back to 1 as a
 * slow-motion effect, and it installs a service object through which the foundation can create the
 * manager, clear tweens and switch off tween components.
 */
#include "tween/VyAppTweens.h"

#include "foundation/Services.h"
#include "tween/TweenBehaviour.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

class TweenServices : public ITweenServices {
    void ensureManager(SceneNode& host) override {
        if (!TweenerManager::singletonForce()) host.add<TweenerManager>();
    }

    void removeAll() override {
        for (Tweener* tweener : tweeners())
            if (tweener) tweener->removeAll();
    }

    void removeById(Ref<Transform> id) override {
        // The scaled tweener is asked first and the search ends at the first hit, so a tween under
        // the same id in the real-time one stays.
        for (Tweener* tweener : tweeners())
            if (tweener && tweener->removeById(id)) return;
    }

    void stopBehaviours(SceneNode& root) override {
        // Disabling leads to onDisable, which stops the component's routines and with them its
        // tween.
        for (const Ref<TweenBehaviour>& behaviour : root.getAllInChildren<TweenBehaviour>())
            behaviour->setEnabled(false);
    }

    static std::array<Tweener*, 2> tweeners() {
        // Asking for a tweener creates the manager if need be; both are null while the application
        // quits, hence the checks in the callers.
        return {TweenerManager::tweener(), TweenerManager::tweenerInRealtime()};
    }
};

void playEased(VyApp& app, float time, float startTimeScale, Equations::Function equation, float delay) {
    Tween(&app, time, delay)
        .Equation(std::move(equation), true)
        .obj("timeScale")
        .fromTo(startTimeScale, 1.f)
        .playInRealtime();
}

}  // namespace

void VyAppTweens::playTimeFx(VyApp& app, float time, float startTimeScale, Equations::Enum equation, float delay) {
    playEased(app, time, startTimeScale, Equations::getEquation(equation), delay);
}

void VyAppTweens::playTimeFx(VyApp& app, float time, float startTimeScale, const Curve& curve, float delay) {
    playEased(app, time, startTimeScale, Equations::curveFunction(curve), delay);
}

// Waits 3 real seconds, then goes from standstill to full speed within 1.
void VyAppTweens::testTimeFx(VyApp& app) { playTimeFx(app, 1, 0, Equations::Enum::outCubic, 3); }

void VyAppTweens::installServices() { foundationServices->tweens = std::make_unique<TweenServices>(); }

}  // namespace mavu
