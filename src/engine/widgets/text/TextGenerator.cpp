/*
 * Turns a string and its settings into placed lines and characters, then into quads or one painted
 * picture. Both populate and paint begin with layOut, which shapes the text, settles the font
 * size, breaks the lines, elides them and places them, in that order, as each step reads what the
 * one before left in the shared members. Characters, shaped items and quads share one index, which
 * addQuad and caretAt rely on. Note that measure replaces the shaped text but leaves the lines and
 * characters of the last layout as they were.
 */
#include "engine/widgets/text/TextGenerator.h"

#include "engine/widgets/drawing/UiAtlas.h"
#include "engine/widgets/text/ShapedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mavu {

namespace {

// Ellipsis gets infinity as well: its lines stay whole while breaking, and elide cuts them
// afterwards.
float wrapWidth(const TextSettings& settings) {
    return settings.overflow == TextOverflow::Wrap ? settings.extents.x : std::numeric_limits<float>::infinity();
}

Color colorOf(const CharacterStyle& style, Color base) {
    // Red sits in the highest byte and alpha in the lowest, so 0xFF800040 gives about 1, 0.5, 0,
    // 0.25. Alpha is multiplied by that of the base, so fading the whole text fades its coloured
    // runs too.
    auto channel = [&](int shift) { return float(style.rgba >> shift & 0xFF) / 255; };
    return style.colored ? Color{channel(24), channel(16), channel(8), channel(0) * base.a} : base;
}

}  // namespace

TextGenerator::TextGenerator() : _shaped(std::make_unique<ShapedText>()) {}
TextGenerator::~TextGenerator() = default;

Vector2 TextGenerator::measure(std::string_view text, const TextSettings& settings, float width) {
    _shaped->assign(text, settings);
    return _shaped->breakLines(settings, settings.fontSize, width).size;
}

float TextGenerator::fittingSize(const TextSettings& settings) const {
    auto fits = [&](float size) {
        // A size that has to split a word counts as too large even when the box would hold it. The
        // 0.01 absorbs rounding in the summed advances.
        ShapedText::Lines set = _shaped->breakLines(settings, size, wrapWidth(settings));
        return !set.splitsWord && set.size.x <= settings.extents.x + 0.01f &&
               set.size.y - set.slack <= settings.extents.y;
    };
    if (!settings.bestFit || fits(settings.fontSize)) return settings.fontSize;
    // Bisects between a size assumed to fit and one known not to. `small` is never tested at the
    // start, so the minimum is returned even if the text overflows at it.
    float small = std::min(settings.minSize, settings.fontSize), large = settings.fontSize;
    while (large - small > 1) {
        // Keeps the step above `small` when sizes are fractional: for 12.1 and 13.2 the floor
        // gives 12, which lies below the range, while small + 1 gives 13.1.
        float middle = std::max(small + 1, std::floor((small + large) / 2));
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextGenerator::layOut(std::string_view text, const TextSettings& settings) {
    _shaped->assign(text, settings);
    _fontSizeUsed = fittingSize(settings);
    ShapedText::Lines set = _shaped->breakLines(settings, _fontSizeUsed, wrapWidth(settings));
    _lines = std::move(set.lines);
    // Tops still count from the top of the block and fall below zero going down. With a box 50
    // high and no slack, a line with top -30 and height 30 ends at 60 and is dropped.
    auto belowBox = [&](const TextLine& line) { return line.height - line.top - set.slack > settings.extents.y; };
    while (settings.truncate && _lines.size() > 1 && belowBox(_lines.back())) _lines.pop_back();
    // Must come before place, which aligns by the line widths that this may shorten.
    elide(settings);
    place(settings);
}

void TextGenerator::elide(const TextSettings& settings) {
    const auto& items = _shaped->items();
    auto advanceOf = [&](const ShapedText::Item& item) {
        return item.glyph.advance * ShapedText::sizeOf(item, settings, _fontSizeUsed);
    };
    _shownEnds.clear();
    for (TextLine& line : _lines) {
        int end = line.end;
        if (settings.overflow == TextOverflow::Ellipsis && line.width > std::max(settings.extents.x, 0.f) + 0.01f) {
            // The ellipsis takes its room first, in the style of the line's first character. In a
            // box 50 wide, an ellipsis of 10 and characters of 12 leave three shown (46), as a
            // fourth would make 58.
            line.width = advanceOf(ShapedText::ellipsis(items[line.start].style));
            // Stops short of the last item, so that `end` stays below line.end; addQuad tells a
            // cut line from a whole one by that.
            for (end = line.start; end + 1 < line.end && line.width + advanceOf(items[end]) <= settings.extents.x;)
                line.width += advanceOf(items[end++]);
        }
        _shownEnds.push_back(end);
    }
}

void TextGenerator::place(const TextSettings& settings) {
    // The enum runs row by row, so LowerCenter, 7, gives 7 % 3 / 2 = 0.5 across and 7 / 3 / 2 = 1
    // down.
    const float across = float(int(settings.anchor) % 3) / 2, down = float(int(settings.anchor) / 3) / 2;
    const float lineAcross = settings.lineAlignment ? float(*settings.lineAlignment) / 2 : across;
    // Needs at least one line, here and for back() below.
    const float blockWidth = std::ranges::max(_lines, {}, &TextLine::width).width;
    const float blockHeight = _lines.back().height - _lines.back().top;
    // The origin is the pivot and y points up. With a box 100 wide, pivot 0.5, a block of 40 and a
    // right anchor, left is -50 + 60 = 10, and the block ends at the box's edge, 50.
    const float left = -settings.pivot.x * settings.extents.x + (settings.extents.x - blockWidth) * across;
    const float top = (1 - settings.pivot.y) * settings.extents.y - (settings.extents.y - blockHeight) * down;

    const auto& items = _shaped->items();
    _characters.clear();
    // Declared outside the loop because its final position is used for the characters that follow
    // the last line.
    Vector2 pen;
    for (TextLine& line : _lines) {
        // Moves the line from block to box coordinates in place, so this may run only once per
        // line breaking.
        line.top += top;
        line.baseline += top;
        pen = {left + (blockWidth - line.width) * lineAcross, line.top};
        // Runs to the full end of the line, past any ellipsis, to keep character and item indices
        // equal.
        for (int i = line.start; i < line.end; ++i) {
            float advance = items[i].glyph.advance * ShapedText::sizeOf(items[i], settings, _fontSizeUsed);
            _characters.push_back({items[i].code, pen, advance, int(&line - _lines.data())});
            pen.x += advance;
        }
    }
    // Truncated characters and the closing one gather at the end of the last line.
    for (size_t i = _characters.size(); i <= items.size(); ++i)
        _characters.push_back({i < items.size() ? items[i].code : 0, pen, 0, int(_lines.size()) - 1});
}

void TextGenerator::populate(std::string_view text, const TextSettings& settings) {
    layOut(text, settings);
    _vertices.clear();
    _vertices.reserve(_characters.size() * 4);
    // Each character adds four vertices, blank or not, so the quad of character i starts at vertex
    // 4 * i.
    for (size_t i = 0; i < _characters.size(); ++i) addQuad(i, settings);
}

void TextGenerator::addQuad(size_t index, const TextSettings& settings) {
    const TextCharacter& character = _characters[index];
    const TextLine& line = _lines[character.line];
    const int shownEnd = _shownEnds[character.line];
    // Stays blank for characters hidden by an ellipsis, for truncated ones and for the closing
    // one.
    ShapedText::Item item;
    if (int(index) < shownEnd)
        item = _shaped->items()[index];
    else if (int(index) == shownEnd && shownEnd < line.end)
        item = ShapedText::ellipsis(_shaped->items()[line.start].style);

    AtlasQuad quad{.rect = {character.cursor.x, line.baseline, 0, 0}};
    if (!item.blank()) {
        float size = ShapedText::sizeOf(item, settings, _fontSizeUsed);
        Vector2 origin{character.cursor.x + item.glyph.offsetX * size, line.baseline + item.glyph.offsetY * size};
        quad =
            UiAtlas::shared().glyph(*item.face, item.glyph.id, item.style.italic, size, origin, settings.pixelsPerUnit);
    }
    auto corners = quadCorners(quad.rect, colorOf(item.style, settings.color), {0, 0, 1, 1}, quad.uv);
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

Coverage TextGenerator::paint(std::string_view text, const TextSettings& settings) {
    layOut(text, settings);
    // Cursors tell nothing of ink that reaches past them, so half an em is added on each side.
    const float scale = settings.pixelsPerUnit, margin = _fontSizeUsed / 2;
    const auto [leftmost, rightmost] =
        std::ranges::minmax(_characters, {}, [](const TextCharacter& character) { return character.cursor.x; });
    // Floor here and ceil below widen the picture outwards to whole pixels.
    Coverage picture{.left = floorToInt((leftmost.cursor.x - margin) * scale),
                     .bottom = floorToInt((_lines.back().top - _lines.back().height - margin) * scale)};
    picture.width = ceilToInt((rightmost.cursor.x + margin) * scale) - picture.left;
    picture.height = std::max(1, ceilToInt((_lines.front().top + margin) * scale) - picture.bottom);
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));

    for (size_t i = 0; i < _shaped->items().size(); ++i) {
        const ShapedText::Item& item = _shaped->items()[i];
        if (item.blank()) continue;
        const float size = ShapedText::sizeOf(item, settings, _fontSizeUsed) * scale;
        // The fraction of x goes into the rasterizing and the whole part into the position: at
        // 10.3 the glyph is made with a shift of 0.3 and added at column 10. The height is rounded
        // instead.
        const float x = _characters[i].cursor.x * scale + item.glyph.offsetX * size;
        const float y = _lines[_characters[i].line].baseline * scale + item.glyph.offsetY * size;
        picture.add(item.face->rasterize(item.glyph.id, {size, x - std::floor(x), item.style.italic, false}),
                    floorToInt(x), roundToInt(y));
    }
    return picture;
}

int TextGenerator::caretAt(Vector2 point) const {
    if (_lines.empty()) return 0;
    // The last line is not tested, so a point below the text falls on it; a point above falls on
    // the first.
    auto line = std::find_if(_lines.begin(), _lines.end() - 1,
                             [&](const TextLine& line) { return point.y >= line.top - line.height; });
    // The place after a line's last character already belongs to the next line.
    int last = line + 1 == _lines.end() ? line->end : line->end - 1;
    // Passes each character whose middle lies left of the point. With a cursor at 10 and an
    // advance of 8, a click at 13 stays before the character and one at 15 goes after it.
    int index = line->start;
    while (index < last && point.x > _characters[index].cursor.x + _characters[index].advance / 2) ++index;
    return index;
}

}  // namespace mavu
