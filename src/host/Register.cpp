/*
 * Makes the host's component classes known to the engine in one call, from the host itself to its
 * screens, pages and dialogs.
 */
#include "host/Register.h"

#include "host/Host.h"
#include "host/screens/CardList.h"
#include "host/screens/HelpPage.h"
#include "host/screens/Launcher.h"
#include "host/screens/PaintingDialogs.h"
#include "host/screens/Picker.h"
#include "host/screens/SettingsPage.h"

namespace mavu {

void registerHost() {
    registerClasses<Host, HostScreens, CardList, Launcher, SettingsPage, HelpPage, Picker, CanvasDialog,
                    PaintingDialog>();
}

}  // namespace mavu
