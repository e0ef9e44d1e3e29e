/*
 * Each late frame both classes here read the nearest picker above them and write its colour out as
 * text, so neither keeps a copy that could go stale. ColorField also goes the other way: when its
 * input field ends an edit, take() parses the text and hands the result to the picker. The field
 * is not written while it has the focus, which would wipe out the typing.
 */
#include "engine/widgets/controls/ColorLabel.h"

#include "engine/core/Strings.h"
#include "engine/widgets/controls/InputField.h"

namespace mavu {

void ColorLabel::onLateFrame() {
    const float value = getInParent<ColorPicker>()->picked().channel(channel);
    get<Text>()->setText(formatNumber(lerpUnclamped(minValue, maxValue, value), format));
}

void ColorLabel::describe(Class<ColorLabel>& c) {
    c.field("channel", &ColorLabel::channel);
    c.field("minValue", &ColorLabel::minValue);
    c.field("maxValue", &ColorLabel::maxValue);
    c.field("format", &ColorLabel::format);
}

void ColorField::onCreate() { get<InputField>()->onEndEdit.add(this, &ColorField::take); }

void ColorField::onLateFrame() {
    if (auto field = get<InputField>(); !field->focused()) field->setText(textOf(getInParent<ColorPicker>()->picked()));
}

std::string ColorField::textOf(const PickedColor& picked) const {
    return channel ? formatNumber(picked.channel(*channel) * maxValue, "0") : picked.color().hex(false);
}

void ColorField::take(const std::string& typed) {
    auto picker = getInParent<ColorPicker>();
    // Works on a copy of the whole pick, so a hue remembered for a grey survives an edit of
    // another channel.
    PickedColor picked = picker->picked();
    // The text is rounded: leaving the field as it was must not round the colour.
    if (typed == textOf(picked)) return;

    const auto number = parseFloat(typed);
    const auto color = Color::fromHex(trim(typed));
    if (channel && number && std::isfinite(*number))
        picked.setChannel(*channel, *number / maxValue);
    else if (!channel && color)
        picked.setColor(color->withAlpha(picked.color().a));
    else
        return;

    picker->beginEdit();
    picker->setPicked(picked);
    picker->endEdit();
}

void ColorField::describe(Class<ColorField>& c) {
    c.field("channel", &ColorField::channel);
    c.field("maxValue", &ColorField::maxValue);
}

}  // namespace mavu
