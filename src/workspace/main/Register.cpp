/*
 * Passes the main panel and the other component classes of the main screen to registerClasses;
 * registerMainScreen does nothing else.
 */
#include "workspace/main/Register.h"

#include "workspace/main/QmMainPanel.h"
#include "workspace/main/ScreenAdapters.h"
#include "workspace/main/ScreenWidgets.h"
#include "workspace/main/ToolControls.h"

namespace mavu {

void registerMainScreen() {
    registerClasses<QmMainPanel, FoldingGroup, ButtonProxy>();
    registerClasses<QmUI, QmFloatMenu, QmCircularCornerUIOffset, QmBlurUI, QmDragB, ImageTimeline>();
}

}  // namespace mavu
