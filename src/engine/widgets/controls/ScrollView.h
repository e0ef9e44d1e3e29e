#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// Moves its content inside the content's parent by drag, fling and wheel. It does not clip: add a mask for that.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;   ///< The content can be pulled past its ends, and springs back.
    float wheelStep = 96;  ///< Canvas units.
    Event<> onScrolled;

    /// 0 is the left or the bottom end. Beyond 0..1 while the content is pulled past an end; 0 when it fits.
    Vector2 normalizedPosition() const { return {position(0), position(1)}; }
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return position(0); }
    void setHorizontalNormalizedPosition(float value) { setPosition(0, value); }
    float verticalNormalizedPosition() const { return position(1); }
    void setVerticalNormalizedPosition(float value) { setPosition(1, value); }
    float position(int axis) const;
    /// Lays out first, and ends a fling.
    void setPosition(int axis, float value);

    Vector2 viewSize() const;
    /// By how much the content is larger than the view.
    float slack(int axis) const { return extent(axis).slack; }
    /// Scrolls no further than it takes to show all of something in the content.
    void scrollIntoView(RectTransform& target);
    void stopMovement() { _velocity = Vector2::zero; }

    void onPotentialDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

    static void describe(Class<ScrollView>& c);

protected:
    void onLateFrame() override;
    void onDisable() override;

private:
    /// How far the view's low edge is into the content, and how far it may be.
    struct Extent {
        float offset = 0, slack = 0;
        float overshoot() const { return offset - clamp(offset, 0, slack); }
    };

    bool scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    Ref<RectTransform> viewport() const { return content->parent().as<RectTransform>(); }
    Extent extent(int axis) const;
    void setOffset(int axis, float offset);
    void coast(int axis, float seconds);

    std::optional<int> _dragPointer;
    Vector2 _dragStart, _dragStartPosition;
    Vector2 _lastPosition;
    Vector2 _velocity;  ///< Of the content, in units a second.
};

}  // namespace mavu
