/*
 * Makes the UI classes known to the engine's class registry through one call, registerUi(). The
 * classes are passed as template arguments, grouped roughly by role, and the widgets follow
 * through a registration function of their own. A class that is to be registered with the others
 * needs its header included above and its name in one of the lists.
 */
#include "ui/Register.h"

#include "ui/binders/ButtonHandler.h"
#include "ui/binders/ClickHandler.h"
#include "ui/binders/InputFieldHandler.h"
#include "ui/binders/OpenHandle.h"
#include "ui/binders/ScrollRectPageHandler.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/binders/TouchAnimation.h"
#include "ui/binders/UISetter.h"
#include "ui/events/EventReceiver.h"
#include "ui/events/EventSender.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/loaders/ImageDownloader.h"
#include "ui/loaders/ImagePlayer.h"
#include "ui/loaders/LocalImageLoaders.h"
#include "ui/panels/NavigationPanels.h"
#include "ui/panels/Tables.h"
#include "ui/panels/UIViewResourceLoader.h"
#include "ui/stock/Fader_BK.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/stock/MiniLoading.h"
#include "ui/stock/ProgressPanel.h"
#include "ui/stock/Spinner.h"
#include "ui/stock/TemplatePanels.h"
#include "ui/widgets/Register.h"

namespace mavu {

void registerUi() {
    registerClasses<UIManager, UIPanel, UIPanelFader, UIPanelBinding, UIHistory, UIViewResourceLoader>();
    registerClasses<ImageResLoader, ImageFileLoader, ImageDownloader, ImageABDownloader, ImagePlayer>();
    registerClasses<BPanel, CPanel, NPanel, Tables, NextTables>();
    registerClasses<Message, MessageBox, MiniLoading, Spinner, ProgressPanel>();
    registerClasses<MainPanel, PausePanel, FirstPanel, AppPauseBackground, Fader_BK>();
    // The shared bases ControlBinder and RefreshingBinder are not listed. The binders name them in
    // their describe() through c.base().
    registerClasses<ButtonHandler, StateButtonHandler, ToggleHandler, SliderHandler, ScrollRectPageHandler>();
    registerClasses<InputFieldHandler, InputFieldBeginEndHandler, ClickHandler, OpenHandle>();
    registerClasses<ToggleSync, Toggle2Transform, TouchAnimation, IPointerClickHandler2Other>();
    registerClasses<ButtonsSetter, GradientImagesSetter, UIScreenEvent, UIScreenOrientation, EventSender>();
    registerClasses<CanvasGroupAlpha_EventReceiver, NodusActive_EventReceiver, TransformScale_EventReceiver>();
    // The widgets keep their own list behind ui/widgets/Register.h, so a new widget belongs there
    // and not here.
    registerUiWidgets();
}

}  // namespace mavu
