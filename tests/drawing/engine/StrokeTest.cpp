/*
 * Draws with the real brushes through mouse and touch input and checks what is seen and what is
 * stored. While the pen is down, the stroke lives in a texture of its own and shows on the screen;
 * when it lifts, it is merged into the frame as one step. Many tests therefore compare the screen
 * before and after lift(), or the paint with numbers that follow from size and opacity. Loops over
 * the brushes undo each stroke, so that every brush starts from the same ground.
 */
#include <set>

#include "PaperTest.h"
#include "drawing/engine/BrushContext.h"
#include "drawing/engine/QmPressureInput.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "drawing/engine/filters/SplineInterpolator.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Random.h"
#include "engine/widgets/text/Text.h"
#include "foundation/Services.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/Message.h"

namespace mavu {
namespace {

using StrokeTest = PaperTest;
using enum TouchPhase;

TEST_F(StrokeTest, EveryBrushLeavesItsOwnMarkAsOneStep) {
    take("pen", Color::blue)->size = 0.6f;
    // Blue stripes for the stroke to cross, so that brushes which only erase or smear leave a mark
    // too.
    for (float x = -200; x <= 200; x += 50) stroke({x, -60}, {x, 60});
    const Bitmap ground = picture();
    // The ground itself is in the set, so a brush that changes nothing fails just like one that
    // looks the same as another.
    std::set<Bytes> looks{ground.pixels};
    for (const Ref<Brush>& brush : brushs->brushs) {
        if (!brush) continue;
        SCOPED_TRACE(brush->name());
        take(brush->name());
        stroke({-230, -20}, {230, 20});
        EXPECT_TRUE(looks.insert(picture().pixels).second);
        EXPECT_TRUE(fileMatches(frame));
        EXPECT_GT(brush->icon->texture()->width(), 1);
        history->undo();
        EXPECT_TRUE(picture() == ground);
    }
    // The ground and fifteen brushes.
    EXPECT_EQ(looks.size(), 16u);
}

TEST_F(StrokeTest, ASoftHalfOpaqueStrokeKeepsItsLookAndItsColourWhenThePenLifts) {
    take("airbrush", Color::red.withAlpha(0.5f));
    drag({{-300, 0}, {-200, 30}, {-100, 0}, {0, 30}, {100, 0}, {200, 0}, {250, 0}, {300, 0}});
    // A part towards the start of the stroke, away from the pen, where the end is still open and
    // the cursor lies.
    const auto drawnPart = [] { return screen().cropped(280, 260, 300, 200); };
    const Bitmap before = drawnPart();
    // Makes sure that the stroke is in view, since two empty cuttings would agree as well.
    EXPECT_LT(pixel(onScreen({-200, 30})).g, 220);
    lift();
    EXPECT_LE(difference(before, drawnPart()), 1);

    const Bitmap paint = picture();
    // Even the faintest pixel must be pure red, with the softness in alpha alone. Colour mixed
    // with the empty ground would show as a dark rim.
    for (size_t i = 0; i < paint.pixels.size(); i += 4)
        if (paint.pixels[i + 3] > 0) ASSERT_TRUE(paint.pixels[i] == 255 && paint.pixels[i + 1] == 0) << "a fringe";
}

TEST_F(StrokeTest, EveryBrushShowsWhileDrawingWhatStaysWhenThePenLifts) {
    // Something for the eraser and the smudge to work on.
    take("pen", Color::red)->size = 1;
    for (float x = -250; x <= 250; x += 100) stroke({x, -150}, {x, 150});
    std::vector<Vector2> curve;
    // One full wave, 500 pixels wide and 120 high to each side.
    for (float t = 0; t <= 1; t += 0.05f) curve.emplace_back(t * 500 - 250, std::sin(t * 2 * Pi) * 120);
    const auto shown = [this] {
        // The cursor is hidden before every look, or its outline would count as a difference.
        view->find("referBrush")->setActive(false);
        return screen().cropped(340, 60, 600, 600);
    };
    for (const Ref<Brush>& brush : brushs->brushs) {
        if (!brush) continue;
        SCOPED_TRACE(brush->name());
        take(brush->name(), Color::blue.withAlpha(0.7f));
        drag(curve);
        const Bitmap drawing = shown();
        lift();
        EXPECT_LE(difference(drawing, shown()), 3);
        history->undo();
    }
}

TEST_F(StrokeTest, AnEvenStrokeHasTheChosenOpacityFromEndToEnd) {
    take("pen", Color::red.withAlpha(0.5f))->size = 0.5f;
    stroke({-40, 0}, {40, 0});
    const Bitmap paint = picture();
    // Marks half see-through lie over one another all along, yet alpha stays at 128 and does not
    // add up. The line reaches about ten pixels past its ends, so -47 and 46 are still inside and
    // 53 is not.
    for (float x = -47; x <= 46; ++x) ASSERT_NEAR(colorAt(paint, {x, 0}).a, 128, 1) << x;
    EXPECT_EQ(colorAt(paint, {53, 0}).a, 0);
}

TEST_F(StrokeTest, AMarkShowsInTheFrameOfItsInputAndStaysStillUnderAPenAtRest) {
    take("fill", Color::blue);
    // One tap colours the whole empty paper, so every mark after it has something to stand out
    // against.
    stroke({0, 0}, {0, 0});
    const auto around = [this](Vector2 place) {
        // The cursor is no mark.
        view->find("referBrush")->setActive(false);
        const Vector2 centre = onScreen(place);
        return screen().cropped(int(centre.x) - 50, int(centre.y) - 50, 100, 100);
    };
    const Bitmap ground = around({0, 0});
    for (const Ref<Brush>& brush : brushs->brushs) {
        // The smudge has nothing to drag along here.
        if (!brush || brush->name() == "smudge") continue;
        SCOPED_TRACE(brush->name());
        take(brush->name());
        user.press(onScreen({-300, 0}));
        for (float x = -300; x <= 300; x += 100) {
            if (x > -300) user.moveMouse(onScreen({x, 0}));
            const Bitmap shown = around({x, 0});
            // Stamps lie farther apart than the pen has come.
            if (x == -300 || brush->name() != "stamp") EXPECT_GT(difference(shown, ground), 8) << x;
            // A frame without input: the chain must neither add marks nor move those at the open
            // end.
            step();
            EXPECT_EQ(difference(shown, around({x, 0})), 0) << x;
        }
        lift();
        history->undo();
    }
}

TEST_F(StrokeTest, TheTipReachesThePenAtAnySpeedWithoutAKnob) {
    for (const float stride : {1, 7, 80}) {
        take("pen")->size = 0.5f;
        // Gives rows at -48, -36 and 110, so the three strokes can be told apart.
        const float y = stride * 2 - 50;
        drag({{-300, y}});
        for (float i = 1; i < 8; ++i) {
            const Vector2 pen(i * stride - 300, y);
            user.moveMouse(onScreen(pen));
            // The place is read in the very frame of the move and before any merging, so the paint
            // must already reach the pen.
            ASSERT_GT(colorAt(canvas->oneDrawTexture->read(), pen).a, 100) << pen;
        }
        // That fast, the line is a third of its 20 pixels wide.
        if (stride == 80) EXPECT_EQ(colorAt(canvas->oneDrawTexture->read(), {255, y + 6}).a, 0);
        lift();
    }
}

TEST_F(StrokeTest, TheTipLeavesNoTraceInTheFinishedStroke) {
    take("pen", Color::blue)->size = 1;
    for (float x = -200; x <= 200; x += 80) stroke({x, -150}, {x, 150});
    symmetry->setEdgeCount(2);
    const std::vector<Vector2> zigzag{{-200, 0}, {-120, 90}, {-90, -80}, {0, 100}, {20, -90}, {150, 40}, {355, 0}};
    for (const Ref<Brush>& brush : brushs->brushs) {
        // Brushes that draw a straight line are left out.
        if (!brush || brush->straightLine) continue;
        SCOPED_TRACE(brush->name());
        take(brush->name(), Color::red.withAlpha(0.6f));
        // Works the context by hand instead of the mouse, so that the same stroke can be drawn
        // with and without its tip. The picture is taken before the step is cancelled, and
        // cancelling brings the ground back for the next run.
        const auto paint = [&](bool withTip) {
            // Both runs get the same random numbers, so the tip is the only difference left.
            Random::seed(7);
            BrushContext context;
            context.begin();
            history->addUndo(frame);
            for (const Vector2 place : zigzag) {
                context.addBasePoint(place, 0.8f);
                context.applyFilters();
                if (withTip) brush->renderSwatch->showTip(context);
                step();
            }
            context.end();
            context.applyFilters();
            // The tip has to be gone before the merge, or it would be baked in with the marks.
            brush->renderSwatch->hideTip();
            context.reset();
            step();
            canvas->mergeOneDrawLayer();
            const Bitmap result = picture();
            history->cancel(true);
            return result;
        };
        // A smudge's first mark depends on where the stroke before it ended.
        if (brush->renderSwatch->dir) paint(false);
        // The language does not say which of the two is drawn first, so neither may depend on the
        // other.
        EXPECT_EQ(difference(paint(true), paint(false)), 0);
    }
}

TEST_F(StrokeTest, PositionsBetweenFramesAreFollowed) {
    take("pen")->size = 0.3f;
    const std::vector<Vector2> corners{{40, 0}, {40, 40}, {0, 40}, {-40, 40}, {-40, 0}};
    drag({{0, 0}});
    // The moves go in without a frame between them. A brush that looked only at the last position
    // of a frame would cut across the corners.
    for (const Vector2 corner : corners) InputFeed::mouseMove(onScreen(corner));
    lift();
    for (const Vector2 corner : corners) EXPECT_EQ(paintAt(corner), red) << corner;

    user.touch(7, Began, onScreen({0, -200}));
    for (const Vector2 corner : corners) InputFeed::touch(7, Moved, onScreen(corner - Vector2(0, 200)));
    // The finger lifts at a place it never reported moving to, and the stroke must still go there.
    user.touch(7, Ended, onScreen({-40, -230}));
    step();
    for (const Vector2 corner : corners) EXPECT_EQ(paintAt(corner - Vector2(0, 200)), red) << corner;
    EXPECT_EQ(paintAt({-40, -230}), red);
}

TEST_F(StrokeTest, ALightTapLeavesOneSmallDot) {
    // The area of a round mark as wide as the brush.
    const float fullArea = Pi / 4 * std::pow(take("inkBrush")->meshSize().x, 2.f);
    const auto tap = [&] {
        user.touch(1, Began, onScreen({0, 0}), 0.3f);
        user.touch(1, Ended, onScreen({0.5f, 0}));
        step();
    };
    // A pressure of 0.3 with a tiny slip and no move in between: it must still leave something,
    // but less than a fifth of the full mark.
    tap();
    EXPECT_GT(painted(), 0);
    EXPECT_LT(painted(), fullArea * 0.2f);

    QmPressureInput::singleton()->setEnabled(false);
    // Without pressure the mark has its full size. It lies over the small dot, so the count is
    // that of the large one.
    tap();
    EXPECT_NEAR(painted(), fullArea, fullArea * 0.2f);
}

TEST_F(StrokeTest, AStraightLineIsPreviewedAsItWillBe) {
    take("line", Color::red.withAlpha(0.5f))->size = 0.3f;
    drag({{-200, 0}, {0, 200}, {100, -150}, {200, 0}});
    const auto middle = [] { return screen().cropped(450, 160, 350, 400); };
    const Bitmap preview = middle();
    EXPECT_NEAR(pixel(onScreen({0, 0})).g, 127, 2);
    // During the drag the line is only shown and not yet painted, since its end still moves.
    EXPECT_EQ(colorAt(canvas->oneDrawTexture->read(), {0, 0}).a, 0);
    lift();
    EXPECT_LE(difference(preview.cropped(30, 0, 320, 400), middle().cropped(30, 0, 320, 400)), 2);
    // The pen passed here, but only where it went down and where it lifted make the line.
    EXPECT_EQ(paintAt({0, 200}).a, 0);
}

TEST_F(StrokeTest, FillStaysInsideAnOutlineAndTheEraserClearsIt) {
    take("line", Color::black);
    const Vector2 corners[]{{-100, -80}, {100, -80}, {0, 120}};
    for (int i = 0; i < 3; ++i) stroke(corners[i], corners[(i + 1) % 3]);
    const int outline = painted();
    // Three copies of the tap, all inside the triangle, must fill it no differently than one.
    symmetry->setEdgeCount(3);
    take("fill");
    stroke({0, 0}, {10, 10});
    EXPECT_EQ(paintAt({-80, -70}), red);
    EXPECT_EQ(paintAt({0, -81}), (Color32{0, 0, 0, 255}));
    // The triangle is 200 wide and 200 high, so 20000 pixels, and about half of the outline's
    // width lies outside it.
    EXPECT_NEAR(painted(), 20000 + outline / 2, 400);
    const Bitmap paint = picture();
    for (float y = -80; y < 110; ++y) ASSERT_EQ(colorAt(paint, {0, y}).a, 255) << "a gap at " << y;

    // Else the eraser would cut along three lines, not one.
    symmetry->reset();
    take("eraser");
    stroke({-150, 0}, {150, 0});
    EXPECT_EQ(paintAt({0, 0}).a, 0);
    EXPECT_EQ(paintAt({0, 40}), red);
}

TEST_F(StrokeTest, FillsOnBothSidesOfAThinLineMeetItsSoftEdgeAndTakeNoneOfIt) {
    std::vector<Vector2> wave;
    for (float x = -400; x <= 400; x += 40) wave.emplace_back(x, std::sin(x / 90) * 150);
    const struct {
        const char* brush;
        float size;
        std::vector<Vector2> path;
    } lines[]{{"line", 0.01f, {{-400, -330}, {400, 290}}}, {"pen", 0.06f, wave}};
    // Opposite corners of the paper, one on each side of both lines.
    const Vector2 above(-340, 340), below(340, -340);
    const auto fill = [this](Vector2 place, Color color) {
        take("fill", color);
        stroke(place, place);
    };
    for (const auto& [brush, size, path] : lines) {
        // The first fill meets a bare soft edge, the second one that is already partly filled, so
        // both orders are tried.
        for (const bool aboveFirst : {true, false}) {
            SCOPED_TRACE(concat(brush, aboveFirst ? ", above first" : ", below first"));
            take(brush, Color::black)->size = size;
            drag(path);
            lift();
            const Bitmap drawn = picture();
            // The fills are pure red, green or blue, and the line black: how dark a pixel is, is how much line it
            // holds.
            const auto expectTheLineWhole = [&](float tolerance) {
                const Bitmap filled = picture();
                for (int y = 0; y < side; ++y) {
                    for (int x = 0; x < side; ++x) {
                        const uint8_t* now = filled.at(x, y);
                        ASSERT_EQ(now[3], 255) << "a gap at " << x << ", " << y;
                        // Where the line alone had an alpha of 64, a quarter, the brightest
                        // channel must now be near 191. Brighter would mean that the fill ate into
                        // the line, darker that the line grew.
                        ASSERT_NEAR(1 - std::max({now[0], now[1], now[2]}) / 255.f, drawn.at(x, y)[3] / 255.f,
                                    tolerance)
                            << x << ", " << y;
                    }
                }
            };
            fill(aboveFirst ? above : below, aboveFirst ? Color::red : Color::green);
            fill(aboveFirst ? below : above, aboveFirst ? Color::green : Color::red);
            expectTheLineWhole(0.03f);
            // Filled again, the red leaves no rim. How much of the line an opaque pixel holds is a guess now.
            fill(above, Color::blue);
            expectTheLineWhole(0.07f);

            int soft = 0;
            for (size_t alpha = 3; alpha < drawn.pixels.size(); alpha += 4)
                soft += drawn.pixels[alpha] > 50 && drawn.pixels[alpha] < 200;
            // Makes sure that the line really has a soft edge, as the test would prove little on a
            // hard one.
            EXPECT_GT(soft, 700);
            // The line and three fills, so the next round starts on empty paper.
            for (int i = 0; i < 4; ++i) history->undo();
        }
    }
}

TEST_F(StrokeTest, AnEraserTakesAwayNoMoreThanItsOpacityInOneStrokeAndKeepsASoftEdge) {
    take("fill", Color::blue);
    stroke({0, 0}, {0, 0});
    const auto alphaAcross = [this] {
        // From the middle of the later stroke outwards, one pixel at a time.
        std::vector<int> alpha;
        const Bitmap paint = picture();
        for (float y = 0; y < 100; ++y) alpha.push_back(colorAt(paint, {0, y}).a);
        return alpha;
    };
    ASSERT_EQ(alphaAcross().front(), 255);

    const Ref<Brush> eraser = take("eraser", Color::white.withAlpha(0.5f));
    eraser->setCurBrushTextureIndex(1);
    eraser->size = 0.3f;
    // Back and forth, so that marks lie on marks.
    drag({{-200, 0}, {200, 0}, {-200, 5}, {200, -5}});
    lift();
    const std::vector<int> once = alphaAcross();
    const Bitmap paint = picture();
    for (float x = -180; x <= 180; x += 10) ASSERT_NEAR(colorAt(paint, {x, 0}).a, 128, 2) << x;
    EXPECT_EQ(colorAt(paint, {0, 0}), (Color32{0, 0, 255, 128}));
    // The soft tip fades out over many pixels, whatever lies on top of it.
    const auto between = std::ranges::count_if(once, [](int a) { return a > 140 && a < 240; });
    EXPECT_GT(between, 15);
    // Going outwards, alpha may only rise. A dip would be the edge of a single mark showing
    // through.
    EXPECT_TRUE(std::ranges::is_sorted(once)) << testing::PrintToString(once);
    EXPECT_EQ(once.back(), 255);

    // Another stroke takes half of what is left.
    stroke({-200, 0}, {200, 0});
    // Half of 128, because opacity is limited for one stroke and not for the paper.
    EXPECT_NEAR(paintAt({0, 0}).a, 64, 2);
}

TEST_F(StrokeTest, SmudgeDragsPaintAlongWithoutDarkeningIt) {
    take("pen")->size = 1;
    stroke({0, -20}, {0, 20});
    take("smudge");
    stroke({0, 0}, {100, 0});
    const Color32 dragged = paintAt({45, 0});
    EXPECT_GT(dragged.a, 60);
    // The paint thins out in alpha but stays pure red. Mixing in the colour of empty pixels would
    // pull it towards black.
    EXPECT_GE(dragged.r, 254);
    // The smudge moved to the right, so nothing may turn up on the left.
    EXPECT_EQ(paintAt({-45, 0}).a, 0);
}

TEST_F(StrokeTest, SymmetryMirrorsEveryOtherCopyRoundAMovedCentre) {
    const Vector2 centre(40, -30);
    const auto polar = [&](float degrees) {
        return centre + Vector2(std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)) * 200;
    };
    symmetry->symmetryLayer->setLocalPosition(Vector3(centre, 50));
    symmetry->setEdgeCount(6);
    symmetry->reverse = true;
    take("pen");
    drag({polar(10)});
    lift();
    // Six sectors of 60 degrees. The plain copies of 10 lie 120 apart, at 130 and 250. The
    // mirrored ones are -10 turned by the same steps: 110, 230 and 350. At 70, where a plain copy
    // would be without mirroring, there is nothing.
    for (const float degrees : {10, 130, 250, 230, 350, 110}) EXPECT_EQ(paintAt(polar(degrees)), red) << degrees;
    EXPECT_EQ(paintAt(polar(70)).a, 0);

    symmetry->setEdgeCount(2);
    // The six lines made before are kept and only two are switched on, the second half a turn from
    // the first.
    EXPECT_EQ(symmetry->lines->childCount(), 6);
    EXPECT_EQ(symmetry->lines->getAllInChildren<Renderer>().size(), 2u);
    EXPECT_NEAR(symmetry->lines->find("1")->localEulerAngles().z, 180, 0.01f);
}

TEST_F(StrokeTest, AHiddenLayerIsNotPaintedOn) {
    take("pen");
    canvas->getLayer("layer_0").setActive(false);
    stroke({0, 0}, {100, 0});
    EXPECT_EQ(UIManager::message()->getInChildren<Text>()->text(), "This layer is hidden");
    // Neither number can be below zero, so a sum of 0 means no paint and no step.
    EXPECT_EQ(painted() + steps(), 0);

    canvas->getLayer("layer_0").setActive(true);
    stroke({0, 0}, {100, 0});
    EXPECT_EQ(steps(), 1);
}

TEST_F(StrokeTest, AStrokeThatIsCutShortIsKeptAndGoesNoFurther) {
    const std::pair<const char*, std::function<void()>> interruptions[]{
        {"another panel", [] { foundationServices->onCurPanelChanged(); }},
        {"another brush", [this] { brushs->useShortcutInfo(1); }},
        {"another frame", [this] { canvas->setCanvasTexture(addFrame(1)); }},
        {"the background", [] { World::setInBackground(true); }},
    };
    float y = 0;
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const int before = steps();
        // The round with another frame leaves a new one on the canvas, so the first is put back
        // before drawing.
        canvas->setCanvasTexture(frame);
        take("pen");
        // Each round draws in a row of its own, 60 pixels from the last, so old strokes cannot
        // answer for new ones.
        drag({{0, y += 60}, {20, y}, {40, y}});
        interrupt();
        // The button is still down, but the stroke is over. Moving on must not draw, which the
        // empty place at 150 shows.
        user.moveMouse(onScreen({200, y}));
        lift();
        EXPECT_EQ(paintAt({15, y}), red);
        EXPECT_EQ(paintAt({150, y}).a, 0);
        // What was drawn before the interruption is recorded once, and the release after it adds
        // no second step.
        EXPECT_EQ(steps(), before + 1);
        EXPECT_TRUE(fileMatches(frame));
    }
}

TEST_F(StrokeTest, ASpacingOfZeroStillEnds) {
    // Marks no distance apart would never get anywhere along the curve, so some least step has to
    // hold. That the test comes to its end is half of what it checks.
    take("pen")->getFilter<SplineInterpolator>()->spacingScale = 0;
    stroke({0, 0}, {50, 0});
    EXPECT_EQ(paintAt({25, 0}), red);
}

}  // namespace
}  // namespace mavu
