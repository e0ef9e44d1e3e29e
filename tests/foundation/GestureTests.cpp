/*
 * Checks which gestures MultiTouchInput reports for fingers, mouse and wheel, and when it keeps
 * quiet. The fixture sets up a canvas with a button and a camera object that carries both the
 * input and a Listener, which adds up the deltas and writes down the order of begins and ends.
 * Each test feeds simulated input and compares the Listener's sums and its string of brackets.
 * Input that starts on the button belongs to the UI and must leave no trace.
 */
#include "engine/widgets/events/EventSystem.h"
#include "foundation/FoundationTest.h"
#include "foundation/Services.h"
#include "foundation/input/MultiTouchInput.h"

namespace mavu {
namespace {

/// Sums up what it is told, and writes begins and ends down as brackets: ( ) for one pointer, [ ] for two.
struct Listener : Component, MultiTouchInput::IHandler {
    std::string events;
    Vector2 moved, spread, panned;
    float pinched = 0;
    Quaternion twisted;

    void onOneTouchBegin(MultiTouchInput&) override { events += "("; }
    void onOneTouchEnd(MultiTouchInput&) override { events += ")"; }
    void onOneTouchMove(MultiTouchInput& input) override { moved += input.pointerADelta(); }
    void onTwoTouchBegin(MultiTouchInput&) override { events += "["; }
    void onTwoTouchEnd(MultiTouchInput&) override { events += "]"; }
    void onTwoTouchMove(MultiTouchInput& input) override {
        panned += input.towPointersDelta();
        pinched += input.towPointersDistance1DDelta();
        spread += input.towPointersDistanceDelta();
        // The newest rotation goes on the left, so the steps are applied in the order in which
        // they came.
        twisted = input.towPointersRotationDelta() * twisted;
    }
};

class Gestures : public FoundationTest {
protected:
    Gestures() {
        SceneData::parse(
            "{name: ui, RectTransform: {}, Canvas: {}, GraphicRaycaster: {}, EventSystem: {},"
            " children: [{name: button, Image: {}, Button: {}}]}");
        listener = SceneData::parse("{name: camera, Camera: {}, MultiTouchInput: {_camera: .}}")->add<Listener>();
        // One step lets the new objects get going before the first input arrives.
        step();
    }

    const Vector2 space{200, 200};
    Ref<Listener> listener;
};

TEST_F(Gestures, ADragFromAButtonIsNoneAndTheFirstOneAfterAClickWorks) {
    user.drag(at("button"), {200, 0});
    user.click(at("button"));
    // Neither the drag nor the click counts, since both start on the button. The drag after them
    // shows that nothing of them is left behind to block the next gesture.
    EXPECT_EQ(listener->events, "");

    user.drag(space, {60, -30});
    EXPECT_EQ(listener->events, "()");
    EXPECT_CLOSE(listener->moved, Vector2(60, -30), 0.01f);
}

TEST_F(Gestures, TwoFingersPinchAndTwist) {
    user.touch(0, TouchPhase::Began, space);
    user.touch(1, TouchPhase::Began, space + Vector2(100, 0));
    user.touch(1, TouchPhase::Moved, space + Vector2(0, 150));
    user.touch(1, TouchPhase::Ended, space + Vector2(0, 150));
    user.touch(0, TouchPhase::Ended, space);

    // The gesture of two pointers lies within that of one: the second finger opens and closes it
    // while the first is still down.
    EXPECT_EQ(listener->events, "([])");
    // The distance between the fingers grows from 100 to 150.
    EXPECT_NEAR(listener->pinched, 50, 0.01f);
    // Each axis's span without its sign goes from 100 x 0 to 0 x 150.
    EXPECT_CLOSE(listener->spread, Vector2(-100, 150), 0.01f);
    // The second finger moves from the right of the first to above it, a quarter turn.
    EXPECT_CLOSE(listener->twisted * Vector3::right, Vector3::up, 1e-4f);
}

TEST_F(Gestures, TwoFingersDraggedTogetherPanAsFarAsTheyMove) {
    user.touch(0, TouchPhase::Began, space);
    user.touch(1, TouchPhase::Began, space + Vector2(100, 0));
    for (int frame = 1; frame <= 5; ++frame) {
        // Both fingers are fed before the one step, so they move within the same frame. Moving
        // them one after the other would change their distance in between and mix a pinch into the
        // pan.
        InputFeed::touch(0, TouchPhase::Moved, space + Vector2(0, 10) * frame);
        InputFeed::touch(1, TouchPhase::Moved, space + Vector2(100, 10 * frame));
        step();
    }
    // Five frames of 10 each, counted once and not once for each finger.
    EXPECT_CLOSE(listener->panned, Vector2(0, 50), 0.01f);
    EXPECT_NEAR(listener->pinched, 0, 0.01f);
    // A frame in which only the second finger moves pans by half its move.
    user.touch(1, TouchPhase::Moved, space + Vector2(100, 70));
    // The second finger goes from 50 to 70 while the first stays, and half of these 20 is added to
    // the 50.
    EXPECT_CLOSE(listener->panned, Vector2(0, 60), 0.01f);

    user.touch(1, TouchPhase::Ended, space + Vector2(100, 70));
    user.touch(0, TouchPhase::Ended, space + Vector2(0, 50));
    EXPECT_EQ(listener->events, "([])");
}

TEST_F(Gestures, TheWheelIsAPinchWithoutAFirstFingerButNotOverTheUi) {
    user.click(at("button"));
    user.turnWheel(at("button"), 1);
    EXPECT_EQ(listener->events, "");

    user.turnWheel(space, 1);
    // The wheel opens and closes a gesture of two pointers by itself, with no round brackets
    // around it and no touch counted.
    EXPECT_EQ(listener->events, "[]");
    EXPECT_GT(listener->pinched, 0);
    EXPECT_EQ(listener->get<MultiTouchInput>()->touchCount(), 0);
}

TEST_F(Gestures, NoneBeginsWhileInputIsSwitchedOff) {
    // The gestures depend on the current EventSystem, so disabling it silences drag and wheel
    // alike.
    EventSystem::current()->setEnabled(false);
    user.drag(space, {60, 0});
    user.turnWheel(space, 1);
    EXPECT_EQ(listener->events, "");
}

TEST_F(Gestures, AChangeOfPanelDropsTheGestureSilently) {
    user.press(space);
    foundationServices->onCurPanelChanged();
    user.moveMouse(space * 2);
    user.release();
    // The gesture gets no closing bracket, and the later move and release are not reported. A
    // handler therefore cannot count on an end for every begin.
    EXPECT_EQ(listener->events, "(");
    EXPECT_EQ(listener->moved, Vector2::zero);
}

}  // namespace
}  // namespace mavu
