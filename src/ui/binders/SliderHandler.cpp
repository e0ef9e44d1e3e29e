/*
 * Reports a slider's changes, and the start and end of a drag, to the handler, and keeps an
 * optional text showing the value. Grabbing and releasing meet in setHeld(). The static setters
 * change a slider without messages by disabling its binders meanwhile, then update the text
 * themselves.
 */
#include "ui/binders/SliderHandler.h"

#include "engine/widgets/text/Text.h"

namespace mavu {

void SliderHandler::onCreate() {
    nameByDefault(onValueChangedFunction);
    nameByDefault(onSliderBeginFunction, "_begin");
    nameByDefault(onSliderEndFunction, "_end");
    // The text is looked for beside the slider, under its parent, and not among its own children.
    if (auto parent = transform()->parent(); !value && parent) value = parent->find<Text>("value");
    if (value && showByDrag) value->setActive(false);

    auto slider = control<Slider>();
    if (!slider) return;
    if (!slider->handleRect()) slider->setHandleRect(find<RectTransform>("rect"));
    FAILED_IF(slider->handleRect() == null);
    slider->onGrab.add(this, [this] { setHeld(true); });
    slider->onValueChanged.add(this, [this](float v) {
        if (!listening()) return;
        showValue(v);
        report(get<Slider>(), onValueChangedFunction);
    });
}

void SliderHandler::onPointerUp(PointerEvent& event) {
    // A release without a grab before it sends no end message.
    if (isHeld && event.isLeft()) setHeld(false);
}

void SliderHandler::setHeld(bool held) {
    // Stored before the check below, so a release is noted even if the slider was disabled during
    // the drag.
    isHeld = held;
    if (!enabled() || !get<Slider>()->enabled()) return;
    if (value && showByDrag) value->setActive(held);
    // Also when the slider was hidden in mid-drag: whatever began must end.
    tell(held ? onSliderBeginFunction : onSliderEndFunction, subject(), Receiver::Optional);
}

void SliderHandler::showValue(float v) {
    if (value) value->setText(formatText(format, v));
}

void SliderHandler::silently(const Ref<Slider>& s, const std::function<void()>& change) {
    const auto binders = s->getAll<SliderHandler>();
    for (auto& h : binders) {
        FAILED_IF(h->enabled() == false, h);
        h->setEnabled(false);
    }
    change();
    for (auto& h : binders) {
        // The change listener returned early while the binder was disabled, so the text is written
        // here. Enabling comes last because it can start a refresh; if one is already running,
        // isRefreshing stops a second.
        h->showValue(s->value());
        h->setEnabled(true);
    }
}

void SliderHandler::setValueOnly(const Ref<Slider>& s, float v) {
    silently(s, [&] { s->setValue(v); });
}

void SliderHandler::setMinMaxValueOnly(const Ref<Slider>& s, float min, float max) {
    // Both limits change within one silent step, so the text shows the value that remains after
    // both.
    silently(s, [&] {
        s->setMinValue(min);
        s->setMaxValue(max);
    });
}

void SliderHandler::describe(Class<SliderHandler>& c) {
    c.base<RefreshingBinder>();
    c.field("onValueChangedFunction", &SliderHandler::onValueChangedFunction);
    c.field("onSliderBeginFunction", &SliderHandler::onSliderBeginFunction);
    c.field("onSliderEndFunction", &SliderHandler::onSliderEndFunction);
    c.field("value", &SliderHandler::value);
    c.field("format", &SliderHandler::format);
    c.field("showByDrag", &SliderHandler::showByDrag);
}

}  // namespace mavu
