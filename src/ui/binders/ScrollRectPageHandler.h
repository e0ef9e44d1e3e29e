#pragma once

#include "engine/widgets/events/Handlers.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

/// Sends "on" + name with a `PageHandle` when its scroll view is pulled far past an end.
class ScrollRectPageHandler : public ControlBinder, public IBeginDragHandler, public IEndDragHandler {
public:
    enum class PageHandle { Back, Next };

    std::string onEndDragFunction;
    Vector2 beginPosition;            ///< Screen pixels.
    float dragEnableDistance = 0.5f;  ///< Share of the screen.

    void onBeginDrag(PointerEvent& event) override { beginPosition = event.position; }
    void onEndDrag(PointerEvent& event) override;
    static void describe(Class<ScrollRectPageHandler>& c);

protected:
    void onCreate() override;
};

}  // namespace mavu
