#include "tween/TweenerManager.h"

#include "engine/core/World.h"

namespace mavu {

void TweenerManager::autoCreate() {
    if (!singleton() && !World::quitting()) SceneObject::create("TweenerManager")->add<TweenerManager>();
}

TweenerManager* TweenerManager::available() {
    autoCreate();
    return singleton().get();
}

Tweener* TweenerManager::tweener() {
    TweenerManager* manager = available();
    return manager ? &manager->_tweener : nullptr;
}

Tweener* TweenerManager::tweenerInRealtime() {
    TweenerManager* manager = available();
    return manager ? &manager->_tweenerInRealtime : nullptr;
}

void TweenerManager::onFrame() {
    if (!Tween::isAppPause()) _tweener.update(Time::delta());
}

void TweenerManager::onLateFrame() {
    _tweenerInRealtime.update(Time::realDelta());
    // A tween may have nothing to show for a while, when it waits or moves what is hidden.
    if (!_tweenerInRealtime.empty() || (!_tweener.empty() && !Tween::isAppPause())) World::wantFrameIn(0);
}

}  // namespace mavu
