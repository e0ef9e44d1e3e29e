/*
 * Installs the services that the scene calls, then registers the workspace's classes, some
 * directly and some through the register functions of the main screen, the browsers and the help.
 */
#include "workspace/Register.h"

#include "workspace/SceneServices.h"
#include "workspace/browsers/Register.h"
#include "workspace/files/QmArchivePanel2.h"
#include "workspace/files/QmExportPanel.h"
#include "workspace/files/QmWaterMark.h"
#include "workspace/files/RenamePanel.h"
#include "workspace/help/Register.h"
#include "workspace/main/Register.h"
#include "workspace/panels/QmBackgroundImagePanel.h"
#include "workspace/panels/QmCameraPanel.h"
#include "workspace/panels/QmLightPanel.h"
#include "workspace/panels/QmSkyPanel.h"
#include "workspace/panels/QmTextPanel.h"

namespace mavu {

void registerWorkspace() {
    // The scene reaches the screens through this.
    installWorkspace(std::make_unique<SceneServices>());
    // SceneServices looks its screens up when it is called, not when it is made, so it can be
    // installed before their classes are registered.
    registerMainScreen();
    registerClasses<QmArchivePanel2>();
    registerClasses<RenamePanel, QmExportPanel, QmWaterMark>();
    registerBrowsers();
    registerHelp();
    registerClasses<QmBackgroundImagePanel>();
    registerClasses<QmLightPanel, QmTextPanel>();
    registerClasses<QmCameraPanel, QmSkyPanel>();
}

}  // namespace mavu
