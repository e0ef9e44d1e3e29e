/*
 * Prepares a text once and then breaks it into lines as often as needed. Assigning decodes it,
 * reads its tags, chooses a face per character, shapes runs of like characters and marks where
 * lines may end. Glyph measures stay in ems, so breaking only multiplies them by a size and
 * changes nothing in the object. Tags keep their items but are left out of shaping and break
 * finding.
 */
#include "engine/widgets/text/ShapedText.h"

#include "engine/widgets/text/Utf8.h"

#include <linebreak.h>

#include <algorithm>

namespace mavu {

namespace {

// In ems. The font's own metrics are loose and off centre; these put capitals and Chinese characters mid-line.
constexpr float lineHeight = 1.3f;
// At size 20 a line is 26 high and its baseline lies 20.5 below its top.
constexpr float ascent = 1.025f;
constexpr float tabWidth = 1;

// These get no face and so no glyph, but still reach the line breaker, which needs the newlines.
bool isControl(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029 || code == 0xFEFF;
}

/// Quotation marks, dashes and dots are full width in Chinese and would tear holes into English: they go with their
/// neighbours.
std::vector<bool> findChinese(std::u32string_view text) {
    auto isWide = [&](size_t i) { return i < text.size() && text[i] >= 0x2E80; };
    std::vector<bool> chinese(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isSharedMark = text[i] >= U'\u2014' && text[i] <= U'\u2026';
        // Looks one character ahead but carries the answer along from behind: in "中……" the second
        // mark is Chinese because the first one is.
        chinese[i] = isWide(i) || (isSharedMark && (isWide(i + 1) || (i > 0 && chinese[i - 1])));
    }
    return chinese;
}

void findBreaks(std::u32string_view shown, std::span<ShapedText::Item* const> items) {
    using Break = ShapedText::Break;
    // A static makes the library's tables be set up once, before their first use.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<char> breaks(shown.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(shown.data()), shown.size(), "zh", breaks.data());
    for (size_t i = 0; i < shown.size(); ++i) {
        // The library also forces a break after the last character, whatever it is.
        if (breaks[i] == LINEBREAK_MUSTBREAK && isControl(shown[i]) && (i + 1 < shown.size() || shown[i] == U'\n'))
            items[i]->after = Break::Forced;
        else if (breaks[i] == LINEBREAK_ALLOWBREAK)
            items[i]->after = Break::Allowed;
    }
}

}  // namespace

void ShapedText::assign(std::string_view text, const TextSettings& settings) {
    auto key = std::tie(_text, _style, _richText, _traditional);
    auto wanted = std::tie(text, settings.fontStyle, settings.richText, settings.traditional);
    // Size, spacing and width are not compared, since nothing stored here depends on them.
    if (key == wanted) return;
    key = wanted;

    std::u32string codes = decodeUtf8(text);
    std::vector<CharacterStyle> styles = readStyles(codes, _style, _richText);
    // Gets its full length before the loop: `shownItems` points into it, and growing would leave
    // those pointers dangling.
    _items.assign(codes.size(), {});
    std::u32string shown;
    std::vector<Item*> shownItems;
    for (size_t i = 0; i < codes.size(); ++i) {
        Item& item = _items[i] = {.code = codes[i], .style = styles[i]};
        if (item.style.inTag) continue;
        if (!isControl(item.code)) item.face = FontFace::covering(item.code, item.style.bold);
        // Shaping skips characters without a face, so this advance is not overwritten.
        if (item.code == U'\t') item.glyph.advance = tabWidth;
        shown += item.code;
        shownItems.push_back(&item);
    }
    if (shown.empty()) return;
    shape(shown, shownItems);
    findBreaks(shown, shownItems);
}

void ShapedText::shape(std::u32string_view shown, std::span<Item* const> items) const {
    const std::vector<bool> chinese = findChinese(shown);
    const Writing chineseWriting = _traditional ? Writing::Traditional : Writing::Simplified;
    std::vector<ShapedGlyph> glyphs;
    // A run ends where the face or the kind of writing changes: "ab中" gives 0 to 2 and 2 to 3,
    // even when one face has all three. Tags are not among the items, so one that leaves the face
    // alone does not cut a run.
    for (size_t start = 0, end = 0; start < items.size(); start = end) {
        const FontFace* face = items[start]->face;
        while (end < items.size() && items[end]->face == face && chinese[end] == chinese[start]) ++end;
        if (!face) continue;
        glyphs.resize(end - start);
        face->shape(shown.substr(start, end - start), chinese[start] ? chineseWriting : Writing::Western, glyphs);
        for (size_t i = start; i < end; ++i) items[i]->glyph = glyphs[i - start];
    }
}

ShapedText::Item ShapedText::ellipsis(CharacterStyle style) {
    Item item{.code = U'\u2026', .style = style};
    item.face = FontFace::covering(item.code, style.bold);
    if (item.face) item.face->shape({&item.code, 1}, Writing::Western, {&item.glyph, 1});
    return item;
}

ShapedText::Lines ShapedText::breakLines(const TextSettings& settings, float fontSize, float width) const {
    constexpr float tolerance = 0.01f;  // A box of exactly the preferred width must not wrap.
    const int count = int(_items.size());
    Lines result;
    float top = 0;
    auto addLine = [&](int start, int end) {
        TextLine line{.start = start, .end = end, .top = top};
        float size = 0, pen = 0;
        for (int i = start; i < end; ++i) {
            if (_items[i].style.inTag) continue;
            float itemSize = sizeOf(_items[i], settings, fontSize);
            size = std::max(size, itemSize);
            pen += _items[i].glyph.advance * itemSize;
            // Blanks move the pen but count towards the width only once something drawn follows,
            // so spaces at the end do not shift aligned text.
            if (!_items[i].blank()) line.width = pen;
        }
        // A line that is empty or holds only tags still takes the height of the font.
        if (size == 0) size = fontSize;
        line.height = size * lineHeight;
        line.baseline = top - size * ascent;
        top -= line.height * settings.lineSpacing;
        // Tops go down from 0, so two lines of size 20 at spacing 1 give 26 - (-26) = 52. The last
        // line counts in full whatever the spacing.
        result.size = {std::max(result.size.x, line.width), line.height - line.top};
        result.slack = line.height - size;
        result.lines.push_back(line);
    };

    int start = 0, opportunity = 0;
    float pen = 0;
    for (int i = 0; i < count; ++i) {
        const Item& item = _items[i];
        float advance = item.glyph.advance * sizeOf(item, settings, fontSize);
        // Blanks may hang over the edge. Asking for `pen > 0` leaves at least one character on
        // each wrapped line, without which a very narrow width would loop forever.
        if (!item.blank() && pen > 0 && pen + advance > width + tolerance) {
            result.splitsWord |= opportunity <= start;
            // Goes back to the last allowed break after the line's start, or else cuts the word
            // here. If "ab cd" has advances of 10 and a width of 35, "c" overflows and the line
            // ends at 3.
            int end = opportunity > start ? opportunity : i;
            addLine(std::exchange(start, end), end);
            pen = 0;
            // The loop's step leads to `end`, so that what moved to the new line is measured
            // again.
            i = end - 1;
            continue;
        }
        pen += advance;
        if (item.after == Break::Allowed) opportunity = i + 1;
        if (item.after == Break::Forced) {
            addLine(std::exchange(start, i + 1), i + 1);
            pen = 0;
        }
    }
    // Runs for an empty text too, so there is always at least one line; a newline at the end
    // likewise leaves an empty one.
    addLine(start, count);
    return result;
}

}  // namespace mavu
