#include "workspace/Register.h"

#include "workspace/SceneServices.h"

namespace mavu {

void registerWorkspace() {
    // The scene reaches the screens through this.
    installWorkspace(std::make_unique<SceneServices>());
}

}  // namespace mavu
