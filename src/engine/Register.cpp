#include "engine/Register.h"

#include "engine/media/Register.h"
#include "engine/physics/Register.h"
#include "engine/platform/Register.h"

namespace mavu {

void registerEngine() {
    registerPlatform();
    registerPhysics();
    registerMedia();
}

}  // namespace mavu
