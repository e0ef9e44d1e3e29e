#include "workspace/Register.h"

#include "workspace/SceneServices.h"
#include "workspace/browsers/Register.h"

namespace mavu {

void registerWorkspace() {
    // The scene reaches the screens through this.
    installWorkspace(std::make_unique<SceneServices>());
    registerBrowsers();
}

}  // namespace mavu
