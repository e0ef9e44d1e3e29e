/*
 * Checks where vertical text puts its glyphs. `glyphs` lays out words in columns and turns the
 * mesh into one rectangle per glyph, and the tests compare centres and edges at font size 40 with
 * some tolerance for the font's own shapes.
 */
#include "drawing/panels/comics/Text2.h"

#include "support/EngineTest.h"

namespace mavu {
namespace {

class Text2Test : public EngineTest {
protected:
    /// The places of the glyphs of a text in columns, in a box of 200 x 400 round the origin.
    static std::vector<Rect> glyphs(const std::string& words, TextAnchor alignment) {
        const auto text = SceneObject::create<RectTransform>()->add<Text2>();
        text->rectTransform().setSizeDelta({200, 400});
        text->setText(words);
        text->setFontSize(40);
        text->setAlignment(alignment);
        text->setVerticalRow(true);
        const std::vector<UiVertex>& corners = text->mesh().vertices;
        std::vector<Rect> places;
        // A glyph has four vertices, and the first and third are opposite corners.
        for (size_t i = 0; i < corners.size(); i += 4)
            places.push_back(Rect::between(corners[i].position, corners[i + 2].position));
        return places;
    }
};

TEST_F(Text2Test, LinesBecomeColumnsOfUprightGlyphsFromLeftToRight) {
    const auto g = glyphs("国一\n田回", TextAnchor::MiddleCenter);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_NEAR(g[0].center().x, g[1].center().x, 4);
    EXPECT_NEAR(g[0].center().y - g[1].center().y, 40, 2);
    EXPECT_GT(g[2].center().x, g[0].center().x + 36);
    EXPECT_NEAR(g[2].center().y, g[0].center().y, 2);
    // The stroke of 一 stays wide and flat, which shows that the glyph was not turned with its
    // line.
    EXPECT_GT(g[1].width, 3 * g[1].height);
}

TEST_F(Text2Test, AColumnIsAsLongAsTheBoxIsHighAndStandsWhereItIsAligned) {
    const auto wrapped = glyphs("国国国国国国国国国国田", TextAnchor::UpperLeft);
    // 400 / 40 = 10 glyphs fill a column, from 180 down to 180 - 9 * 40 = -180. The eleventh
    // starts the next one at 180.
    EXPECT_NEAR(wrapped[9].center().y, -180, 2);
    EXPECT_NEAR(wrapped[10].center().y, 180, 2);

    for (int anchor = 0; anchor < 9; ++anchor) {
        const Vector2 place = glyphs("国", TextAnchor(anchor)).at(0).center();
        // Anchors count row by row: 5 gives 5 % 3 - 1 = 1 and 1 - 5 / 3 = 0, the middle right.
        EXPECT_NEAR(place.x, float(anchor % 3 - 1) * 76, 8) << anchor;
        EXPECT_NEAR(place.y, float(1 - anchor / 3) * 180, 2) << anchor;
    }
}

TEST_F(Text2Test, NarrowCharactersMoveLeftAndTallMarksKeepClear) {
    // The two stand equally high in their line, so only their offsets tell them apart.
    const auto narrow = glyphs("O0", TextAnchor::UpperCenter);
    // The O moves by 5.15 and the 0 by 3.56, so about -1.59 lies between them.
    EXPECT_NEAR(narrow[0].center().x - narrow[1].center().x, -(40 - 29.7f) * 0.5f + (40 - 22.2f) * 0.2f, 1.2f);

    const auto shout = glyphs("国\uFF01", TextAnchor::UpperCenter);
    EXPECT_LE(shout[1].yMax(), 161);
}

}  // namespace
}  // namespace mavu
