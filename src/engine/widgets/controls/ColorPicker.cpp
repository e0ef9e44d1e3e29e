/*
 * Keeps a colour as RGB and HSV side by side and tells listeners when the RGB or alpha changes.
 * Every change goes through setPicked, which stores before it raises the event. Edits are only
 * counted here; callers bracket their changes themselves.
 */
#include "engine/widgets/controls/ColorPicker.h"

namespace mavu {
namespace {

constexpr int firstOfHsv = int(ColorChannel::Hue);

bool sameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

void PickedColor::setColor(Color color) {
    if (sameRgb(std::exchange(_color, color), color)) return;
    float hue, saturation;
    color.toHsv(hue, saturation, _hsv[2]);
    // Black keeps the old saturation and hue, and grey keeps the old hue.
    if (_hsv[2] > 0) _hsv[1] = saturation;
    if (saturation > 0) _hsv[0] = hue;
}

float PickedColor::channel(ColorChannel channel) const {
    return int(channel) < firstOfHsv ? _color[int(channel)] : _hsv[int(channel) - firstOfHsv];
}

void PickedColor::setChannel(ColorChannel channel, float value) {
    if (int(channel) < firstOfHsv) {
        Color color = _color;
        color[int(channel)] = clamp01(value);
        return setColor(color);
    }
    // The HSV is stored even if the RGB stays: white given hue 0.5 is still white, but raising its
    // saturation to 1 then gives cyan.
    _hsv[int(channel) - firstOfHsv] = clamp01(value);
    _color = Color::fromHsv(_hsv[0], _hsv[1], _hsv[2], _color.a);
}

void ColorPicker::setColor(Color color) {
    PickedColor picked = _picked;
    picked.setColor(color);
    setPicked(picked);
}

void ColorPicker::setPicked(const PickedColor& picked) {
    const Color before = std::exchange(_picked, picked).color();
    if (!sameRgb(before, color()) || before.a != color().a) onChanged(color());
}

void ColorPicker::beginEdit() {
    if (_openEdits++ == 0) onBegin(color());
}

void ColorPicker::endEdit() {
    // An end without a begin is ignored, so the count cannot go negative.
    if (_openEdits > 0 && --_openEdits == 0) onEnd(color());
}

void ColorPicker::describe(Class<ColorPicker>& c) { c.field("color", &ColorPicker::color, &ColorPicker::setColor); }

}  // namespace mavu
