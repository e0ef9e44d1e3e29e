#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace mavu {

/// A number that is dragged along the slider's rectangle. It fires only when the clamped value changes.
class Slider : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Event<> onGrab;  ///< A pointer took hold of it; raised before the press moves the value.
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;  ///< Its anchors reach from the start to the value.

    float value() const { return _value; }
    void setValue(float value);
    float minValue() const { return _minValue; }
    void setMinValue(float value);
    float maxValue() const { return _maxValue; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool value);
    float normalizedValue() const { return inverseLerp(_minValue, _maxValue, _value); }
    void setNormalizedValue(float share) { setValue(lerp(_minValue, _maxValue, share)); }

    /// Is anchored at the value.
    Ref<RectTransform> handleRect() const { return _handleRect; }
    void setHandleRect(Ref<RectTransform> value);

    void onPointerDown(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

    static void describe(Class<Slider>& c);

protected:
    void onEnable() override;

private:
    int axis() const { return int(direction) / 2; }
    bool reversed() const { return int(direction) % 2; }
    /// Where the pointer is along the slider: 0 at the start, 1 at the end, and beyond.
    float shareAt(const PointerEvent& event) const;
    void showValue();

    float _minValue = 0, _maxValue = 1, _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _handleRect;
    float _grabOffset = 0;
};

}  // namespace mavu
