#include "engine/widgets/text/Text.h"

#include "CanvasTest.h"
#include "engine/io/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/text/TextMesh.h"
#include "engine/widgets/text/Utf8.h"

namespace mavu {
namespace {

class Texts : public CanvasTest {
protected:
    /// The text with a bar wherever a line ends.
    std::string linesOf(std::string_view text, float width) {
        settings.extents.x = width;
        generator.layOut(text, settings);
        std::string result;
        // A line's start and end count code points and not bytes, so the text is decoded before it
        // is cut.
        for (const TextLine& line : generator.lines())
            result += encodeUtf8(decodeUtf8(text).substr(size_t(line.start), size_t(line.end - line.start))) + "|";
        return result;
    }
    Rect quad(size_t index) const {
        // Each character owns four vertices, and the first and third are opposite corners.
        return Rect::between(generator.vertices()[index * 4].position, generator.vertices()[index * 4 + 2].position);
    }

    // Chinese characters are one em wide, which makes the expected values plain.
    TextSettings settings{.extents = {100, 100}, .pivot = {0, 1}, .fontSize = 20, .anchor = TextAnchor::UpperLeft};
    TextGenerator generator;
};

TEST_F(Texts, BreakBetweenWordsAndChineseCharacters) {
    // A width of 60 holds three characters, but a full stop may not begin a line and takes the
    // character before it along. Spaces stay at the end of the line they follow, and a line break
    // belongs to the line it ends. Closing a size returns to the one around it: 20 + 40 + 10 + 40
    // fills 110 exactly and still fits. A width of 0 yields one character a line, and an empty
    // text one empty line.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"一二三四五", 60, "一二三|四五|"},
        {"一二三。四", 60, "一二|三。四|"},
        {"draw   the hand", 60, "draw   |the |hand|"},
        {"一\n\n二\r\n", 60, "一\n|\n|二\r\n||"},
        {"一二", 0, "一|二|"},
        {"一<size=40>二<size=10>三</size>四</size>五", 110, "一<size=40>二<size=10>三</size>四|</size>五|"},
        {"<size=40>一二", 60, "<size=40>一|二|"},
        {"", 60, "|"},
    };
    for (auto& [text, width, expected] : cases) EXPECT_EQ(linesOf(text, width), expected);
}

TEST_F(Texts, EachCharacterHasAnAdvanceAndATightQuad) {
    settings.pixelsPerUnit = 3;
    generator.populate("国 一\n。", settings);
    ASSERT_EQ(generator.characters().size(), 6u);
    ASSERT_EQ(generator.vertices().size(), 24u);
    // The space, the line break and the end of the text have entries of their own, with empty
    // quads, so indices stay in step with the text.
    for (size_t blank : {1, 3, 5}) EXPECT_TRUE(quad(blank).empty()) << blank;
    EXPECT_FLOAT_EQ(generator.characters()[0].advance, 20);
    EXPECT_CLOSE(quad(0).center(), Vector2(10, -13), 1);
    EXPECT_LT(quad(2).height, 3);
    EXPECT_EQ(generator.characters()[4].cursor, Vector2(0, -26));

    EXPECT_EQ(generator.caretAt({11, -5}), 1);
    // Right of the first line the caret stops before the line break, at 3; after it, it would
    // stand on the second line.
    EXPECT_EQ(generator.caretAt({99, -5}), 3);
    EXPECT_EQ(generator.caretAt({99, -99}), 5);
}

TEST_F(Texts, AnchorsPlaceTheBlockInItsBox) {
    for (int anchor = 0; anchor < 9; ++anchor) {
        settings.anchor = TextAnchor(anchor);
        generator.layOut("一二", settings);
        // The text takes 40 x 26 of the 100 x 100 box, so 60 and 74 are left over and a middle
        // anchor moves it by 30 and -37.
        EXPECT_CLOSE(generator.characters()[0].cursor, Vector2(anchor % 3 * 30, anchor / 3 * -37), 0.01f);
    }
}

TEST_F(Texts, WhatDoesNotFitShrinksOrIsCut) {
    settings.overflow = TextOverflow::Ellipsis;
    settings.extents.x = 104;
    generator.populate("一二三四五六七八九十", settings);
    EXPECT_LE(generator.lines()[0].width, 104);
    EXPECT_FALSE(quad(4).empty());
    EXPECT_TRUE(quad(5).empty());

    settings.bestFit = true;
    generator.layOut("一二三四五六七", settings);
    // Seven characters need 7 * 14 = 98 of the 104; at size 15 they would need 105.
    EXPECT_EQ(generator.fontSizeUsed(), 14);
}

TEST_F(Texts, MalformedUtf8BecomesReplacementCharacters) {
    // Each broken sequence gives one replacement, not each byte: a stray FF, a cut-off E4 B8, the
    // overlong C0 80, the surrogate ED A0 80 and a cut-off F0 9F.
    EXPECT_EQ(decodeUtf8("a\xFF\xE4\xB8z\xC0\x80\xED\xA0\x80\xF0\x9F"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé中😀")), "aé中😀");
}

TEST_F(Texts, LabelsFollowTheLanguageUntilCodeSetsAText) {
    Localization::addEntries(Data::map({{"试验标签", Data::list({"Trial", "試驗標籤"})}}));
    auto label = add("Text: {label: 试验标签, fontSize: 20}")->get<Text>();
    auto hidden = label->object()->clone(canvas->transform())->get<Text>();
    EXPECT_EQ(label->text(), "Trial");
    // The clone sleeps through the change of language and has to catch up when it is activated
    // again.
    hidden->setActive(false);
    Localization::setLanguage("TChinese");
    hidden->setActive(true);
    EXPECT_EQ(hidden->text(), "試驗標籤");
    EXPECT_EQ(label->preferredWidth(), 80);

    label->setText("42");
    Localization::setLanguage("English");
    EXPECT_EQ(label->text(), "42");
}

TEST_F(Texts, SceneTextHonoursLeadingLineBreaksAndClonesKeepTheirOwn) {
    auto object = SceneData::parse("TextMesh: {text: 国, fontSize: 10, anchor: UpperCenter}");
    auto copy = object->clone();
    copy->get<TextMesh>()->setText("\n\n国");
    auto first = object->get<Renderer>(), second = copy->get<Renderer>();
    EXPECT_NEAR(first->bounds().center.x, 0, 0.05f);
    // Two leading line breaks lower the character by two lines of 1.3 units each.
    EXPECT_NEAR(second->bounds().min().y - first->bounds().min().y, -2.6f, 0.05f);
    EXPECT_NE(first->sharedMaterial()->mainTexture(), second->sharedMaterial()->mainTexture());
}

}  // namespace
}  // namespace mavu
