#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

class UIPanel;
class _DragBNButtonInScrollRect;

/// A swipe area: it drags its panel sideways with the next and the previous one, and on release either brings one of
/// those in or bounces back.
class DragBNButton : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The first two go to the panel that leaves, the third to the one that comes in.
    static constexpr const char *onDrag2NextFunction = "onDrag2Next", *onDrag2BackFunction = "onDrag2Back",
                                *onDragShowFunction = "onDragShow";
    static constexpr float goToNextOffset = 100;  ///< Pixels that complete a swipe.
    static constexpr float tweenTime = 0.75f;
    static constexpr float panelXOffset = 100;  ///< The gap between panels.
    static constexpr float rootPanelX = 0;

    Ref<UIPanel> nextPanel, backPanel;

    static float nextPanelX();
    static float backPanelX() { return -panelXOffset - nextPanelX(); }

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    /// The scrolling list around it has let go.
    void OnEndDrag(PointerEvent& event);

    static void describe(Class<DragBNButton>& c);

protected:
    void onCreate() override;

    Ref<UIPanel> rootPanel;

private:
    Routine followE(const PointerEvent* event);
    void letGo(const PointerEvent& event);
    void swipe(const Ref<UIPanel>& incoming, float awayX, const char* message);
    void bounceBack();

    Ref<_DragBNButtonInScrollRect> inScrollRect;
    float pointerDownX = 0;
};

/// Sits on a scrolling list, which takes the drag, and passes its end on to the swipe area that was pressed.
class _DragBNButtonInScrollRect : public Component, public IEndDragHandler {
public:
    Ref<DragBNButton> curDragButton;

    void onEndDrag(PointerEvent& event) override {
        if (curDragButton) curDragButton->OnEndDrag(event);
    }
};

}  // namespace mavu
