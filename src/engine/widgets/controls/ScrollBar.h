#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Selectable.h"

namespace mavu {

/// Shows which part of a scroll view's content is in sight, and drags it. It is absent while the content fits.
class ScrollBar : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    Ref<ScrollView> view;
    Ref<RectTransform> handleRect;
    bool vertical = true;

    void onPointerDown(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;

    static void describe(Class<ScrollBar>& c);

protected:
    void onLateFrame() override;

private:
    int axis() const { return vertical ? 1 : 0; }
    Ref<RectTransform> track() const { return transform().as<RectTransform>(); }
    /// Both as shares of the track.
    float handleLength() const;
    float pointerAt(const PointerEvent& event) const;

    float _grabOffset = 0;
};

}  // namespace mavu
