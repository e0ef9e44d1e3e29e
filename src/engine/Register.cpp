/*
 * Runs the registration of each engine folder in a fixed order, beginning with the platform and
 * ending with animation, through one call.
 */
#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/media/Register.h"
#include "engine/physics/Register.h"
#include "engine/platform/Register.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/Register.h"

namespace mavu {

void registerEngine() {
    registerPlatform();
    registerRender();
    registerPhysics();
    registerMedia();
    registerWidgets();
    registerAnimation();
}

}  // namespace mavu
