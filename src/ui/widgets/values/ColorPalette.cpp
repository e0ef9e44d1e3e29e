/*
 * Keeps three HSV sliders and a swatch in step with a colour that the owner holds behind getColor
 * and setColor. color pushes a value into the sliders; a moved slider comes back through on_h,
 * on_s or on_v to edit, which writes through setColor. The palette stores no colour of its own.
 */
#include "ui/widgets/values/ColorPalette.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Slider.h"
#include "ui/binders/SliderHandler.h"
#include "ui/panels/UIPanel.h"

namespace mavu {
namespace {

// The order is that of the HSV components and of the channels that edit takes.
constexpr const char* sliderPaths[]{"h/_h", "s/_s", "v/_v"};

Vector3 hsvOf(Color color) {
    Vector3 hsv;
    color.toHsv(hsv.x, hsv.y, hsv.z);
    return hsv;
}

}  // namespace

void ColorPalette::onStart() {
    FAILED_IF(setColor == null);
    FAILED_IF(getColor == null);
    for (const char* path : sliderPaths)
        if (auto binder = find<SliderHandler>(path); !FAILED_IF(binder == null, path)) binder->handler = this;
    if (!handler) handler = getInParent<UIPanel>();
}

Routine ColorPalette::updateColor() {
    // The wait lets an owner enable the palette first and set getColor later in the same frame.
    co_await nextFrame();
    if (getColor) color(getColor());
}

void ColorPalette::color(Color value) {
    const Vector3 hsv = hsvOf(value);
    for (int i = 0; i < 3; ++i)
        if (auto slider = find<Slider>(sliderPaths[i])) SliderHandler::setValueOnly(slider, hsv[i]);
    if (colorImage) colorImage->setColor(value);
}

void ColorPalette::edit(int channel, const Slider& slider) {
    if (!getColor || !setColor) return;
    // Only the moved channel comes from a slider; the other two are worked out from the owner's
    // current colour.
    Vector3 hsv = hsvOf(getColor());
    hsv[channel] = slider.value();
    const Color edited = Color::fromHsv(hsv.x, hsv.y, hsv.z);
    setColor(edited);
    if (colorImage) colorImage->setColor(edited);
}

void ColorPalette::tellHandler(const char* message) {
    if (enabled() && handler) handler->send(message, this, Receiver::Required);
}

void ColorPalette::describe(Class<ColorPalette>& c) {
    c.field("handler", &ColorPalette::handler);
    c.field("colorImage", &ColorPalette::colorImage);
    c.handler("on_h", &ColorPalette::on_h);
    c.handler("on_s", &ColorPalette::on_s);
    c.handler("on_v", &ColorPalette::on_v);
    // The three sliders share one pair of begin and end methods.
    for (const std::string slider : {"on_h", "on_s", "on_v"}) {
        c.handler(slider + "_begin", &ColorPalette::onSliderBegin);
        c.handler(slider + "_end", &ColorPalette::onSliderEnd);
    }
}

}  // namespace mavu
