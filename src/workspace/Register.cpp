#include "workspace/Register.h"

#include "workspace/SceneServices.h"
#include "workspace/browsers/Register.h"
#include "workspace/files/QmArchivePanel2.h"
#include "workspace/main/Register.h"

namespace mavu {

void registerWorkspace() {
    // The scene reaches the screens through this.
    installWorkspace(std::make_unique<SceneServices>());
    registerMainScreen();
    registerClasses<QmArchivePanel2>();
    registerBrowsers();
}

}  // namespace mavu
