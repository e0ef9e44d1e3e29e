/*
 * Checks corner cases of panel channels, histories, tab bars and view loaders in a small running
 * scene. The main fixture registers the modules, parses a UI root with three panels and runs one
 * step, so the panels marked to show are up before a test body starts. Tests then drive panels
 * directly or through the UIManager singleton, let frames pass, and compare visibility, heard
 * messages and logged complaints. Reading messages or complaints also clears them, so the order of
 * the checks matters.
 */
#include "engine/core/SceneData.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "tween/Register.h"
#include "ui/Register.h"
#include "ui/panels/Tables.h"
#include "ui/panels/UIHistory.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIViewResourceLoader.h"
#include "ui/widgets/drag/Snapping.h"

namespace mavu {
namespace {

// Keeps received messages as words in order of arrival, each followed by a space.
struct Listener : Component {
    std::string heard;

    void ping(std::string what) { heard += what + " "; }
    void unloaded() { heard += "unloaded "; }
    // Registered but silent, so a finished view load adds nothing to the words that the tests
    // compare.
    void loaded() {}

    static void describe(Class<Listener>& c) {
        c.handler("ping", &Listener::ping);
        c.handler("onViewUnload", &Listener::unloaded);
        c.handler("onViewLoadComplete", &Listener::loaded);
    }
};

// Two panels share channel 0, of which "a" shows; "c" shows on channel 1.
struct PanelCorners : EngineTest {
    PanelCorners() {
        registerFoundation();
        registerTween();
        registerUi();
        registerClasses<Listener>();
        ui = SceneData::parse(R"(
children:
  - {use: uiCamera}
  - use: uiRoot
    children:
      - {use: panel, Listener: , each: [{name: a, start: Show}, {name: b}, {name: c, channel: 1, start: Show}]}
      - {include: scenes/ui/message})")
                 ->find("ui");
        step();
    }
    Ref<UIPanel> panel(std::string_view name) { return ui->find<UIPanel>(name); }
    // Hands the record over and empties it, so the next read sees just what arrived in between.
    std::string heard(const Ref<SceneNode>& node) { return std::exchange(node->get<Listener>()->heard, ""); }

    Ref<Transform> ui;
};

TEST_F(PanelCorners, AMessageToTheCurrentPanelsMissesHiddenOnesAndWhatLiesInsideThem) {
    // This listener is on a child of a showing panel, so its empty record proves that a broadcast
    // goes to the panels' own nodes and does not descend.
    auto inner = SceneData::parse("{RectTransform: , Listener: }", {.parent = panel("a")->transform()});
    UIManager::singleton()->broadcastMessageToCurPanels("ping", std::string("now"));
    UIManager::singleton()->broadcastMessageToAllPanels("ping", std::string("all"));
    EXPECT_EQ(heard(panel("a")), "now all ");
    EXPECT_EQ(heard(panel("b")), "all ");
    EXPECT_EQ(heard(panel("c")), "now all ");
    EXPECT_EQ(heard(inner), "");
}

TEST_F(PanelCorners, TheTransformOfAChannelsPanelIsNoneAndComplainedOfWhereNoneShows) {
    // Channels 0 and 1 have a showing panel. The scene puts nothing on 2, and 99 and -1 are odd
    // numbers a caller might pass; these three must give null with one complaint each.
    const struct {
        int channel;
        const char* panel;
    } cases[]{{0, "a"}, {1, "c"}, {2, nullptr}, {99, nullptr}, {-1, nullptr}};
    for (auto [channel, name] : cases) {
        EXPECT_EQ(UIManager::singleton()->getCurPanelT(channel), name ? RectTransform::of(*panel(name)) : nullptr)
            << channel;
        // Taking the errors clears them: the last check of this test expects 1, although three
        // earlier cases have complained already.
        EXPECT_EQ(takeErrors("p == null"), name ? 0 : 1) << channel;
    }
    panel("c")->Out();
    wait(1);
    EXPECT_FALSE(UIManager::singleton()->getCurPanelT(1));
    EXPECT_EQ(takeErrors("p == null"), 1);
}

TEST_F(PanelCorners, AFadeStateSetByHandBelongsToTheChannelAndHoldsInputAndFadesBack) {
    // Panels a and b share channel 0, so a state set on b is read back through a, while c on
    // channel 1 is not affected. Input, in contrast, is held for the whole UI.
    panel("b")->setFadeState(UIPanel::FadeState::Fadeout);
    EXPECT_TRUE(panel("a")->fadeout() && !panel("a")->fadein());
    EXPECT_FALSE(panel("c")->fading());
    EXPECT_FALSE(UIManager::singleton()->inputEnabled());
    // Going out waits for the channel's fade to end.
    EXPECT_TRUE(panel("a")->Out());
    // A second is enough for a normal fade out elsewhere in these tests, so a panel still visible
    // here is really waiting.
    wait(1);
    EXPECT_TRUE(panel("a")->visible());

    // Releasing the channel is all it takes; the Out asked for earlier then runs without a second
    // call.
    panel("b")->setFadeState(UIPanel::FadeState::None);
    EXPECT_TRUE(UIManager::singleton()->inputEnabled());
    wait(1);
    EXPECT_FALSE(panel("a")->visible());
}

TEST_F(PanelCorners, AHistoryPrintsFromTheTopAndClearingItFromAnyOfItsPanelsEmptiesTheWayBack) {
    // Each call names the panel to return to: b goes back to a, and c goes back to b. Both entries
    // land in the one UIHistory on a's node, with b on top.
    panel("b")->addHistory(panel("a"));
    panel("c")->addHistory(panel("b"));
    const Ref<UIHistory> history = panel("a")->get<UIHistory>();
    history->printHistory();
    EXPECT_EQ(takeInfos("history count=2\nb (UIPanel)\na (UIPanel)\n    history's node=a"), 1);

    panel("c")->clearHistory();
    EXPECT_EQ(history->count(), 0);
    EXPECT_FALSE(panel("c")->InHistoryPanel());
    history->printHistory();
    EXPECT_EQ(takeInfos("history count=0\n    history's node=a"), 1);

    // A panel that was never put in a history must not gain one just by being cleared.
    const Ref<UIPanel> alone = SceneData::parse("{use: panel, name: d}", {.parent = ui})->get<UIPanel>();
    alone->clearHistory();
    EXPECT_FALSE(alone->vHistory);
}

TEST_F(PanelCorners, TheOpenTabIsTheFirstToggleOnInTheBarWithOrWithoutAPage) {
    const Ref<Transform> view =
        SceneData::parse("{use: box, name: view}", {.parent = panel("a")->transform()})->transform();
    SceneData::parse(R"(
use: box
name: tables
children:
  - {use: box, name: gap}
  - {use: textToggle, each: [{name: first}, {name: second}, {name: third}]})",
                     {.parent = view});
    auto elsewhere = SceneData::parse("{use: textToggle, name: elsewhere}", {.parent = view});
    auto bar = panel("a")->add<Tables>();
    auto toggle = [&](std::string_view name) { return panel("a")->find<Toggle>(concat("view/tables/", name)); };
    // The single page sits at index 3, which is the place of "third" among the children of tables
    // when "gap" counts as 0.
    bar->pages = {nullptr, nullptr, nullptr, panel("c")};
    // This toggle is in the same view but outside tables, so switching it on must not make it the
    // open tab.
    elsewhere->get<Toggle>()->setIsOn(true);
    bar->onViewLoadComplete();
    EXPECT_FALSE(bar->getToggleIsOn());

    // Third goes on before second, yet second is reported: the order in the bar decides, not the
    // order of switching. Second has no page, so getTarget still gives panel c.
    toggle("third")->setIsOnSilently(true);
    toggle("second")->setIsOnSilently(true);
    EXPECT_EQ(bar->getToggleIsOn(), toggle("second"));
    EXPECT_EQ(bar->getTarget(), panel("c"));
    toggle("second")->setIsOnSilently(false);
    EXPECT_EQ(bar->getToggleIsOn(), toggle("third"));
}

TEST_F(PanelCorners, EveryOpenPageFadesOutWithTheTabBarsPanelAndItsTabGoesOff) {
    const Ref<Transform> view =
        SceneData::parse("{use: box, name: view}", {.parent = panel("a")->transform()})->transform();
    SceneData::parse("{use: box, name: tables, children: [{use: textToggle, each: [{name: one}, {name: two}]}]}",
                     {.parent = view});
    // Channel 2 lets this page show beside a on 0 and c on 1, so three panels are open at once
    // when a leaves.
    const Ref<UIPanel> other =
        SceneData::parse("{use: panel, name: d, channel: 2, start: Show, Listener: }", {.parent = ui})->get<UIPanel>();
    step();
    auto bar = panel("a")->add<Tables>();
    bar->pages = {panel("c"), other};
    bar->onViewLoadComplete();
    const std::vector<Ref<Toggle>> tabs = bar->toggles();
    // Both tabs are forced on without telling the bar, so it has more than one open page to close.
    for (auto& tab : tabs) Tables::setTabSilently(tab, true);

    panel("a")->startOut();
    step(60);
    for (const Ref<UIPanel>& page : {panel("a"), panel("c"), other}) EXPECT_FALSE(page->visible()) << page->name();
    for (auto& tab : tabs) EXPECT_FALSE(tab->isOn()) << tab->name();
}

TEST_F(PanelCorners, UnloadingAllViewsReachesOnlyPanelsWhoseViewsAreIn) {
    SceneData::parse("{use: box, name: b_view}", {.parent = panel("b")->transform()});
    // Only b has a child named after its resource. The assertion below shows that the loader has
    // taken it in as the panel's "view"; c is left with a loader but no view, and so must hear
    // nothing.
    for (const char* name : {"b", "c"})
        panel(name)->add<UIViewResourceLoader>([&](auto& l) { l.resources = {concat(name, "_view")}; });
    ASSERT_TRUE(panel("b")->find("view"));

    UIViewResourceLoader::broadcastMessage_onUIViewDestroy();
    step(2);
    EXPECT_FALSE(panel("b")->find("view"));
    EXPECT_EQ(heard(panel("b")), "unloaded ");
    EXPECT_EQ(heard(panel("c")), "");
}

// Starts from the bare world test without the UI scene, so there is no canvas scaler to find.
struct PanelCornersWithoutARoot : WorldTest {};

TEST_F(PanelCornersWithoutARoot, PagesHaveNoWidthAndSaySo) {
    EXPECT_FALSE(UIManager::canvasScaler());
    EXPECT_EQ(Snapping::referenceResolution(), Vector2::zero);
    EXPECT_EQ(takeErrors("scaler == null"), 1);
}

}  // namespace
}  // namespace mavu
