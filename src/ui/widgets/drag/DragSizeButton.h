#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// A grip on one edge of a panel that resizes it. With a centred pivot the opposite edge stays put.
class DragSizeButton : public Component, public IDragHandler {
public:
    Ref<RectTransform> rootPanel;  ///< The button's parent unless set.
    Edge edge = Edge::Left;
    bool resize = false;  ///< When enabled, centres the pivot and enforces the least size.
    float minSize = 64;

    /// Without moving the panel.
    void setPivot(Vector2 newPivot);
    void onDrag(PointerEvent& event) override;

    static void describe(Class<DragSizeButton>& c);

protected:
    void onCreate() override;
    void onEnable() override;

private:
    Routine resizeE();
    /// True if the panel was too small on that axis.
    bool growToMinSize(int axis);
};

}  // namespace mavu
