#include "drawing/panels/comics/Text2.h"

namespace mavu {
namespace {

/// Of the font size. Glyphs sit a little above the middle of their line, which in a column is left of it.
constexpr float columnShift = 0.075f;

constexpr std::pair<std::u32string_view, float> markOffsets[] = {
    {U".+-<=>", 0.5f}, {U"^*\"", 0},   {U"_；", 1},  {U"!", 0.1f},          {U"‘’", -0.3f},
    {U"“”", -0.4f},    {U"…。", 2.5f}, {U"、，", 3}, {U"0123456789", 0.2f},
};

TextAnchor transposed(TextAnchor anchor) { return TextAnchor(int(anchor) % 3 * 3 + int(anchor) / 3); }

}  // namespace

float Text2::charOffset(char32_t c) {
    for (const auto& [marks, offset] : markOffsets)
        if (marks.find(c) != marks.npos) return offset;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter || c > 0x85 ? 0.5f : 0.25f;
}

void Text2::fillMesh(UiMesh& mesh) {
    if (!_verticalRow) return Text::fillMesh(mesh);

    // It is set in lines for the box lying on its side, and each glyph is then mirrored in the falling diagonal.
    TextSettings settings = generationSettings({rect().height, rect().width});
    settings.anchor = transposed(settings.anchor);
    TextGenerator& lines = generator();
    lines.populate(text(), settings);

    const float size = lines.fontSizeUsed();
    // A glyph is sharp only at the fraction of a pixel that it was made for.
    const auto inWholePixels = [this](float length) { return std::round(length * pixelsPerUnit()) / pixelsPerUnit(); };
    for (size_t i = 0; i < lines.characters().size(); ++i) {
        const TextCharacter& character = lines.characters()[i];
        std::array<UiVertex, 4> quad;
        std::ranges::copy(lines.vertices().subspan(i * 4, 4), quad.begin());
        const Vector2 from = (quad[0].position + quad[2].position) / 2;
        const float centring = columnShift * size - (size - character.advance) * charOffset(character.code);
        Vector2 to(centring - from.y, -from.x);
        // A tall mark at the left of its square, like the wide exclamation mark, would run into the character above.
        if (const float height = quad[2].position.y - quad[0].position.y; height <= character.advance)
            to.y = std::min(to.y, -character.cursor.x - height / 2);
        const Vector2 shift = to - from;
        for (UiVertex& corner : quad) corner.position += Vector2(inWholePixels(shift.x), inWholePixels(shift.y));
        mesh.addQuad(quad);
    }
}

void Text2::describe(Class<Text2>& c) {
    c.base<Text>();
    c.field("verticalRow", &Text2::verticalRow, &Text2::setVerticalRow);
}

}  // namespace mavu
