/*
 * Returns the registered host, first adding one to a new scene object if there is none.
 */
#include "foundation/CoroutineBehaviour.h"

#include "engine/core/World.h"

namespace mavu {

Ref<CoroutineBehaviour> CoroutineBehaviour::singleton() {
    if (!TSingleton::singleton() && !appIsQuitting() && !World::quitting())
        SceneObject::create()->add<CoroutineBehaviour>();
    return TSingleton::singleton();
}

}  // namespace mavu
