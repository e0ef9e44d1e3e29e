/*
 * Each change of value, from code or a pointer, passes through setValue, which clamps, rounds,
 * places the parts and then tells listeners. A pointer becomes a share of the track, less the grab
 * offset, and then a value. Half the direction's number is the axis and odd numbers run backwards,
 * so the order of the enum matters.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/widgets/controls/PointerIn.h"

namespace mavu {

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    value = clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) value = std::round(value) + 0.f;  // Never "-0".
    // Compared after rounding: with whole numbers, 3.4 and then 3.3 both give 3, and the second
    // fires nothing.
    const bool changed = std::exchange(_value, value) != value;
    showValue();
    if (changed) onValueChanged(value);
}

void Slider::setMinValue(float value) {
    _minValue = value;
    setValue(_value);
}

// Raising the maximum from 10 to 20 keeps a value of 5 but moves the handle from 0.5 to 0.25,
// without an event.
void Slider::setMaxValue(float value) {
    _maxValue = value;
    setValue(_value);
}

void Slider::setWholeNumbers(bool value) {
    _wholeNumbers = value;
    setValue(_value);
}

void Slider::setHandleRect(Ref<RectTransform> value) {
    _handleRect = std::move(value);
    showValue();
}

void Slider::onEnable() {
    Selectable::onEnable();
    showValue();
}

void Slider::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    Selectable::onPointerDown(event);
    onGrab();
    // Taking hold of the handle off its centre must not change the value.
    const bool onHandle = _handleRect && _handleRect->rect().contains(pointerIn(event, *_handleRect));
    // Pressed at 0.53 with the handle at 0.5, the offset is 0.03, and a drag to 0.73 gives 0.7.
    _grabOffset = onHandle ? shareAt(event) - normalizedValue() : 0;
    if (!onHandle) onDrag(event);
}

void Slider::onPotentialDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Slider::onDrag(PointerEvent& event) {
    if (accepts(event)) setNormalizedValue(shareAt(event) - _grabOffset);
}

float Slider::shareAt(const PointerEvent& event) const {
    // The handle's anchors are shares of its parent, so the pointer is measured there too.
    auto track = (_handleRect ? _handleRect->parent() : transform()).as<RectTransform>();
    const Rect area = track->rect();
    // On a track from -100 to 100 a pointer at 50 is at 0.75.
    const float share = (pointerIn(event, *track) - area.min())[axis()] / std::max(area.size()[axis()], Tiny);
    return reversed() ? 1 - share : share;
}

void Slider::showValue() {
    // Until then a clone's handles may still point into its original.
    if (!created()) return;
    auto anchor = [this](RectTransform& part, float from, float to) {
        Vector2 low = part.anchorMin(), high = part.anchorMax();
        low[axis()] = from;
        high[axis()] = to;
        part.setAnchors(low, high);
    };
    const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    // Run backwards, a share of 0.25 puts the handle at 0.75 and the fill from there to 1.
    if (fillRect) anchor(*fillRect, reversed() ? at : 0, reversed() ? 1 : at);
    if (_handleRect) anchor(*_handleRect, at, at);
}

void Slider::describe(Class<Slider>& c) {
    c.base<Selectable>();
    c.field("direction", &Slider::direction);
    c.field("fillRect", &Slider::fillRect);
    c.field("handleRect", &Slider::handleRect, &Slider::setHandleRect);
    c.field("minValue", &Slider::minValue, &Slider::setMinValue);
    c.field("maxValue", &Slider::maxValue, &Slider::setMaxValue);
    c.field("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers);
    c.field("value", &Slider::value, &Slider::setValue);
    c.property("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue);
}

}  // namespace mavu
