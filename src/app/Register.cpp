/*
 * Registers the classes of the floors above the engine by calling the register function of each,
 * from the foundation up to the host.
 */
#include "drawing/Register.h"
#include "app/Application.h"
#include "foundation/Register.h"
#include "host/Register.h"
#include "scene/Register.h"
#include "tween/Register.h"
#include "ui/Register.h"
#include "workspace/Register.h"

namespace mavu {

void registerFloors() {
    // Lowest first.
    registerFoundation();
    registerTween();
    registerUi();
    registerScene();
    registerWorkspace();
    registerDrawing();
    registerHost();
}

}  // namespace mavu
