/*
 * Checks which object hears which pointer event, and in what order. Listeners write their object's
 * name and the event into one shared string, which each check takes and clears. Presses land on a
 * label that handles nothing, so events climb to the row or the list around it. The order of the
 * words is the contract under test: begin before drag, up before click, click before end.
 */
#include "CanvasTest.h"
#include "engine/widgets/CanvasGroup.h"

namespace mavu {
namespace {

Global<std::string> heard;

/// Writes what it hears into `heard`, and can switch the event system off on hearing it.
struct Listener : Component {
    // Empty by default, which equals none of the words that are noted.
    std::string switchesOffAt;

    void note(std::string_view what) {
        *heard += concat(heard->empty() ? "" : " ", name(), ".", what);
        // Done from inside the handler, so the event system goes off in the middle of delivering a
        // release.
        if (what == switchesOffAt) EventSystem::current()->setEnabled(false);
    }
};

struct Pressable : Listener, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void onPointerDown(PointerEvent&) override { note("down"); }
    void onPointerUp(PointerEvent&) override { note("up"); }
    void onPointerClick(PointerEvent& event) override { note(event.clickCount > 1 ? "double" : "click"); }
};

struct Draggable : Listener, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
    Vector2 moved;

    void onBeginDrag(PointerEvent&) override { note("begin"); }
    void onDrag(PointerEvent& event) override {
        // Adds up the steps, so the total is the whole way dragged, and a step lost or sent twice
        // shows.
        moved += event.delta;
        note("drag");
    }
    void onEndDrag(PointerEvent&) override { note("end"); }
    void onScroll(PointerEvent&) override { note("wheel"); }
};

struct Focusable : Listener, IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler {
    void onPointerEnter(PointerEvent&) override { note("enter"); }
    void onPointerExit(PointerEvent&) override { note("exit"); }
    void onSelect() override { note("select"); }
    void onDeselect() override { note("deselect"); }
};

/// A list over (0, 0) to (400, 400) with a row over its lower left quarter, whose label takes the hits.
class Events : public CanvasTest {
protected:
    static std::string take() { return std::exchange(*heard, ""); }
    std::string namesAt(Vector2 point) const {
        std::string names;
        // Keeps the order of the hits, front to back, with a space after each name, the last one
        // too.
        for (auto& hit : events->raycastAll(point)) names += hit.object->name() + " ";
        return names;
    }

    // Members are made in this order: the canvas of the base class must exist before the list, and
    // the list before the row is looked up in it. The list's graphic is fully transparent and
    // still takes hits.
    Ref<SceneObject> list = add(R"(
        name: list
        RectTransform: {anchor: bottom-left, size: [400, 400]}
        Graphic: {color: "#00000000"}
        children:
          - name: row
            RectTransform: {anchor: bottom-left, size: [200, 200]}
            children: [{name: label, RectTransform: {anchor: stretch}, Graphic: }])");
    Ref<SceneObject> row = list->find("row")->object();
    Ref<Pressable> button = row->add<Pressable>();
};

TEST_F(Events, AClickNeedsPressAndReleaseOnOneHandler) {
    user.click({50, 50});
    // Follows closely on the first click, so it counts as the second of a pair and is noted as
    // "double".
    user.click({50, 50});
    EXPECT_EQ(take(), "row.down row.up row.click row.down row.up row.double");
    // The release at x = 350 is beyond the row, which is 200 wide. The row still gets its up, but
    // no click.
    user.drag({50, 50}, {300, 0});
    EXPECT_EQ(take(), "row.down row.up");
}

TEST_F(Events, ADragThatAnotherObjectTakesEndsThePressWithoutAClick) {
    list->add<Draggable>();
    user.press({50, 50});
    user.moveMouse({59, 50});
    EXPECT_EQ(take(), "row.down");
    // A move of 9 pixels was still a press, 11 are a drag. The list takes it over, so the row gets
    // its up now and no click. The frames without movement after it add no further drag.
    user.moveMouse({61, 50});
    step(3);
    EXPECT_EQ(take(), "list.begin row.up list.drag");
    user.release();
    user.turnWheel({50, 50}, 1);
    EXPECT_EQ(take(), "list.end list.wheel");
}

TEST_F(Events, ADragOfThePressedObjectEndsWithUpClickEnd) {
    row->add<Draggable>();
    // The pointer is still over the row at the release, so the same object gets its click as well
    // as the end of the drag.
    user.drag({50, 50}, {50, 0}, 0, 1);
    EXPECT_EQ(take(), "row.down row.begin row.drag row.up row.click row.end");
}

TEST_F(Events, EachFingerDragsItsOwnObject) {
    auto inner = row->add<Draggable>(), outer = list->add<Draggable>();
    user.touch(7, TouchPhase::Began, {50, 50});
    user.touch(8, TouchPhase::Began, {300, 300});
    user.touch(7, TouchPhase::Moved, {80, 50});
    user.touch(8, TouchPhase::Moved, {300, 260});
    // A cancelled touch ends its press and its drag but makes no click. The other finger goes on
    // undisturbed: its -40 and -10 add up to -50.
    user.touch(7, TouchPhase::Canceled, {80, 50});
    user.touch(8, TouchPhase::Moved, {300, 250});
    user.touch(8, TouchPhase::Ended, {300, 250});
    EXPECT_EQ(take(), "row.down row.begin row.drag list.begin list.drag row.up row.end list.drag list.end");
    EXPECT_EQ(inner->moved, Vector2(30, 0));
    EXPECT_EQ(outer->moved, Vector2(0, -50));
}

TEST_F(Events, AReleaseIsNeverLost) {
    row->add<Draggable>();
    // The first text is what is heard when the button goes up, the second what is made up for once
    // the system is on again. A release missed while it was off gives up and end but no click. The
    // order of cases matters: the last one leaves the row inactive.
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {[&] { events->setEnabled(false); }, "", "row.up row.end"},
        {[&] { button->switchesOffAt = "up"; }, "row.up", "row.end"},
        {[&] { button->switchesOffAt = "click"; }, "row.up row.click", "row.end"},
        {[&] { row->setActive(false); }, "row.up row.end", ""},
    };
    for (auto& [interfere, atRelease, whenBackOn] : cases) {
        // Long enough that a click is not taken for the second half of a pair with the case
        // before.
        wait(1);
        user.press({50, 50});
        user.moveMouse({90, 50});
        // Drops the down, begin and drag, so only what follows the interference is compared.
        take();
        interfere();
        user.release();
        step(2);
        EXPECT_EQ(take(), atRelease);
        events->setEnabled(true);
        step(2);
        EXPECT_EQ(take(), whenBackOn);
    }
}

TEST_F(Events, HoverFollowsTheAncestorsAndAPressElsewhereDeselects) {
    list->add<Focusable>();
    row->add<Focusable>();
    events->select(row);
    // The pointer enters the row and then the list behind it. The press is on the selected row, so
    // nothing is deselected.
    user.click({50, 50});
    EXPECT_EQ(take(), "row.select row.enter list.enter row.down row.up row.click");
    user.moveMouse({300, 300});
    EXPECT_TRUE(events->isPointerOverUi());
    // Outside the list there is only the canvas background, which takes no hits, so the pointer is
    // over nothing and the selection is dropped.
    user.press({900, 300});
    EXPECT_EQ(take(), "row.exit list.exit row.deselect");
    EXPECT_FALSE(events->selected() || events->isPointerOverUi());
}

TEST_F(Events, HitsRunFromTheFrontOfTheInterfaceToTheBackOfTheScene) {
    SceneData::parse(R"(
        children:
          - {Camera: , PhysicsRaycaster: }
          - {name: far, Transform: {localPosition: [0, 0, 9]}, SphereCollider: }
          - {name: near, Transform: {localPosition: [0, 0, 3]}, SphereCollider: })");
    add(R"(
        name: window
        RectTransform: {size: [100, 100]}
        RectMask:
        Graphic:
        children:
          - {name: wide, RectTransform: {size: [300, 300]}, Graphic: }
          - {name: ghost, Graphic: {raycastTarget: false}}
          - {name: flat, RectTransform: {localScale: [0, 0, 0]}, Graphic: }
          - {name: passing, CanvasGroup: {blocksRaycasts: false}, children: [{Graphic: }]}
          - {name: faded, CanvasGroup: {alpha: 0}, Graphic: })");
    // Later siblings come first, then their parent, then the spheres by distance. An alpha of 0
    // does not stop hits; a target switched off, a scale of 0 and a group that lets rays through
    // do.
    EXPECT_EQ(namesAt({640, 360}), "faded wide window near far ");
    // 130 above the middle is within the wide child, which reaches 150, but outside the window's
    // mask, which ends at 50.
    EXPECT_EQ(namesAt({640, 490}), "");
}

}  // namespace
}  // namespace mavu
