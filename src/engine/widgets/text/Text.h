#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/TextGenerator.h"

namespace mavu {

/// A text in a rectangle. `TextSettings` explains its settings.
///
///     Text: {label: 撤销, fontSize: 20, alignment: MiddleLeft}     # follows the language
///     Text: {text: "42%"}                                          # as it stands
class Text : public Graphic, public ILayoutElement {
public:
    /// What is shown, as UTF-8.
    const std::string& text() const { return _text; }
    /// Shows it as it stands, and ends being a label.
    void setText(const std::string& text);
    /// The localization key that it shows the translation of, or "".
    const std::string& label() const { return _label; }
    void setLabel(const std::string& key);

    int fontSize() const { return int(_settings.fontSize); }
    void setFontSize(int size) { set(_settings.fontSize, float(clampInt(size, 1, 1000))); }
    FontStyle fontStyle() const { return _settings.fontStyle; }
    void setFontStyle(FontStyle style) { set(_settings.fontStyle, style); }
    TextAnchor alignment() const { return _settings.anchor; }
    void setAlignment(TextAnchor anchor) { set(_settings.anchor, anchor); }
    float lineSpacing() const { return _settings.lineSpacing; }
    void setLineSpacing(float factor) { set(_settings.lineSpacing, factor); }
    bool richText() const { return _settings.richText; }
    void setRichText(bool value) { set(_settings.richText, value); }
    TextOverflow overflow() const { return _settings.overflow; }
    void setOverflow(TextOverflow overflow) { set(_settings.overflow, overflow); }
    bool truncate() const { return _settings.truncate; }
    void setTruncate(bool value) { set(_settings.truncate, value); }
    bool bestFit() const { return _settings.bestFit; }
    void setBestFit(bool value) { set(_settings.bestFit, value); }
    int minSize() const { return int(_settings.minSize); }
    void setMinSize(int size) { set(_settings.minSize, float(std::max(size, 1))); }

    /// Without wrapping.
    float preferredWidth();
    /// At the rectangle's present width.
    float preferredHeight();
    LayoutSizes layoutSizes(int axis) override;

    /// Its settings for a box of that size.
    TextSettings generationSettings(Vector2 extents) const;
    /// With the characters and lines as they stand now in `rect`.
    const TextGenerator& layout();

    static void describe(Class<Text>& c);

protected:
    void fillMesh(UiMesh& mesh) override;
    void onEnable() override;
    void onDisable() override;
    /// For a subclass that sets the text in its own way.
    TextGenerator& generator();

private:
    template <class T>
    void set(T& setting, const T& value) {
        if (change(setting, value)) forgetLayout();
    }
    void forgetLayout();
    void followLanguage();

    std::string _text, _label;
    TextSettings _settings;
    TextGenerator _generator;
    std::optional<Rect> _laidOutIn;
    std::optional<float> _preferredWidth;
    std::optional<Vector2> _preferredHeight;  ///< The width it was measured at, and the height.
};

}  // namespace mavu
