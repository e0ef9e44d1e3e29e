/*
 * Tests the widget toolkit by its geometry and its input: cut outlines, paged lists, honeycomb
 * layouts, gliding columns, grouped lists, draggable sheets, touch gestures and value bars. The
 * fixture sets up just a UI camera and root, and each test places the widget it needs beneath them
 * and lets two frames pass before measuring. Most expected numbers are positions that can be
 * worked out by hand from the sizes in the scene text. Gesture messages are gathered as single
 * characters, so a whole sequence is compared as one short string.
 */
#include "engine/core/SceneData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/layout/Layout.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "tween/Register.h"
#include "ui/Register.h"
#include "ui/events/UIMultiTouchInput.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/drag/DragPosition.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "ui/widgets/drag/PageIndex.h"
#include "ui/widgets/lists/TypeList.h"
#include "ui/widgets/shapes/Trapezoidal.h"
#include "ui/widgets/values/CoolDown.h"
#include "ui/widgets/values/ValueBar3d.h"

namespace mavu {
namespace {

using Corners = Polygon::Corners;

// Writes a gesture as a string: round brackets for one finger, square ones for two, digits for
// moves and a dot for a click.
struct GestureTrace : Component {
    std::string trace;
    Vector2 panned;

    // The letter is a template argument, so every message gets a handler of its own without
    // parameters.
    template <char Letter>
    void note() {
        // Repeats are folded, because the number of move messages depends on the frames: three
        // one-finger moves in a row still read "1".
        if (!trace.ends_with(Letter)) trace += Letter;
    }
    void pan(Ref<UIMultiTouchInput> input) {
        note<'2'>();
        // Adds up the movement of all frames, so a test can compare the whole pan with the path of
        // the fingers.
        panned += input->towPointersDelta();
    }
    static void describe(Class<GestureTrace>& c) {
        c.handler("onOneTouchBegin", &GestureTrace::note<'('>);
        c.handler("onOneTouchMove", &GestureTrace::note<'1'>);
        c.handler("onOneTouchEnd", &GestureTrace::note<')'>);
        c.handler("onTwoTouchBegin", &GestureTrace::note<'['>);
        c.handler("onTwoTouchMove", &GestureTrace::pan);
        c.handler("onTwoTouchEnd", &GestureTrace::note<']'>);
        c.handler("onOneTouchClick", &GestureTrace::note<'.'>);
        c.handler("onViewLoadComplete", &GestureTrace::note<'v'>);
    }
};

struct ToolkitWidgets : EngineTest {
    ToolkitWidgets() {
        registerFoundation();
        registerTween();
        registerUi();
        registerClasses<GestureTrace>();
        ui = SceneData::parse("children: [{use: uiCamera}, {use: uiRoot}]")->find("ui");
    }
    // Parses under the UI root and runs two steps, so that start-up and layout are done before the
    // caller reads any position.
    Ref<RectTransform> place(std::string_view yaml) {
        Ref<SceneObject> object = SceneData::parse(yaml, {.parent = ui});
        step(2);
        return RectTransform::of(*object);
    }

    Ref<Transform> ui;
};

TEST_F(ToolkitWidgets, ACutKeepsEveryCornerOnItsSideInOrder) {
    const Corners square{{0, 100}, {0, 0}, {100, 0}, {100, 100}};
    const Corners six{{0, 100}, {0, 40}, {40, 0}, {100, 0}, {100, 60}, {60, 100}};
    // The side that the normal points to is kept. For the slanted cut through (80, 100) that means
    // x + y >= 180, which leaves the corner (100, 100) and the crossings (80, 100) and (100, 80).
    // The fourth plane runs along the left edge and must keep the square whole, with no doubled
    // corners.
    const struct {
        Corners outline;
        Vector3 point, normal;
        Corners kept;
    } cases[]{
        {square, {60, 0, 0}, Vector3::right, {{100, 100}, {60, 100}, {60, 0}, {100, 0}}},
        {square, {0, 60, 0}, Vector3::up, {{0, 100}, {0, 60}, {100, 60}, {100, 100}}},
        {square, {80, 100, 0}, {1, 1, 0}, {{100, 100}, {80, 100}, {100, 80}}},
        {square, {0, 0, 0}, Vector3::right, {{100, 100}, {0, 100}, {0, 0}, {100, 0}}},
        // The kept corners run on past the first one, and the slanted edges point at the line from afar.
        {six, {0, 20, 0}, Vector3::up, {{60, 100}, {0, 100}, {0, 40}, {20, 20}, {100, 20}, {100, 60}}},
        {six, {50, 0, 0}, Vector3::left, {{0, 40}, {40, 0}, {50, 0}, {50, 100}, {0, 100}}},
    };
    Ref<Trapezoidal> frame = SceneObject::create<RectTransform>()->add<Trapezoidal>();
    // Spans -1 to 101 both ways, one unit more than the outlines, and rules out crossings that lie
    // on an edge's extension. In the fifth case the edge from (100, 60) to (60, 100) would meet y
    // = 20 at (140, 20), which is out of reach.
    const Rect reach(-1, -1, 102, 102);
    for (auto& c : cases) {
        Trapezoidal::TrapezoidalMatchPoints(Plane::through(c.point, c.normal.normalized()), c.outline, reach, frame);
        ASSERT_EQ(frame->points->size(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_CLOSE((*frame->points)[i], c.kept[i], 1e-3);
    }

    const Polygon::SharedCorners before = frame->points;
    // The square only touches this side along x = 0, so no area remains. The frame then keeps its
    // earlier points and complains, rather than ending up with an empty outline.
    Trapezoidal::TrapezoidalMatchPoints(Plane::through({}, Vector3::left), square, reach, frame);
    EXPECT_EQ(frame->points, before);
    EXPECT_EQ(takeErrors("newPoints.Count=0"), 1);
}

TEST_F(ToolkitWidgets, AFrameMovesOntoItsNearestNeighbourAndTakesItsOwnSideOfIt) {
    Ref<RectTransform> page = place(R"(
use: box
children:
  - use: box
    width: 200
    height: 200
    Trapezoidal:
    each: [{name: far, pos: [-500, 0]}, {name: near}, {name: top, pos: [50, 0]}])");
    // Top moves from 50 to near's place at 0, and the cut runs where top was dropped, at x = 50.
    // Near keeps -100 to 50 with its middle at -25, top keeps 50 to 100 with its middle at 75, and
    // far stays whole around 0.
    page->find<Trapezoidal>("top")->BuildTrapezoidal();
    EXPECT_EQ(page->find("top")->position(), page->find("near")->position());
    for (auto [name, centre] : {std::pair("far", 0), {"near", -25}, {"top", 75}})
        EXPECT_NEAR(page->find<Trapezoidal>(name)->_center().x, centre, 0.01) << name;
}

TEST_F(ToolkitWidgets, TheFrameUnderThePointerIsTheFirstActiveOtherOneThatHoldsIt) {
    Ref<RectTransform> page = place(R"(
use: box
children:
  - use: box
    width: 200
    height: 200
    Trapezoidal:
    each: [{name: top, pos: [-300, 0]}, {name: hidden, active: false}, {name: first}, {name: second, pos: [50, 0]}])");
    const Ref<Trapezoidal> top = page->find<Trapezoidal>("top");
    const Ref<Camera> camera = UIManager::singleton()->GUICamera;
    const struct {
        std::string_view over;
        std::string_view found;
    } cases[]{{"first", "first"}, {"second", "first"}, {"top", ""}};
    // Over second the pointer is still inside first, which reaches to 100 and comes earlier among
    // the children. The hidden frame has the same place as first but is passed over, and top never
    // finds itself.
    for (const auto& c : cases) {
        // Just right of the middle, where the second frame also lies over the first.
        const Vector2 pointer = at(page->find(c.over)) + Vector2(30, 0);
        const Ref<Trapezoidal> found = Trapezoidal::findBaseTrapezoidal(top, pointer, camera);
        EXPECT_EQ(found ? found->name() : "", c.found) << c.over;
    }
}

TEST_F(ToolkitWidgets, PagesLieAScreenApartAndTheirDotsFollowTheDrag) {
    // Pages and dots are separate containers that are filled in step: each add call makes one of
    // both, with the inactive plate as the mold.
    Ref<RectTransform> book = place("{use: box, children: [{use: box, name: pages}, {use: box, name: dots}]}");
    Ref<RectTransform> mold = place("{use: plate, active: false}");
    const float width = Snapping::referenceResolution().x;
    // Pages lie to the right at 0, 1 and 2 widths, so showing a later page means moving the
    // container to the left. That is why the drag position below is negative.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PagedList::add(book->find("pages"), book->find("dots"), i, mold, mold)->anchoredPosition().x,
                  i * width);
    auto drag = book->find("pages")->add<DragPosition2>([&](DragPosition2& d) {
        d.target = d.transform();
        d.positions = PagedList::createPositions(3);
    });
    drag->setPageIndex(book->find("dots"));
    const auto dotSizes = [&] {
        const auto dots = book->find("dots")->children();
        return Vector3(dots[0]->localScale().x, dots[1]->localScale().x, dots[2]->localScale().x);
    };
    drag->setPositionIndex(2);
    EXPECT_CLOSE(dotSizes(), Vector3(0.4f, 0.4f, 1), 1e-3);
    // Halfway between pages 0 and 1, their dots share the highlight: sizes run from 0.4 to 1, so
    // each is 0.4 + 0.6 / 2 = 0.7.
    drag->setLockPosition(-width / 2);
    // Updated by hand, so the sizes are read for exactly this position and before any further
    // frame can move it.
    book->find<PageIndex2>("dots")->update();
    EXPECT_CLOSE(dotSizes(), Vector3(0.7f, 0.7f, 0.4f), 1e-3);
}

TEST_F(ToolkitWidgets, HoneycombsFillTheirRingsAndBlocksGetStraightSides) {
    const std::string cells =
        "children: [{Polygon: , each: [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}]}";
    Ref<RectTransform> comb = place("{HexagonLayoutGroupB: {beginSpaceCount: 1}, " + cells);
    // Neighbours are 100 apart and rows 86.6, and the middle place stays free. Cells 0 and 5 lie
    // in the first ring at distance 100. Cells 6 and 7 are 173.2 away and cells 12 and 13 are 200
    // away, so the nearer places of the second ring are filled before its corners.
    const std::pair<int, Vector2> places[]{{0, {-50, 86.6f}},  {5, {50, 86.6f}},    {6, {0, 173.2f}},
                                           {7, {-150, 86.6f}}, {12, {100, 173.2f}}, {13, {-100, 173.2f}}};
    for (auto [i, at] : places) EXPECT_CLOSE(comb->child(i)->localPosition().xy(), at, 0.1);

    Ref<RectTransform> block =
        place("{HexagonLayoutGroupA: {childHexagon: true, constraint: FixedColumnCount, constraintCount: 5}, " + cells);
    EXPECT_EQ(block->child(5)->localPosition() - block->child(0)->localPosition(), Vector3(50, -100, 0));
    // With five columns the rows are 0-4, 5-9 and 10-13, and the second is shifted by 50. Cell 0
    // is cut at its middle to line up with the left side of cell 5, and cell 9 is cut at its
    // middle, 450 from the first centre, where cell 4 ends too. Cell 11 in the last row gets a
    // flat bottom.
    const std::pair<int, Corners> shapes[]{
        {0, {{0, 50}, {0, -50}, {50, -25}, {50, 50}}},
        {9, {{0, 50}, {-50, 25}, {-50, -25}, {0, -50}}},
        {11, {{0, 50}, {-50, 25}, {-50, -50}, {50, -50}, {50, 25}}},
    };
    for (auto& [i, corners] : shapes) {
        const Corners& made = *block->child(i)->get<Polygon>()->points;
        ASSERT_EQ(made.size(), corners.size());
        for (size_t k = 0; k < made.size(); ++k) EXPECT_CLOSE(made[k], corners[k], 1e-3);
    }
}

TEST_F(ToolkitWidgets, AGlideStartsWhereTheChildIsWhateverItsPivot) {
    Ref<RectTransform> column = place(R"(
VerticalLayoutGroup2: {childForceExpandHeight: false, fadeEquation: linear, fadeTime: 1}
RectTransform: {height: 400}
children: [{use: box, height: 60, RectTransform: {pivot: [0, 1]}, each: [{}, {}]}])");
    // Lets the glide of the first layout finish, so that the second child really rests at -60.
    wait(1.1f);
    auto y = [&] { return column->child(1).as<RectTransform>()->anchoredPosition().y; };
    column->child(0)->setActive(false);
    step();
    // The first frame of the glide must still show the old place. An error in allowing for the
    // pivot would appear here as a jump.
    EXPECT_EQ(y(), -60);
    step(30);
    // Thirty steps are half a second of the one-second linear glide from -60 to 0.
    EXPECT_NEAR(y(), -30, 0.01);
    // A rebuild in mid-glide starts a new one from the present place: from -30 with a full second
    // to go, another half second leads to -15.
    Layout::rebuildNow(*column);
    step(30);
    EXPECT_NEAR(y(), -15, 0.01);
}

TEST_F(ToolkitWidgets, AListThatIsFilledWhileHiddenOpensItsItemsWhenShown) {
    Ref<TypeList> list = place("{use: groupedColumn, active: false, open: 0}")->find<TypeList>("content");
    std::string trace;
    auto open = [&](Ref<Transform> item) {
        trace += item->name();
        return Routine();
    };
    auto told = [&](Ref<TypeList_Title>, bool isOpen) { trace += isOpen ? "+" : "-"; };
    for (auto name : {"a", "b"}) list->addItem("g", SceneObject::create<RectTransform>(name)->transform(), open, told);
    // Both items share one group, which adds two children to the list: its title and the container
    // for its items.
    EXPECT_EQ(list->transform()->childCount(), 2);
    list->getTitle("g")->setIsOpen(true);
    list->transform()->parent()->setActive(true);
    step(5);
    // The group reports closed once and open once, and only then are its items opened, in the
    // order they were added.
    EXPECT_EQ(trace, "-+ab");

    // Its groups may be destroyed in the middle of a fade.
    list->getTitle("g")->setIsOpen(false);
    destroy(list->object());
    // There is nothing left to compare; the test passes if the frames after the destruction run
    // through with the fade cut off.
    wait(1);
}

TEST_F(ToolkitWidgets, AGroupGlidesWithItsListAndANewOneTakesItsPlaceAtOnce) {
    Ref<TypeList> list = place("{use: groupedColumn, open: 0}")->find<TypeList>("content");
    auto item = [&](const char* name) {
        return SceneData::parse(concat("{use: box, height: 40, name: ", name, "}"))->transform();
    };
    auto top = [](const Ref<Transform>& part) { return RectTransform::of(*part)->screenRect().yMax(); };
    list->addItem("old", item("x"))->setIsOpen(true);
    wait(1);
    const Ref<TypeList_Title> old = list->getTitle("old");
    // Screen coordinates grow upwards, so a lower title has a smaller value, and gap is the
    // distance from a title down to its own item container.
    const float first = top(old->transform()), gap = top(old->transform()) - top(old->list());

    // As a new save comes first in its sheet.
    const Ref<TypeList_Title> added = list->addItem("new", item("y"));
    added->setIsOpen(true);
    // A title and its container are separate siblings, so both must be moved, and the container
    // has to follow directly behind its title.
    added->transform()->setSiblingIndex(0);
    added->list()->setSiblingIndex(1);
    step(3);
    // The new group is in its final place after three frames, while the old one is still on its
    // way down and keeps its distance to its items as it moves.
    EXPECT_EQ(top(added->transform()), first);
    EXPECT_LT(top(old->transform()), first);
    EXPECT_NEAR(top(old->transform()) - top(old->list()), gap, 0.01);
    const float moving = top(old->transform());
    wait(1);
    EXPECT_LT(top(old->transform()), moving);
    EXPECT_NEAR(top(old->transform()) - top(old->list()), gap, 0.01);
}

TEST_F(ToolkitWidgets, AGripThatIsHiddenInMidDragComesBackInPlaceAndAlive) {
    Ref<RectTransform> sheet = place("{use: slidingSheet, positions: [0, -400]}");
    const Vector2 grip = at("drag");
    user.press(grip);
    for (float down : {20, 80}) user.moveMouse(grip - Vector2(0, down));
    // The first 20 pixels start the drag and do not move the sheet. The other 60 move it by 75, at
    // 1.25 layout units per pixel.
    EXPECT_NEAR(sheet->anchoredPosition().y, -75, 0.01);
    sheet->setActive(false);
    user.release();
    sheet->setActive(true);
    // The broken-off drag leaves the sheet at its last settled position, not at -75, and the click
    // below must still work as a normal switch to the other one.
    EXPECT_EQ(sheet->anchoredPosition().y, 0);
    user.click(grip);
    wait(0.5f);
    EXPECT_EQ(sheet->anchoredPosition().y, -400);

    // Two positions allow the indices 0 and 1, so 2 is refused with a complaint.
    sheet->find<DragPositionButton>("drag")->setPosition(2);
    EXPECT_EQ(takeErrors("vPositionIndex=2  positions.Count=2"), 1);
}

TEST_F(ToolkitWidgets, ASheetsPositionsCanBeBuiltAScreenApartAndFromWhereItLies) {
    place("{use: slidingSheet, positions: [0, -400]}");
    const Ref<DragPositionButton> grip = Locate::one("drag")->get<DragPositionButton>();
    const float width = UIManager::singleton()->get<CanvasScaler>()->referenceResolution().x;
    grip->axis = DragPositionButton::Axis::Horizontal;
    grip->positions.clear();
    // The sheet lies off both axes, so the last entry shows that only the coordinate of the chosen
    // axis is taken: -120, not 30.
    grip->rootPanel->setAnchoredPosition({-120, 30});
    // Each call places the new position one screen width further left than its index before it: 0,
    // then -width, then -2 * width.
    for (int i = 0; i < 3; ++i) grip->addPositionByResolution();
    grip->addCurPosition();
    EXPECT_EQ(grip->positions, (std::vector<float>{0, -width, -2 * width, -120}));

    grip->printAnchoredPosition3D();
    EXPECT_EQ(takeInfos("rootPanel.anchoredPosition3D=(-120, 30, 0)"), 1);
    grip->rootPanel = nullptr;
    grip->printAnchoredPosition3D();
    EXPECT_EQ(takeErrors("rootPanel == null"), 1);
}

TEST_F(ToolkitWidgets, ADraggedTargetKeepsItsLockedAxisAndLooksAheadToSnap) {
    Ref<RectTransform> knob = place("{use: plate, DragPosition2: {target: ., positionLock: LockPositionY}}");
    Ref<DragPosition2> drag = knob->get<DragPosition2>();
    EXPECT_EQ(takeErrors("rayCamera == null"), 1);
    drag->rayCamera = UIManager::singleton()->GUICamera;
    drag->positions = {0, 4};
    // The drag ends near 1.5, closer to 0 than to 4, so with a scale of 0 the target falls back.
    // With a scale of 1 it looks ahead along the movement and reaches 4. The 40 pixels of vertical
    // drag must not show, as y is locked.
    for (auto [dragScale, end] : {std::pair(0.f, 0.f), std::pair(1.f, 4.f)}) {
        drag->dragScale = dragScale;
        user.drag(at(knob), {120, 40});  // About 1.5 world units.
        wait(1);
        EXPECT_CLOSE(knob->position(), Vector3(end, 0, 0), 1e-4);
    }
}

TEST_F(ToolkitWidgets, ASwipeAreaInAListLetsGoAfterATapAndAfterTheListsDrag) {
    Ref<RectTransform> panel = place(R"(
use: panel
start: Show
GestureTrace:
children: [{use: scrollColumn, name: view, children: [{use: plate, name: area, height: 2000, DragBNButton: }]}])");
    // After a complete click the pointer moves on without a button held, so the area must have let
    // go and the panel must stay where it is.
    user.click({600, 400});
    user.moveMouse({300, 400});
    wait(1);
    EXPECT_NEAR(panel->localPosition().x, 0, 0.01);

    user.press({600, 400});
    // Moving sideways inside a vertical list shifts the whole panel: 80 pixels to the left are 100
    // layout units.
    user.moveMouse({520, 400});
    EXPECT_NEAR(panel->localPosition().x, -100, 0.01);
    user.release();
    wait(1);
    EXPECT_NEAR(panel->localPosition().x, 0, 0.01);
}

TEST_F(ToolkitWidgets, GesturesComeInOrderFromFingersAndFromTheWheel) {
    Ref<RectTransform> area = place("{use: gestureArea, handler: ., GestureTrace: }");
    auto took = [&] { return std::exchange(area->get<GestureTrace>()->trace, ""); };
    // Puts a finger down and moves it by 20 pixels, which is enough to be reported as a move.
    auto land = [&](int id, Vector2 p) {
        user.touch(id, TouchPhase::Began, p);
        user.touch(id, TouchPhase::Moved, p + Vector2(20, 0));
    };
    land(0, {100, 100});
    land(1, {400, 100});
    // Lifting the first finger ends the two-finger part but not the gesture. The remaining finger
    // becomes pointer A and goes on as a one-finger move.
    user.touch(0, TouchPhase::Ended, {120, 100});
    user.touch(1, TouchPhase::Moved, {450, 100});
    EXPECT_EQ(area->get<UIMultiTouchInput>()->pointerA(), Vector2(450, 100));
    user.touch(1, TouchPhase::Ended, {450, 100});
    user.click({300, 300});
    EXPECT_EQ(took(), "(1[2]1).");
    user.turnWheel({300, 300}, 2);
    // One turn of the wheel plays a complete two-finger gesture inside a one-finger one, so a
    // receiver needs no separate code for it.
    EXPECT_EQ(took(), "([2])");

    // A change of panel drops the gesture without its end, so that the release counts as a click.
    land(0, {100, 100});
    UIManager::singleton()->onCurPanelChanged(nullptr, nullptr);
    // The gesture was already dropped, so this release finds no pointer: it complains, and the
    // trace ends with a click instead of a closing bracket.
    user.touch(0, TouchPhase::Ended, {120, 100});
    EXPECT_EQ(took(), "(1.");
    EXPECT_EQ(takeErrors("pointers.Count=0"), 1);
}

TEST_F(ToolkitWidgets, TwoFingersDraggedTogetherPanAsFarAsTheyMove) {
    Ref<RectTransform> area = place("{use: gestureArea, handler: ., GestureTrace: }");
    Ref<GestureTrace> trace = area->get<GestureTrace>();
    const Vector2 a{100, 100}, b{400, 100};
    user.touch(0, TouchPhase::Began, a);
    user.touch(1, TouchPhase::Began, b);
    for (int frame = 1; frame <= 5; ++frame) {
        // Both moves are fed in before time passes, so the fingers advance as a pair. Five rounds
        // of 20 give the expected 100.
        InputFeed::touch(0, TouchPhase::Moved, a + Vector2(0, 20) * frame);
        InputFeed::touch(1, TouchPhase::Moved, b + Vector2(0, 20) * frame);
        wait(1);
    }
    EXPECT_EQ(trace->trace, "(1[2");
    // Both fingers move by 20 a frame, and the view with them.
    EXPECT_CLOSE(trace->panned, Vector2(0, 100), 0.01f);
    user.touch(0, TouchPhase::Ended, a + Vector2(0, 100));
    user.touch(1, TouchPhase::Ended, b + Vector2(0, 100));
}

TEST_F(ToolkitWidgets, ASlantedBarCutsItsTextureOff) {
    Ref<SceneObject> bar = SceneData::parse("ValueUVBar3d: {cant: 1}");
    bar->get<ValueUVBar3d>()->setValue(0.25f);
    Ref<Mesh> mesh = bar->get<MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh->vertices()[3], Vector3(1.5f, -0.5f, 0));
    // The texture coordinate follows the value 0.25 and not the slanted corner's x of 1.5, so the
    // picture is cut off at the value instead of being squeezed.
    EXPECT_EQ(mesh->uv()[3], Vector2(0.25f, 0));
}

TEST_F(ToolkitWidgets, ACoolDownWithoutItsCoverOnlyComplains) {
    Ref<CoolDown> coolDown = SceneObject::create()->add<CoolDown>();
    coolDown->play(1);
    step(2);
    // Playing and the two frames after it leave two complaints in all, and the missing image stops
    // nothing else.
    EXPECT_EQ(takeErrors("cdImage == null"), 2);
}

}  // namespace
}  // namespace mavu
