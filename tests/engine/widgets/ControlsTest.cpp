/*
 * Plays a user on ready-made controls and checks both their state and the callbacks they fire. A
 * test shows one control on a canvas, hooks listeners that write short words into a shared list,
 * sends clicks, drags and keys, and compares the list. Reading the list also empties it, so each
 * check covers what happened since the one before. Silent changes matter as much as heard ones: a
 * word too many fails a test.
 */
#include "engine/core/SceneData.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/ColorLabel.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/OverlayButtons.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/VirtualList.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

using Texts = std::vector<std::string>;

class ControlsTest : public EngineTest {
protected:
    /// On a canvas of one unit to a pixel.
    Ref<Transform> show(const std::string& node) {
        // The node goes in as text, so it must be valid inside a YAML list. The step afterwards
        // lays it out, without which positions on the screen would not be ready for clicks.
        auto canvas =
            SceneData::parse("{use: overlayCanvas, remove: [CanvasScaler], EventSystem: , children: [" + node + "]}");
        step();
        return canvas->transform()->child(0);
    }
    // Takes the words and leaves an empty list behind, so that the next check starts afresh.
    Texts heard() { return std::exchange(events, {}); }
    void chord(KeyCode modifier, KeyCode key) {
        user.setKey(modifier, true);
        user.tapKey(key);
        // Let go at once, or the modifier would alter the keys that follow.
        user.setKey(modifier, false);
    }

    Texts events;
};

TEST_F(ControlsTest, ToggleGroupSwitchesTheOthersOffFirstAndLeavesOutDisabledOnes) {
    auto row = show(
        "{use: segments, width: 400, children: [{use: textToggle, grouped: true, each: [{name: a, isOn: true}, {name: "
        "b}]}]}");
    auto a = row->find<Toggle>("a"), b = row->find<Toggle>("b");
    for (auto toggle : {a, b})
        toggle->onValueChanged.add([this, toggle](bool on) { events.push_back(concat(toggle->name(), on)); });

    // The toggle that gives way reports first, so a listener never hears of two that are on.
    user.click(at(b));
    EXPECT_EQ(heard(), (Texts{"aFalse", "bTrue"}));
    // A click on the one that is on cannot switch it off, yet it is reported again. Setting the
    // same value from code, and a click with button 1, stay silent.
    user.click(at(b));
    EXPECT_EQ(heard(), Texts{"bTrue"});
    b->setIsOn(true);
    user.click(at(a), 1);
    EXPECT_EQ(heard(), Texts{});

    // While disabled it does not count in the group, so switching it on leaves b on. Enabling it
    // again does not settle the matter: both stay on.
    a->setEnabled(false);
    a->setIsOn(true);
    a->setEnabled(true);
    EXPECT_EQ(heard(), Texts{"aTrue"});
    EXPECT_TRUE(a->isOn() && b->isOn());
}

TEST_F(ControlsTest, SliderFiresOnlyWhenTheClampedValueChanges) {
    auto slider = show("{use: slider, width: 400, min: 2, max: 10, whole: true, value: 6}")->get<Slider>();
    slider->onValueChanged.add([this](float value) { events.push_back(toText(value)); });
    // The range of 8 lies across about 400 pixels, so 100 pixels right of the middle adds 2 to 6
    // and gives 8.
    user.click(at(slider) + Vector2(100, 0));
    // 8.2 rounds to the present 8 and is silent, 50 is clamped to 10 and heard, 60 clamps to the
    // same 10, and NaN changes nothing.
    for (float value : {8.2f, 50.f, 60.f, NAN}) slider->setValue(value);
    // Narrowing the range pulls the value along, to 4 and later to 0, and each pull is heard.
    // Lowering the minimum leaves 4 as it was.
    slider->setMaxValue(4);
    slider->setMinValue(0);
    slider->setMaxValue(0);
    // Minimum and maximum are both 0 here, so a share of the range would be 0 / 0. The drag must
    // fire nothing and the handle must keep a finite place.
    user.drag(at(slider), {150, 0});
    EXPECT_EQ(heard(), (Texts{"8", "10", "4", "0"}));
    EXPECT_TRUE(slider->handleRect()->position().finite());
}

TEST_F(ControlsTest, ScrollViewResistsPastItsEndSpringsBackAndCoasts) {
    auto view = show(
                    "{use: scrollColumn, anchor: center, width: 300, height: 200, padding: 0, children: [{use: box, "
                    "height: 1200}]}")
                    ->get<ScrollView>();
    EXPECT_EQ(view->position(1), 1);
    user.press(at(view));
    // The content is 1000 units longer than the view, so a free pull of 120 past the top would
    // give 1.12. Less than 1.07 shows the resistance, more than 1.01 that it gives at all.
    for (float pull : {20.f, 120.f}) user.moveMouse(at(view) - Vector2(0, pull));
    EXPECT_GT(view->position(1), 1.01f);
    EXPECT_LT(view->position(1), 1.07f);
    user.release();
    wait(1);
    EXPECT_NEAR(view->position(1), 1, 1e-4);

    user.press(at(view));
    // The pointer moves 80 units, which alone would leave the position at 0.92. Below 0.85 the
    // view must have coasted on after the release.
    for (float pull : {20.f, 40.f, 60.f, 80.f}) user.moveMouse(at(view) + Vector2(0, pull));
    user.release();
    wait(3);
    EXPECT_LT(view->position(1), 0.85f);

    // The new row counts before any frame has laid it out.
    view->content->child(0)->object()->clone(view->content);
    view->setVerticalNormalizedPosition(0);
    // Two rows of 1200 and the gap of 8 between them make 2408, less the 200 in view.
    EXPECT_NEAR(view->content->anchoredPosition().y, 2208, 0.01);
    EXPECT_EQ(view->position(0), 0);
}

/// Every third row is a low title.
struct Rows : Component, IListSource {
    int GetNumberOfCells(VirtualList&) override { return 9000; }
    // Rows 0, 3, 6 and so on are titles of 50, the others are 100 high. GetCellView picks its
    // template by the same test, so the two must agree.
    float GetCellViewSize(VirtualList&, int index) override { return index % 3 ? 100 : 50; }
    Ref<ListCell> GetCellView(VirtualList& list, int index, int) override {
        return list.takeCell(find<ListCell>(index % 3 ? "row" : "title"));
    }
};

TEST_F(ControlsTest, VirtualListRecyclesByTemplateAndReportsEveryCell) {
    auto list = show(
                    "{use: virtualList, anchor: center, height: 200, padding: 0, children: [{use: box, active: false, "
                    "ListCell: ,"
                    " each: [{name: row}, {name: title}]}]}")
                    ->get<VirtualList>();
    list->source = list->add<Rows>();
    list->onCellVisibilityChanged.add([this](Ref<ListCell> cell) {
        // A plus for shown and a minus for hidden, then the index, then t for a title: "+0t" is
        // title 0 coming into view.
        events.push_back(concat(cell->shown() ? "+" : "-", cell->dataIndex(), cell->name().front() == 't' ? "t" : ""));
    });
    list->reload();
    EXPECT_EQ(heard(), (Texts{"+0t", "+1", "+2"}));
    // 3001 and 3002 are both plain rows of 100 and fill the view of 200 exactly. The old cells are
    // reported hidden before the new ones are shown, which frees them for reuse.
    list->jumpTo(3001);
    EXPECT_EQ(heard(), (Texts{"-0t", "-1", "-2", "+3001", "+3002"}));
    EXPECT_NEAR(at(list->find("Container")->child(0)).y, 360 + 50, 0.1);
    // Here 1 is the end of the list, where 8998 and 8999 fill the view.
    list->reload(1);
    EXPECT_EQ(list->normalizedPosition(), 1);
    list->clear();
    step();
    EXPECT_EQ(heard(), (Texts{"-3001", "-3002", "+8998", "+8999", "-8998", "-8999"}));
    EXPECT_EQ(list->find("Container")->childCount(), 0);
    // One title and two rows, the most of either kind in view at once: the jumps made no further
    // cells.
    EXPECT_EQ(list->find("Recycled")->childCount(), 3);
}

TEST_F(ControlsTest, FieldEditsByCharacterAndShowsACompositionWithoutTakingIt) {
    auto field = show("{use: field, text: old, limit: 8}")->get<InputField>();
    field->onEndEdit.add([this](const std::string& text) { events.push_back(text); });
    user.click(at(field));
    user.typeText(" 你好");
    user.tapKey(KeyCode::LeftArrow);
    // The caret stands between the two Chinese characters, and one key removes the whole character
    // before it, three bytes in UTF-8.
    user.tapKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "old 好");

    InputFeed::composition("ni");
    step();
    // This Return belongs to the composition. It must not end the edit, and the single text heard
    // further down shows that it did not.
    user.tapKey(KeyCode::Return);
    EXPECT_EQ(field->textComponent->text(), "old ni好");
    EXPECT_EQ(field->text(), "old 好");
    InputFeed::composition("");
    step();

    // Selects from the caret back to the start, so the cut takes "old " and leaves one character.
    chord(KeyCode::LeftShift, KeyCode::Home);
    chord(KeyCode::LeftControl, KeyCode::X);
    EXPECT_EQ(Input::clipboard(), "old ");
    // The literal is split so that the c does not become part of the hexadecimal escape before it.
    Input::setClipboard(
        "a\r\n<b>\xff"
        "cdefgh");
    chord(KeyCode::LeftControl, KeyCode::V);
    user.click({5, 5});
    // The limit of 8 leaves room for 7 beside the character that stayed, so the paste stops after
    // c. The line break became a single space, the bad byte a replacement character, and the tag
    // is plain text.
    EXPECT_EQ(heard(), Texts{"a <b>\uFFFDc好"});
    EXPECT_FALSE(Input::textInputCaret());

    field->setText("kept");
    user.click(at(field));
    user.typeText("!");
    // Escape puts back the text from before the edit, but the end of the edit is still reported.
    user.tapKey(KeyCode::Escape);
    EXPECT_EQ(heard(), Texts{"kept"});
}

TEST_F(ControlsTest, TextAreaMovesByLinesAndKeepsTheCaretInSight) {
    auto field = show("{use: textArea, text: \"ab\\nab\\nab\\nab\\nab\\nab\\nab\\nab\"}")->get<InputField>();
    field->focus();
    // From the end of the text, Left goes before the last b and Up to the same column a line
    // higher. Return splits that line into a and b, and End goes behind the b, where the mark is
    // typed.
    for (auto key : {KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::Return, KeyCode::End})
        user.tapKey(key);
    user.typeText("!");
    EXPECT_TRUE(field->text().ends_with("ab\na\nb!\nab")) << field->text();
    EXPECT_TRUE(field->get<RectTransform>()->screenRect().contains(Input::textInputCaret()->center()));
}

TEST_F(ControlsTest, AFocusedFieldAsksForTheFramesInWhichItsCaretBlinks) {
    auto field = show("{use: textArea, text: \"ab\"}")->get<InputField>();
    step();
    // Nothing moves while the field is out of focus, so no frame is asked for, however long the
    // wait.
    EXPECT_EQ(World::secondsToWait(), std::numeric_limits<double>::infinity());
    field->focus();
    user.typeText("c");
    // On for 0.66 s after a key, then off for 0.44 s.
    EXPECT_NEAR(World::secondsToWait(), 0.66, 0.02);
    wait(0.7f);
    // On and off make a round of 1.1 s. After 0.7 s the caret is in its dark part, with 0.4 s to
    // go.
    EXPECT_NEAR(World::secondsToWait(), 0.4, 0.03);
}

TEST_F(ControlsTest, ColorPickerEnclosesOnlyTheUsersEditsAndKeepsTheHueOfBlack) {
    auto picker = show("{use: colorBand}")->get<ColorPicker>();
    picker->onBegin.add([this](Color) { events.push_back("begin"); });
    picker->onChanged.add([this](Color color) { events.push_back(color.hex(true)); });
    picker->onEnd.add([this](Color) { events.push_back("end"); });

    const Color odd{0.123456f, 0.7654321f, 0.123456f, 0.5f};
    // Set twice but heard once, as the second call changes nothing.
    picker->setColor(odd);
    picker->setColor(odd);
    // Compared exactly: the colour is kept as given, not rebuilt from hue, saturation and
    // brightness, which could round it.
    EXPECT_EQ(picker->color().g, odd.g);
    picker->setColor({0, 0, 0, 0.5f});
    EXPECT_EQ(heard(), (Texts{"1FC31F80", "00000080"}));

    // The drag goes to the corner of full saturation and brightness. Black has no hue of its own,
    // so pure green shows that the picker remembered the one from before, and the alpha stays at
    // 0.5.
    user.drag(at("square"), {300, 300});
    EXPECT_EQ(picker->color(), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(events.front() + events.back(), "beginend");
    // One begin and one end, both from the drag: the colours set by code before it fired neither.
    EXPECT_EQ(std::ranges::count(events, "begin") + std::ranges::count(events, "end"), 2);

    auto label = picker->find<ColorLabel>("Label_A");
    label->maxValue = 1.5f;
    label->format = "灯光亮度 A: 000%;灯光亮度 A: -000%";
    // The label writes its text during a frame. The alpha of 0.5 times the maximum of 1.5 is 0.75,
    // shown as 075%.
    step();
    EXPECT_EQ(label->get<Text>()->text(), "灯光亮度 A: 075%");
}

struct Player : Component {
    bool playing = false;
    // The second test is not an else: when a click on pause ends the playing, play is asked for in
    // that same frame. Were the click to count twice, playing would start again at once.
    void onFrame() override {
        if (playing && OverlayButtons::button("pause")) playing = false;
        if (!playing && OverlayButtons::button("play")) playing = true;
    }
};

TEST_F(ControlsTest, OverlayButtonsLastWhileAskedForAndAClickCountsOnce) {
    auto player = SceneObject::create()->add<Player>();
    step(2);
    user.click(at("play"));
    // Play is no longer asked for once playing has begun, and these frames let its button go and
    // the pause button appear.
    step(2);
    EXPECT_TRUE(player->playing);
    EXPECT_TRUE(Locate::all("play").empty());
    user.click(at("pause"));
    EXPECT_FALSE(player->playing);
}

}  // namespace
}  // namespace mavu
