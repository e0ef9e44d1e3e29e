/*
 * Raw events go into InputFeed, directly or through a SimulatedUser, the world is stepped, and the
 * tests check what Input reports in each frame. Events that arrive between two frames are not
 * merged: the tests pin down over how many frames they are spread and in what order. The fixture
 * listens in the FrameSteps stage, so it also sees the frames that pass inside one call of the
 * simulated user. Mouse wheel and control drags appear there as two-finger gestures instead of
 * buttons.
 */
#include "engine/automation/SimulatedUser.h"
#include "engine/input/Input.h"
#include "engine/platform/Register.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

struct InputTest : WorldTest {
    InputTest() {
        registerPlatform();
        // Copies each frame's gesture, as a later frame may show another or none. The flag gathers
        // with |=, so one check at the end of a test covers every frame before it.
        World::on(Stage::FrameSteps, [this] {
            sawButton |= Input::mouseButton(0) || Input::mouseButton(1);
            if (const DeskGesture* gesture = Input::deskGesture()) gestures.push_back(*gesture);
        });
    }

    int count(TouchPhase phase) const { return int(std::ranges::count(gestures, phase, &DeskGesture::phase)); }
    // From finger a to finger b: its length tells the zoom and its angle the turn.
    static Vector2 span(const DeskGesture& gesture) { return gesture.b.position - gesture.a.position; }

    SimulatedUser user{[this] { step(); }};
    std::vector<DeskGesture> gestures;
    bool sawButton = false;
};

TEST_F(InputTest, AWholeStrokeBetweenTwoFramesKeepsItsPressItsPathAndItsRelease) {
    InputFeed::mouseMove({10, 10});
    InputFeed::mouseButton(0, true);
    for (float x : {20, 30, 40}) InputFeed::mouseMove({x, 10});
    InputFeed::mouseButton(0, false);
    // This move comes after the release and must not count as part of the stroke: the delta below
    // is 40 - 10 = 30, not 89.
    InputFeed::mouseMove({99, 99});

    step();
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 10));
    step();
    EXPECT_TRUE(Input::mouseButtonUp(0) && Input::mouseButton(0));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::mouseDelta(), Vector2(30, 0));
    // Three moves were fed, but the trail ends at 30, since the final 40 is where the frame itself
    // arrives.
    ASSERT_EQ(Input::mouseTrail().size(), 2u);
    EXPECT_EQ(Input::mouseTrail()[1].position, Vector2(30, 10));
    step();
    EXPECT_FALSE(Input::mouseButton(0));
}

TEST_F(InputTest, ADoubleClickBetweenTwoFramesGivesTwoClicks) {
    for (bool down : {true, false, true, false}) InputFeed::mouseButton(1, down);
    // Without movement between them, a press and its release share a frame, so two clicks take two
    // frames and not four.
    for (int click = 0; click < 2; ++click) {
        step();
        EXPECT_TRUE(Input::mouseButtonDown(1) && Input::mouseButtonUp(1));
    }
}

TEST_F(InputTest, AFingerShowsEveryPhaseAndGetsTheSmallestFreeId) {
    InputFeed::touch(7001, TouchPhase::Began, {1, 1}, 0.5f);
    InputFeed::touch(7002, TouchPhase::Began, {9, 9});
    // The lift is 4 to the right of the press, so a Moved frame comes between them and carries
    // that delta. The pressure of 0 given here is not reported: all three frames show 0.5.
    InputFeed::touch(7001, TouchPhase::Ended, {5, 1}, 0);
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        step();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::touchOf(0)->phase, phase);
        EXPECT_EQ(Input::touchOf(0)->pressure, 0.5f);
        EXPECT_EQ(Input::touchOf(0)->deltaPosition.x, phase == TouchPhase::Moved ? 4 : 0);
    }
    // Id 0 is free again after its Ended frame, so the new finger takes it, while the second
    // finger keeps id 1.
    user.touch(7003, TouchPhase::Began, {3, 3});
    EXPECT_EQ(Input::touchOf(0)->position, Vector2(3, 3));
    EXPECT_EQ(Input::touchOf(1)->phase, TouchPhase::Stationary);
    EXPECT_FALSE(sawButton);
}

TEST_F(InputTest, AQuickKeyTapGoesUpInAFrameOfItsOwnAndKeepsItsPlaceInTheText) {
    InputFeed::text("人");
    InputFeed::key(KeyCode::Backspace, true);
    // A press of a key already down counts as a repeat and is a stroke too, hence three strokes
    // with the text first.
    InputFeed::key(KeyCode::Backspace, true);
    InputFeed::key(KeyCode::Backspace, false);
    step();
    ASSERT_EQ(Input::keyStrokes().size(), 3u);
    EXPECT_EQ(Input::keyStrokes()[0].text, "人");
    step();
    EXPECT_TRUE(Input::keyUp(KeyCode::Backspace));
    EXPECT_FALSE(Input::anyKey() || Input::anyKeyDown());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingWithoutSettingOffShortcuts) {
    user.setKey(KeyCode::Z, true);
    user.press({5, 5});
    user.touch(1, TouchPhase::Began, {6, 6});
    InputFeed::releaseAll();
    step();
    EXPECT_TRUE(Input::mouseButtonUp(0));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
    // Unlike the button and the finger, the key vanishes without an up event, so nothing that acts
    // on a key's release is set off.
    EXPECT_FALSE(Input::key(KeyCode::Z) || Input::keyUp(KeyCode::Z));
    step();
    EXPECT_FALSE(InputFeed::busy());
}

TEST_F(InputTest, TheWheelPinchesAroundTheMouseUnlessAListTookIt) {
    for (float steps : {1.f, -3.f, 30.f}) {
        gestures.clear();
        user.turnWheel({400, 300}, steps);
        float zoom = 1;
        for (const DeskGesture& gesture : gestures) {
            EXPECT_CLOSE((gesture.a.position + gesture.b.position) / 2, Vector2(400, 300), 1e-3f);
            // The divisor is the span of the frame before, so the product over all frames is the
            // whole zoom: three steps back should give 1.12^-3, about 0.71.
            zoom *= span(gesture).x / (span(gesture).x - gesture.b.deltaPosition.x + gesture.a.deltaPosition.x);
        }
        EXPECT_NEAR(zoom / std::pow(1.12f, steps), 1, 1e-3f);
        // Only the balance is checked, which leaves a long turn free to use several pinches.
        EXPECT_EQ(count(TouchPhase::Began), count(TouchPhase::Ended));
    }
    gestures.clear();
    World::on(Stage::UiEvents, Input::consumeWheel);
    user.turnWheel({400, 300}, 1);
    EXPECT_TRUE(gestures.empty());
}

TEST_F(InputTest, APressDuringAPinchEndsThePinchFirst) {
    InputFeed::wheel({0, 5});
    step(3);
    InputFeed::mouseButton(0, true);
    step();
    EXPECT_EQ(gestures.back().phase, TouchPhase::Ended);
    // The press is held back while the pinch ends, so no frame shows both.
    EXPECT_FALSE(sawButton);
    step();
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_FALSE(Input::deskGesture());
}

TEST_F(InputTest, AControlDragIsTwoFingersAndNoButton) {
    user.setKey(KeyCode::LeftControl, true);
    user.drag({400, 300}, {50, 20});
    EXPECT_CLOSE(gestures.back().a.position - gestures.front().a.position, Vector2(50, 20), 1e-3f);
    EXPECT_CLOSE(span(gestures.back()), span(gestures.front()), 1e-3f);

    user.drag({400, 300}, {100, 50}, 1);
    // The recording still starts with the first drag. That serves as the reference because the
    // first drag left the span unchanged.
    EXPECT_NEAR(signedAngle(span(gestures.front()), span(gestures.back())), -30, 0.01f);
    EXPECT_GT(span(gestures.back()).length(), 1.1f * span(gestures.front()).length());
    EXPECT_EQ(count(TouchPhase::Began), 2);
    EXPECT_EQ(count(TouchPhase::Ended), 2);
    EXPECT_FALSE(sawButton);
}

TEST_F(InputTest, SceneDataNamesEveryKey) {
    EXPECT_EQ(fromData<KeyCode>("RightAlt"), KeyCode::RightAlt);
    // A bare 1 in YAML stands for the key of that digit, not for the enumerator's number.
    EXPECT_EQ(fromData<KeyCode>(Data::parseYaml("1", "keys")), KeyCode::Alpha1);
    EXPECT_EQ(toText(KeyCode::RightAlt), "RightAlt");
    EXPECT_THROW(fromData<KeyCode>("Hyper"), DataError);
}

}  // namespace
}  // namespace mavu
