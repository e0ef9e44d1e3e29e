/*
 * Asks for the previous or next page when a drag ends with the scroll view pulled past an end.
 */
#include "ui/binders/ScrollRectPageHandler.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/controls/ScrollView.h"

namespace mavu {

void ScrollRectPageHandler::onCreate() {
    nameByDefault(onEndDragFunction);
    findHandler();
}

void ScrollRectPageHandler::onEndDrag(PointerEvent& event) {
    auto scroll = get<ScrollView>();
    const int axis = scroll->horizontal ? 0 : 1;
    // The whole length of the drag counts, in any direction. With a share of 0.5 and 1920 pixels
    // along the axis it must exceed 960.
    if (distance(event.position, beginPosition) <= dragEnableDistance * Screen::size()[axis]) return;
    const float position = scroll->normalizedPosition()[axis];
    // Positions from 0 to 1 lie within the content and send nothing; 1.1 sends Back and -0.1 sends
    // Next.
    if (position > 1 || position < 0) tell(onEndDragFunction, position > 1 ? PageHandle::Back : PageHandle::Next);
}

void ScrollRectPageHandler::describe(Class<ScrollRectPageHandler>& c) {
    c.base<ControlBinder>();
    c.field("onEndDragFunction", &ScrollRectPageHandler::onEndDragFunction);
    c.field("dragEnableDistance", &ScrollRectPageHandler::dragEnableDistance);
}

}  // namespace mavu
