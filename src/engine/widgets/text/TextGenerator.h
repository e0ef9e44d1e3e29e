#pragma once

#include "engine/widgets/UiMesh.h"
#include "engine/widgets/drawing/Coverage.h"
#include "engine/widgets/text/TextSettings.h"

#include <memory>
#include <span>
#include <string_view>

namespace mavu {

class ShapedText;

/// Where one character stands, in the units of the text's box.
struct TextCharacter {
    char32_t code = 0;
    Vector2 cursor;  ///< Its left edge on the top of its line: where a caret before it hangs.
    float advance = 0;
    int line = 0;
};

struct TextLine {
    int start = 0;    ///< Index of its first character.
    int end = 0;      ///< One past its last character, the line break included.
    float width = 0;  ///< Without trailing blanks.
    float top = 0;
    float height = 0;
    float baseline = 0;
};

/// Sets a text in lines and makes its quads. Everything is counted in characters, not bytes; markup counts too and
/// takes no room. The layout does not depend on the resolution, so lines break alike on every screen.
class TextGenerator {
public:
    TextGenerator();
    ~TextGenerator();

    /// Places the characters and lines.
    void layOut(std::string_view text, const TextSettings& settings);
    /// Lays out, then makes the vertices.
    void populate(std::string_view text, const TextSettings& settings);
    /// Lays out, then paints the text into one picture whose origin is that of the box. Colours are left out.
    Coverage paint(std::string_view text, const TextSettings& settings);
    /// The size that the text would take at its full font size when wrapped to `width`; infinity does not wrap.
    Vector2 measure(std::string_view text, const TextSettings& settings, float width);

    /// One per character, and a closing one for the place after the last.
    std::span<const TextCharacter> characters() const { return _characters; }
    std::span<const TextLine> lines() const { return _lines; }
    /// One tight quad for each of `characters`, empty for blanks, line breaks and the closing one. The corners run
    /// bottom left, top left, top right, bottom right. Valid until the glyph atlas is next emptied.
    std::span<const UiVertex> vertices() const { return _vertices; }
    /// The font size after best fit.
    float fontSizeUsed() const { return _fontSizeUsed; }

    /// The index before which a click at `point` puts the caret.
    int caretAt(Vector2 point) const;

private:
    float fittingSize(const TextSettings& settings) const;
    void elide(const TextSettings& settings);
    void place(const TextSettings& settings);
    void addQuad(size_t index, const TextSettings& settings);

    std::unique_ptr<ShapedText> _shaped;
    std::vector<TextCharacter> _characters;
    std::vector<TextLine> _lines;
    std::vector<UiVertex> _vertices;
    std::vector<int> _shownEnds;  ///< Per line: where an ellipsis takes over, else its end.
    float _fontSizeUsed = 0;
};

}  // namespace mavu
