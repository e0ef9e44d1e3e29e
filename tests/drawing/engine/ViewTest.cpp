/*
 * Drives a paper view with simulated fingers, wheel turns and clicks, then reads back the picture,
 * the pixels on the screen, the number of recorded steps and the camera. The fixture gives the
 * view a zoom label and splits the two-finger gesture in two: pinch leaves both fingers down, so
 * that a test can look at the view in mid-gesture, and letGo lifts them from where pinch left
 * them.
 */
#include "PaperTest.h"
#include "engine/core/SceneData.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/text/Text.h"

namespace mavu {
namespace {

using enum TouchPhase;

class ViewTest : public PaperTest {
protected:
    ViewTest() {
        label = SceneData::parse("{name: frame, active: false, RectTransform: , children: [{name: text, Text: }]}");
        view->canvasScaleText = label->find<Text>("text");
    }

    /// Two fingers 200 pixels apart spread, turn and move, and stay down.
    void pinch(float spread, float degrees, Vector2 shift = {}) {
        // As t goes from 0 to 1 the middle of the fingers moves by shift * t and their gap grows
        // from 200 to 200 + spread pixels; a spread of 300 ends at 500, two and a half times the
        // start. Both fingers are fed before the one step, and their places are kept for letGo.
        const auto feed = [&](TouchPhase phase, float t) {
            const float angle = degrees * t * Deg2Rad;
            const Vector2 half = Vector2(std::cos(angle), std::sin(angle)) * (200 + spread * t) / 2;
            InputFeed::touch(1, phase, fingers[0] = Screen::size() / 2 + shift * t - half);
            InputFeed::touch(2, phase, fingers[1] = Screen::size() / 2 + shift * t + half);
            step();
        };
        feed(Began, 0);
        for (int i = 1; i <= 20; ++i) feed(Moved, float(i) / 20);
    }

    void letGo() {
        user.touch(1, Ended, fingers[0]);
        user.touch(2, Ended, fingers[1]);
        wait(0.3f);
    }

    // The signed difference makes a view turned to 270 degrees read as -90, the form that the
    // expected turns use.
    float turn() const { return deltaAngle(0, view->transform()->localEulerAngles().z); }

    Ref<SceneObject> label;
    Vector2 fingers[2];
};

TEST_F(ViewTest, AnEarlySecondFingerTakesTheStrokeBack) {
    take("fill", Color::blue);
    // One filled step comes first, so a withdrawn stroke has to leave both the blue paint and a
    // step count of 1 untouched.
    stroke({0, 0}, {0, 0});
    const Bitmap before = picture();
    for (const char* name : {"pen", "eraser"}) {
        take(name);
        user.touch(1, Began, onScreen({0, 0}));
        for (float x = 10; x < 100; x += 10) user.touch(1, Moved, onScreen({x, 0}));
        InputFeed::touch(1, Moved, onScreen({100, 0}));
        user.touch(2, Began, onScreen({0, 100}));
        user.touch(2, Ended, onScreen({0, 100}));
        user.touch(1, Moved, onScreen({200, 0}));
        user.touch(1, Ended, onScreen({200, 0}));
        wait(0.3f);
        EXPECT_TRUE(picture() == before) << name;
        EXPECT_EQ(pixel(onScreen({30, 0})), (Color32{0, 0, 255, 255})) << name;
        EXPECT_EQ(steps(), 1);
    }
}

TEST_F(ViewTest, ALateSecondFingerChangesNothing) {
    take("pen");
    user.touch(1, Began, onScreen({0, 0}));
    // Half a second with one finger down commits it to the stroke; the second finger then neither
    // paints nor zooms.
    wait(0.5f);
    user.touch(2, Began, onScreen({0, 100}));
    for (float x = 10; x <= 100; x += 10) user.touch(1, Moved, onScreen({x, 0}));
    user.touch(1, Ended, onScreen({100, 0}));
    user.touch(2, Moved, onScreen({50, 100}));
    user.touch(2, Ended, onScreen({50, 100}));
    step();
    EXPECT_EQ(paintAt({80, 0}), red);
    EXPECT_EQ(paintAt({50, 100}).a, 0);
    EXPECT_EQ(view->getCanvasScaleStr(), "100%");
    EXPECT_EQ(steps(), 1);
}

TEST_F(ViewTest, ZoomAndTurnAreLimitedAndSnap) {
    // The gap ends at 240, 340, 200 and 2200 pixels, and the last, eleven times the start, stops
    // at 400%. The view's turn has the opposite sign to the fingers': 85 and -95 degrees end on a
    // quarter turn, -7 on none, and 45 is kept.
    const struct {
        float spread, degrees;
        const char* zoom;
        float turn;
    } cases[]{{40, 85, "100%", -90}, {140, 45, "115%", -45}, {0, -7, "100%", 0}, {2000, -95, "400%", 90}};
    for (const auto& c : cases) {
        view->transform()->setLocalRotation({});
        view->open();
        pinch(c.spread, c.degrees);
        EXPECT_TRUE(label->activeSelf());
        letGo();
        EXPECT_FALSE(label->activeSelf());
        EXPECT_EQ(view->canvasScaleText->text(), c.zoom);
        EXPECT_NEAR(turn(), c.turn, 0.1f);
    }
    EXPECT_EQ(painted() + steps(), 0);
}

TEST_F(ViewTest, StrokesLandUnderThePointerInAMovedView) {
    take("pen");
    // A shift of -3000 pixels runs far past the limit, so x must stop at exactly half a side. The
    // click below is given in plain screen pixels, without onScreen, to test the view's own way
    // from screen to paper.
    pinch(300, 30, {-3000, 200});
    letGo();
    EXPECT_EQ(view->transform()->localPosition().x, side / 2);
    user.click({400, 500});
    step();
    EXPECT_EQ(pixel({400, 500}), red);
}

TEST_F(ViewTest, TheWheelZoomsAndPaintingGoesOn) {
    take("pen");
    const auto sizeAfter = [&](float notches) {
        user.turnWheel({640, 360}, notches);
        wait(0.3f);
        return view->_camera()->orthographicSize();
    };
    EXPECT_LT(sizeAfter(0.3f), side / 2);
    EXPECT_LT(sizeAfter(2), side / 2 / 1.2f);
    // A smaller half-height is a closer view. The notches add up to 0.3, yet the size must be back
    // at exactly half a side, not slightly closer.
    EXPECT_EQ(sizeAfter(-2), side / 2);
    stroke({0, 0}, {50, 0});
    EXPECT_EQ(steps(), 1);
}

TEST_F(ViewTest, FadesGoBetweenTheHomeViewAndTheRememberedOne) {
    const auto fade = [&](bool to3D) {
        view->startRoutine(view->fadeCamera(to3D));
        wait(0.3f);
        return Vector3(view->transform()->localPosition().xy(), view->_camera()->orthographicSize());
    };
    // Without bars the paper opens in the middle of the screen.
    EXPECT_CLOSE(fade(false), Vector3(0, 0, 540), 0.01f);
    // This shift of 70 has to survive the fade to the other view and back.
    view->transform()->setLocalPosition({70, 0, 0});
    EXPECT_CLOSE(fade(true), Vector3(0, 0, 360), 0);
    EXPECT_CLOSE(fade(false), Vector3(70, 0, 540), 0.01f);
}

TEST_F(ViewTest, APaperThatNobodyMovedFitsTheRoomThatTheBarsLeaveInEveryShapeOfWindow) {
    // A bar across the bottom and a column on either side, as the painting screens have.
    const Ref<SceneObject> bars = SceneData::parse(R"(
        name: bars
        RectTransform:
        Canvas:
        children:
          - {use: box, name: bottom, anchor: bottom-stretch, height: 200, PaperBar: }
          - {use: box, name: left, anchor: top-left, margin: 16, width: 100, height: 420, PaperBar: }
          - {use: box, name: right, anchor: top-right, margin: 16, width: 100, height: 240, PaperBar: })");
    const auto paperOnScreen = [&] {
        const Vector2 a = onScreen(-Vector2::one * side / 2), b = onScreen(Vector2::one * side / 2);
        return Rect::between(min(a, b), max(a, b));
    };
    const auto expectFits = [&](Vector2 screen) {
        const Rect paper = paperOnScreen();
        EXPECT_EQ(paper.intersection(Rect({}, screen)), paper) << screen;
        for (const char* bar : {"bottom", "left", "right"})
            EXPECT_FALSE(paper.overlaps(bars->find<RectTransform>(bar)->screenRect())) << bar << " " << screen;
        // As large as the room between them lets it be, less a margin, or at most two thirds of the screen's height.
        const float room = std::min(screen.x - 2 * (16 + 100), screen.y - 200) - 2 * 16;
        // At 1280 by 720 the room is min(1048, 520) - 32 = 488 and two thirds of the height is
        // 480, so 480 counts; at 800 by 540 the room of 308 does.
        EXPECT_NEAR(paper.width, std::min(room, screen.y / 1.5f), 1) << screen;
    };
    for (const Vector2 screen : {Vector2(1280, 720), {800, 540}, {1080, 1920}, {540, 1200}, {2400, 1080}}) {
        Screen::resize(int(screen.x), int(screen.y));
        step(2);
        view->open();
        view->startRoutine(view->fadeCamera(false));
        wait(0.3f);
        expectFits(screen);
    }

    // Turned the other way, it fits again; once the user has moved it, it stays where it was put.
    Screen::resize(1080, 1920);
    // Nothing opens or fades the view here: it has to refit by itself after the resize.
    wait(0.5f);
    expectFits({1080, 1920});
    view->transform()->setLocalPosition(view->transform()->localPosition() + Vector3(70, 0, 0));
    const Vector3 moved = view->transform()->localPosition();
    step();
    Screen::resize(1920, 1080);
    wait(0.5f);
    EXPECT_EQ(view->transform()->localPosition(), moved);
}

TEST_F(ViewTest, ThePreviewShowsAMarkAtItsTrueSize) {
    take("pen");
    // On a screen 720 pixels high, a half-height of 180 shows 2 pixels to a unit. The mark's edge
    // must lie between 36 and 44 pixels from x = 640, which is 18 to 22 units.
    view->_camera()->setOrthographicSize(180);
    view->brushInfoBegin(0);
    view->setSize(1);
    view->updateBrushInfo();
    EXPECT_EQ(pixel({640 + 36, 504}), red);
    EXPECT_NE(pixel({640 + 44, 504}), red);
    view->brushInfoEnd();
    EXPECT_NE(pixel({640, 504}), red);
}

}  // namespace
}  // namespace mavu
