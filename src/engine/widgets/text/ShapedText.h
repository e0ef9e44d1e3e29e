#pragma once

#include "engine/widgets/text/FontFace.h"
#include "engine/widgets/text/RichText.h"
#include "engine/widgets/text/TextGenerator.h"

namespace mavu {

/// A text with its glyphs and the places where it may break: all that is the same at every size and width.
class ShapedText {
public:
    enum class Break : char { Never, Allowed, Forced };

    struct Item {
        char32_t code = 0;
        CharacterStyle style;
        const FontFace* face = nullptr;
        ShapedGlyph glyph;
        Break after = Break::Never;

        bool blank() const { return code == U' ' || code == U'\u3000' || !glyph.drawn; }
    };

    struct Lines {
        std::vector<TextLine> lines;  ///< The first one's top is at 0.
        Vector2 size;
        float slack = 0;  ///< Of the height, what lies above the first line's glyphs and below the last one's.
        bool splitsWord = false;
    };

    /// Does nothing when it already holds that text.
    void assign(std::string_view text, const TextSettings& settings);
    /// Breaks it into lines of at most `width`, with the font made `fontSize` large.
    Lines breakLines(const TextSettings& settings, float fontSize, float width) const;

    const std::vector<Item>& items() const { return _items; }
    static Item ellipsis(CharacterStyle style);
    /// Sizes given by tags shrink along with the font.
    static float sizeOf(const Item& item, const TextSettings& settings, float fontSize) {
        return item.style.size > 0 ? item.style.size * fontSize / settings.fontSize : fontSize;
    }

private:
    void shape(std::u32string_view shown, std::span<Item* const> items) const;

    std::string _text;
    FontStyle _style = FontStyle::Normal;
    bool _richText = false;
    bool _traditional = false;
    std::vector<Item> _items;
};

}  // namespace mavu
