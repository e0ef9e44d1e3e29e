/*
 * Builds layout groups from YAML, steps one frame and compares the sizes and places that the
 * children were given. Places are measured from the parent's top left corner with y down, unlike
 * the engine's own y up. The tests cover how room is shared out, when a group lays itself out
 * again, and how a text's wrapping feeds the height of its container within one frame.
 */
#include "engine/core/SceneData.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/text/Text.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// From the top left corner of the parent, y down.
    static Rect placeOf(const Ref<Transform>& child) {
        auto rect = child.as<RectTransform>();
        const Rect parent = child->parent().as<RectTransform>()->rect();
        // The pivots may lie anywhere in either rectangle, so the edges are found through them.
        // With centred pivots, a box of 60 by 10 at (-160, 0) in a parent of 400 by 50 gives x =
        // -160 - 30 + 200 = 10 and y = 25 - 0 - 5 = 20.
        const Vector2 pivot = child->localPosition().xy();
        return {{pivot.x + rect->rect().x - parent.x, parent.yMax() - pivot.y - rect->rect().yMax()}, rect->size()};
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // In the first row 340 remain after padding and gaps, 240 more than preferred; shares of 1 and
    // 2 give 80 and 160. In the second, (200 - 50) / (350 - 50) is one half. The column cuts a
    // width of 500 to the 97 inside its padding. The first grid fits two columns and widens them
    // from 100 to 120; the last fills upwards from the lower right, two rows to a column.
    const struct {
        const char* yaml;
        std::vector<Rect> places;
    } cases[]{
        // What is spare goes by shares.
        {"{use: row, width: 400, height: 50, padding: 10, spacing: 20, children: [{use: box, width: 60, height: 10},"
         " {use: box, height: 30, grow: 1}, {use: box, width: 40, growHeight: 1, grow: 2}]}",
         {{10, 20, 60, 10}, {90, 10, 80, 30}, {190, 10, 200, 30}}},
        // Too little room: half way from the minimum to the preferred widths.
        {"{use: row, width: 200, height: 0, spacing: 0, children: [{use: box, width: 200}, {use: box, width: 150, "
         "minWidth: 50}]}",
         {{0, 0, 100, 0}, {100, 0, 100, 0}}},
        {"{use: column, width: 100, height: 200, align: LowerRight, fill: false, padding: [1, 2, 3, 4],"
         " children: [{use: box, width: 30, height: 50}, {use: box, width: 500, height: 20}]}",
         {{68, 118, 30, 50}, {1, 176, 97, 20}}},
        {"{use: grid, width: 250, cell: [100, 40], spacing: 10, children: [{use: box}, {use: box}, {use: box}]}",
         {{0, 0, 120, 40}, {130, 0, 120, 40}, {0, 50, 120, 40}}},
        {"{use: grid, width: 300, height: 100, cell: [100, 40], spacing: 0, fill: false, children: [{use: box}, {use: "
         "box}, {use: box}],"
         " GridLayoutGroup: {startAxis: Vertical, startCorner: LowerRight, constraint: FixedRowCount}}",
         {{100, 40, 100, 40}, {100, 0, 100, 40}, {0, 40, 100, 40}}},
    };
    for (auto& [yaml, places] : cases) {
        auto group = SceneData::parse(yaml)->transform();
        step();
        for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(placeOf(group->child(int(i))), places[i]) << yaml;
    }
}

TEST_F(LayoutTest, FollowsChildrenThatComeAndGoButNotOneThatMoves) {
    auto card =
        SceneData::parse(R"({use: column, spacing: 10, ContentSizeFitter: {verticalFit: PreferredSize}, children: [
        {use: box, name: a, height: 50}, {use: column, name: inner, children: [{use: box, name: b, height: 30}]}]})");
    // The comma runs a frame first, so the size is read after the layout has settled.
    auto height = [&] { return step(), card->get<RectTransform>()->size().y; };
    EXPECT_EQ(height(), 90);
    // The inner column shrinks to 0 but still takes part, so its gap stays: 50 + 10 + 0 = 60.
    card->find("inner/b")->setActive(false);
    EXPECT_EQ(height(), 60);
    auto copy = card->find("a")->object()->clone(card->transform());
    EXPECT_EQ(height(), 120);
    // An ignored child gives up its gap as well as its height, 120 - 50 - 10.
    copy->get<LayoutElement>()->setIgnoreLayout(true);
    EXPECT_EQ(height(), 60);
    card->find("inner")->object()->destroyNow();
    EXPECT_EQ(height(), 50);

    // Moving a child by hand does not make the group lay out again, so it stays where it was put.
    card->find<RectTransform>("a")->setAnchoredPosition({7, 7});
    step();
    EXPECT_EQ(card->find<RectTransform>("a")->anchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, AToastWrapsAtItsShareOfTheParentAndGrowsInTheSameFrame) {
    auto screen = SceneData::parse("{use: box, width: 500, children: [{use: toast, name: toast, label: Saved}]}");
    step();
    auto toast = screen->find<RectTransform>("toast");
    const Vector2 oneLine = toast->size();
    toast->find<Text>("text")->setText("A message that is much too long for one line of this narrow screen");
    // A single frame must do for both: the width is held to 400, four fifths of the parent's 500,
    // and the height then follows from the lines wrapped at that width.
    step();
    EXPECT_LT(oneLine.x, 200);
    EXPECT_EQ(toast->size().x, 400);
    EXPECT_GT(toast->size().y, oneLine.y + 20);
}

}  // namespace
}  // namespace mavu
