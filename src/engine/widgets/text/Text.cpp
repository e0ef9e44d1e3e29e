/*
 * Connects a text and its settings to the generator that measures it, lays it out and makes its
 * quads. Setters that change something drop the stored layout and preferred sizes, which are then
 * worked out again when asked for. While enabled it also follows the language, translating its
 * label anew on each change.
 */
#include "engine/widgets/text/Text.h"

#include <limits>

#include "engine/io/Localization.h"

namespace mavu {

namespace {
constexpr float unlimited = std::numeric_limits<float>::infinity();
}

void Text::setText(const std::string& text) {
    set(_text, text);
    _label.clear();
}

void Text::setLabel(const std::string& key) {
    const bool wasLabel = !_label.empty();
    _label = key;
    // Clearing the key of a label empties the text, but a text that was no label keeps what it
    // shows. `followLanguage` relies on this when it passes an empty key.
    if (wasLabel || !key.empty()) set(_text, key.empty() ? key : Localization::translate(key));
}

void Text::followLanguage() {
    set(_settings.traditional, Localization::language() == "TChinese");
    setLabel(_label);
}

void Text::onEnable() {
    Graphic::onEnable();
    Localization::onLanguageChanged().add(this, &Text::followLanguage);
    // Changes of language go unheard while disabled, so it catches up here.
    followLanguage();
}

void Text::onDisable() {
    Localization::onLanguageChanged().remove(this, &Text::followLanguage);
    Graphic::onDisable();
}

void Text::forgetLayout() {
    _laidOutIn.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    setLayoutDirty();
}

float Text::preferredWidth() {
    // Rounded up, so that a box of this width does not wrap the text.
    if (!_preferredWidth) _preferredWidth = std::ceil(_generator.measure(_text, _settings, unlimited).x);
    return *_preferredWidth;
}

float Text::preferredHeight() {
    const float width = _settings.overflow == TextOverflow::Wrap ? rect().width : unlimited;
    // The width is part of the stored value because a resized rectangle changes the wrapping
    // without any setter being called. Infinity equals itself, so a text that does not wrap is
    // measured once.
    if (!_preferredHeight || _preferredHeight->x != width)
        _preferredHeight = {width, std::ceil(_generator.measure(_text, _settings, width).y)};
    return _preferredHeight->y;
}

LayoutSizes Text::layoutSizes(int axis) {
    return {.min = 0, .preferred = axis == 0 ? preferredWidth() : preferredHeight()};
}

TextSettings Text::generationSettings(Vector2 extents) const {
    // A copy, completed with what the rectangle and the graphic hold at this moment.
    TextSettings settings = _settings;
    settings.extents = extents;
    settings.pivot = rectTransform().pivot();
    settings.color = color();
    settings.pixelsPerUnit = pixelsPerUnit();
    return settings;
}

const TextGenerator& Text::layout() {
    // An empty `_laidOutIn` differs from any rectangle, so forgetting the layout forces a new one.
    if (_laidOutIn != rect()) _generator.layOut(_text, generationSettings(rect().size()));
    _laidOutIn = rect();
    return _generator;
}

TextGenerator& Text::generator() {
    // The caller may fill the generator with something else, so the next `layout` must not trust
    // it.
    _laidOutIn.reset();
    return _generator;
}

void Text::fillMesh(UiMesh& mesh) {
    _generator.populate(_text, generationSettings(rect().size()));
    // Populating leaves a layout for this rectangle behind, which `layout` can then reuse.
    _laidOutIn = rect();
    // Takes four vertices a quad, so their number must be a multiple of four.
    for (auto rest = _generator.vertices(); !rest.empty(); rest = rest.subspan(4)) mesh.addQuad(rest.first<4>());
}

void Text::describe(Class<Text>& c) {
    c.base<Graphic>();
    c.field("text", &Text::text, &Text::setText);
    c.field("label", &Text::label, &Text::setLabel);
    c.field("fontSize", &Text::fontSize, &Text::setFontSize);
    c.field("fontStyle", &Text::fontStyle, &Text::setFontStyle);
    c.field("alignment", &Text::alignment, &Text::setAlignment);
    c.field("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing);
    c.field("richText", &Text::richText, &Text::setRichText);
    c.field("overflow", &Text::overflow, &Text::setOverflow);
    c.field("truncate", &Text::truncate, &Text::setTruncate);
    c.field("bestFit", &Text::bestFit, &Text::setBestFit);
    c.field("minSize", &Text::minSize, &Text::setMinSize);
    c.property("preferredWidth", &Text::preferredWidth);
    c.property("preferredHeight", &Text::preferredHeight);
}

}  // namespace mavu
