/*
 * Draws canvases and reads the pixels back to check shapes, masks, text, batching and partial
 * redraws. A test adds nodes written as YAML under the canvas of its base class, steps a frame so
 * that changes take effect, and then looks at the red channel, as a sum or at single points. The
 * canvas background is black and adds nothing to that sum. Tests about redrawing compare running
 * counters before and after a frame, since the totals include earlier drawing.
 */
#include "CanvasTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/drawing/UiAtlas.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/Utf8.h"

namespace mavu {
namespace {

using namespace std::string_literals;

class CanvasDrawing : public CanvasTest {
protected:
    /// Of the red channel, in whole pixels' worth.
    static float ink() {
        // A white pixel counts as 1 and a half-bright one as about a half, so soft edges add up to
        // the true area. Pixels take four bytes, red first, hence the step of 4. A white screen of
        // 1280 by 720 sums to about 235 million, which an int holds.
        const Bitmap picture = screen();
        int sum = 0;
        for (size_t i = 0; i < picture.pixels.size(); i += 4) sum += picture.pixels[i];
        return float(sum) / 255;
    }
    // Offsets are from the middle of the screen, which lies at (640, 360), with y up.
    static int red(float x, float y) { return pixel({640 + x, 360 + y}).r; }
};

// A bare Image is a white square of 100 by 100, so 10000 is the area that the other cases cut
// down, scale or dim.
TEST_F(CanvasDrawing, ShapesCoverTheAreaThatGeometrySays) {
    // Radius 20 loses four corners, (4 - Pi) * 400 or about 343 pixels. Radius 999 is held to half
    // the side, 50, which gives a circle; a border of 10 around a clear middle leaves the ring
    // between radii 50 and 40. A rectangle 0.4 high still fills one row of pixels. Nested group
    // alphas multiply, 0.5 * 0.4 = 0.2. In the last case a clear circle still masks: the inner
    // mask keeps its right half and the grandchild covers the upper half of that, which leaves a
    // quarter.
    const std::pair<const char*, float> cases[] = {
        {"Image: ", 10000},
        {"{Image: , RectTransform: {size: [100, 0.4]}}", 100},
        {"Image: {radius: 20}", 10000 - (4 - Pi) * 400},
        {"Image: {radius: 999}", Pi * 2500},
        {"Image: {radius: 999, border: 10, color: '#00000000'}", Pi * (2500 - 1600)},
        {"Image: {border: 10, color: '#00000000'}", 3600},
        {"Image: {fillAmount: 0.3}", 3000},
        {"Image: {radius: 999, fillAmount: 0.7, fillMethod: Radial}", Pi * 2500 * 0.7f},
        {"Image: {sprite: 'icon:stop'}", 2500},
        {"{Image: , Gradient: {colors: ['#000000', '#FFFFFF', '#000000']}}", 5000},
        {"{Image: , RectTransform: {localScale: [-2, 1, 1], localEulerAngles: [0, 0, 30]}}", 20000},
        {"{CanvasGroup: {alpha: 0.5}, children: [{CanvasGroup: {alpha: 0.4}, Image: }]}", 2000},
        {"{RectMask: , children: [{RectTransform: {pos: [50, 50]}, Image: }]}", 2500},
        {"{Image: {radius: 999, color: '#00000000'}, Mask: , children: [{RectTransform: {pos: [50, 0]}, Image: ,"
         " Mask: {showMaskGraphic: false}, children: [{RectTransform: {size: [400, 400], pos: [0, 200]}, Image: }]}]}",
         Pi * 2500 / 4},
    };
    for (auto& [yaml, area] : cases) {
        auto object = add(yaml);
        step();
        // The tolerance is one percent of the area, so small shapes are held to fewer pixels than
        // large ones.
        EXPECT_NEAR(ink(), area, area * 0.01f) << yaml;
        // Each shape must be gone before the next is measured, as ink() sums the whole screen.
        object->destroyNow();
    }
}

// The masked child spans x from 0 to 100 but shows only up to 50, the edge of its parent, so the
// point at 75 stays black. The later sibling covers both and is not clipped at x = 150, which
// shows that the mask has ended.
TEST_F(CanvasDrawing, LaterSiblingsCoverEarlierOnesAndAMaskEndsWithItsChildren) {
    add("{Image: {color: '#400000'}, Mask: , children: [{RectTransform: {pos: [50, 0]}, Image: {color: '#800000'}}]}");
    auto last = add("{RectTransform: {pos: [0, 75], size: [400, 100]}, Image: {color: '#C00000'}}")->get<Image>();
    // The tint multiplies the colour and the result is clamped: 0xC0 * 2 = 384 becomes 0xFF.
    last->setTint({2, 1, 1, 1});
    EXPECT_EQ((std::array{red(-25, 0), red(25, 0), red(75, 0), red(25, 40), red(150, 40)}),
              (std::array{0x40, 0x80, 0, 0xFF, 0xFF}));
    // Switching the image off and on drops its tint, so the plain 0xC0 comes back, and it keeps
    // its place in front of its earlier sibling.
    last->setEnabled(false);
    last->setEnabled(true);
    EXPECT_EQ(red(25, 40), 0xC0);
}

TEST_F(CanvasDrawing, BoxesIconsAndTextShareOneDrawAndAStillScreenIsNotRedrawn) {
    for (int i = 0; i < 20; ++i)
        add("{Image: {radius: 8, shadow: 8}, children: [{Image: {icon: undo}}, {Text: {text: 撤销 Undo}}]}");
    // Fully transparent, with a texture of its own: it must not cost a further batch.
    add("RawImage: {color: '#FFFFFF00'}")->get<RawImage>()->setTexture(Texture2D::white());
    screen();
    EXPECT_EQ(canvas->batchCount(), 2);  // The background is large enough for one of its own.
    // The version changes when the screen is drawn anew, so an equal number after three quiet
    // frames and another read shows that the picture was reused.
    const uint64_t version = Rendering::screenVersion();
    step(3);
    screen();
    EXPECT_EQ(Rendering::screenVersion(), version);
}

TEST_F(CanvasDrawing, AFrameGathersEachCanvasOnceWhetherTheScreenIsDrawnWholeOrInPart) {
    // As on the main screen: the figure's camera fills it, the controls' camera draws over that, the overlay on top.
    canvas->get<Image>()->setEnabled(false);
    const auto note = add("{RectTransform: {size: [300, 60]}, Text: {text: Overlay}}")->get<Text>();
    const auto scene = SceneData::parse(R"(
        children:
          - {tag: MainCamera, Transform: {localPosition: [0, 0, -4]}, Camera: {cullingMask: {except: [UI]}}}
          - {name: cube, MeshFilter: {mesh: cube}, MeshRenderer: {material: lit}}
          - {name: controls, layer: UI, Camera: {clearFlags: Depth, depth: 1, cullingMask: [UI]}}
          - name: bars
            layer: UI
            RectTransform:
            Canvas: {renderMode: Camera}
            children:
              - {RectTransform: {anchor: top-stretch, height: 40}, Image: {color: '#606060'}}
              - {name: label, RectTransform: {anchor: top-stretch, height: 40}, Text: {text: Bars}})");
    // The canvas and its camera are separate nodes of the scene, so they are joined once both
    // exist.
    scene->find<Canvas>("bars")->setWorldCamera(scene->find<Camera>("controls"));
    step();
    // A first full drawing, so that the counts below come from one change each and not from
    // setting the scene up.
    Rendering::drawScreen();

    struct Change {
        const char* what;
        std::function<void()> make;
        // How many times the screen is expected to be redrawn in part: only the turning cube
        // causes it, not the changes to either canvas.
        uint64_t partScreens;
    };
    const Change changes[] = {
        {"a control", [&] { scene->find<Text>("bars/label")->setText("Bars changed"); }, 0},
        {"the overlay", [&] { note->setText("Overlay changed"); }, 0},
        {"the figure", [&] { scene->find<Transform>("cube")->setLocalRotation(Quaternion::euler(0, 20, 0)); }, 1},
    };
    for (const auto& [what, change, partScreens] : changes) {
        SCOPED_TRACE(what);
        change();
        // Taken after the change but before the frame that draws it. It has to be a copy, as the
        // counters keep running.
        const Rendering::Statistics before = Rendering::statistics();
        const uint64_t version = Rendering::screenVersion();
        step();
        Rendering::drawScreen();  // as a window's frame does
        EXPECT_NE(Rendering::screenVersion(), version);
        EXPECT_EQ(Rendering::statistics().partScreens - before.partScreens, partScreens);
        // One batch for the bars with their label and one for the overlay. A canvas gathered a
        // second time in the frame would push the count above 2.
        EXPECT_EQ(Rendering::statistics().uiBatches - before.uiBatches, 2u);
    }
}

// A plate that covers the whole screen and is fully opaque lets the renderer skip a change behind
// it. Each case turns the cube behind one plate and checks whether that costs any draws.
TEST_F(CanvasDrawing, WhatAnOpaquePlateHidesWholeIsDrawnOnlyOnceItShowsThrough) {
    canvas->get<Image>()->setEnabled(false);
    const auto scene = SceneData::parse(R"(
        children:
          - {tag: MainCamera, Transform: {localPosition: [0, 0, -4]}, Camera: {cullingMask: {except: [UI]}}}
          - {name: cube, MeshFilter: {mesh: cube}, MeshRenderer: {material: {shader: unlit, _Color: '#C00000'}}}
          - {name: controls, layer: UI, Camera: {clearFlags: Depth, depth: 1, cullingMask: [UI]}}
          - {name: bars, layer: UI, RectTransform: , Canvas: {renderMode: Camera}})");
    scene->find<Canvas>("bars")->setWorldCamera(scene->find<Camera>("controls"));
    float angle = 0;
    // Turns the cube a further 20 degrees on each call, so that there is always a change to draw,
    // and returns the draw calls which that frame took.
    const auto turn = [&] {
        scene->find<Transform>("cube")->setLocalRotation(Quaternion::euler(0, angle += 20, 0));
        const uint64_t before = Rendering::statistics().draws;
        step();
        Rendering::drawScreen();
        return Rendering::statistics().draws - before;
    };

    struct Case {
        const char* plate;
        bool overlay;  ///< else on the controls' canvas
        bool hides;
    };
    // The first three hide the cube: on either canvas, and also when larger than the screen. Each
    // of the others fails by one detail: an alpha of 254 out of 255, a group's alpha, a strip one
    // unit wide, rounded corners, a tilt of one degree, a sprite with gaps, or a small mask around
    // a huge plate.
    const Case cases[] = {
        {"{RectTransform: {anchor: stretch}, Image: {color: '#202020'}}", true, true},
        {"{RectTransform: {anchor: stretch}, Image: {color: '#202020'}}", false, true},
        {"{RectTransform: {anchor: stretch, size: [4000, 4000]}, Image: {color: '#202020'}}", true, true},
        {"{RectTransform: {anchor: stretch}, Image: {color: '#202020FE'}}", true, false},
        {"{RectTransform: {anchor: stretch}, CanvasGroup: {alpha: 0.9}, Image: {color: '#202020'}}", false, false},
        {"{RectTransform: {anchor: stretch, margin: [0, 0, 1, 0]}, Image: {color: '#202020'}}", true, false},
        {"{RectTransform: {anchor: stretch}, Image: {color: '#202020', radius: 4}}", true, false},
        {"{RectTransform: {anchor: stretch, localEulerAngles: [0, 0, 1]}, Image: {color: '#202020'}}", true, false},
        {"{RectTransform: {anchor: stretch}, Image: {color: '#202020', sprite: 'icon:stop'}}", true, false},
        {"{RectTransform: {size: [10, 10]}, Image: {radius: 99}, Mask: {showMaskGraphic: false},"
         " children: [{RectTransform: {size: [4000, 4000]}, Image: {color: '#202020'}}]}",
         true, false},
    };
    for (const auto& [plate, overlay, hides] : cases) {
        SCOPED_TRACE(plate);
        const auto shown =
            SceneData::parse(plate, {.parent = overlay ? canvas->transform() : scene->find<Transform>("bars")});
        // This frame draws the plate itself, so its draws are not counted. From the next one on
        // only the cube changes, and a hiding plate must bring the count to 0.
        turn();
        EXPECT_EQ(turn() == 0, hides);
        // The picture kept from frame to frame must equal one drawn from nothing, or a wrongly
        // skipped draw would go unnoticed.
        EXPECT_EQ(Rendering::readScreen().pixels, Rendering::readScreenWhole().pixels);
        // Once it lets the picture through, the cube is drawn as it now stands.
        shown->destroyNow();
        EXPECT_GT(turn(), 0u);
        EXPECT_EQ(Rendering::readScreen().pixels, Rendering::readScreenWhole().pixels);
        // The cube is unlit, so its red is 0xC0 at whatever angle the turns have left it.
        EXPECT_EQ(pixel({640, 360}).r, 0xC0);
    }
}

TEST_F(CanvasDrawing, TextIsMadeAnewForTheScaleAtWhichItRests) {
    auto text = add("Text: {text: 国, fontSize: 20}")->get<Text>();
    // Steps of 0.25 are exact in binary, so the loop runs 28 times and ends at a scale of 7.75.
    // Each pass draws at a new scale and the text never rests.
    for (float scale = 1; scale < 8; scale += 0.25f) {
        text->transform()->setLocalScale(Vector3::one * scale);
        step();
        screen();
    }
    // The first frame in which the scale is the same as in the frame before, and so the one that
    // lets the text settle at 7.75 pixels per unit.
    step();
    const Bitmap picture = screen();
    EXPECT_NEAR(text->pixelsPerUnit(), 7.75f, 0.01f);
    // Bytes of middling value belong to soft edges. White text has the same value in red, green
    // and blue, so dividing by 3 turns bytes into pixels. Glyphs stretched from a smaller size
    // would have wide soft edges and exceed a fifth of the ink.
    const auto blurred = std::ranges::count_if(picture.pixels, [](uint8_t v) { return v > 16 && v < 240; }) / 3;
    EXPECT_LT(float(blurred), ink() * 0.2f);
}

TEST_F(CanvasDrawing, ACanvasDrawsIntoItsCamerasTextureUpright) {
    auto camera = SceneData::parse("Camera: {clearFlags: SolidColor, backgroundColor: '#00000000'}")->get<Camera>();
    camera->setTargetTexture(make<RenderTexture>(64, 200));
    canvas->setRenderMode(RenderMode::Camera);
    canvas->setWorldCamera(camera);
    add("{RectTransform: {anchor: top-stretch, height: 50}, Image: }");
    step();
    const Bitmap picture = camera->targetTexture()->read();
    // Row 0 is the bottom one. The bar is 50 high at the top of 200 rows, so it fills rows 150 to
    // 199 and row 149 is clear. Upside down it would lie in rows 0 to 49.
    EXPECT_EQ(*picture.at(63, 150), 255);
    EXPECT_EQ(*picture.at(0, 149), 0);
}

TEST_F(CanvasDrawing, AWorldCanvasIsHiddenByNearerThingsAndHitThroughItsCamera) {
    SceneData::parse(R"(
        children:
          - {tag: MainCamera, Camera: {clearFlags: SolidColor, backgroundColor: '#000000', fieldOfView: 90}}
          - Transform: {localPosition: [0, 0, 5]}
            MeshFilter: {mesh: cube}
            MeshRenderer: {material: {shader: unlit, _Color: '#400000'}}
          - name: sign
            RectTransform: {localPosition: [0, 0, 10], localScale: [0.1, 0.1, 0.1], localEulerAngles: [0, 180, 0]}
            Canvas: {renderMode: World}
            GraphicRaycaster:
            Image: {radius: 8})");
    // Only the Canvas component goes off, so that its black background does not cover the scene.
    // The event system on the same object goes on working for the raycasts below.
    canvas->setEnabled(false);
    step();
    // With a field of view of 90 degrees, 360 pixels span as many units as the distance. At 10 a
    // unit is 36 pixels, so the sign, 10 units wide, reaches 180 to either side: 170 is on it, 190
    // is off. The cube's front at 4.5 reaches 40 pixels and hides the sign's middle.
    EXPECT_EQ((std::array{red(0, 0), red(170, 0), red(190, 0)}), (std::array{0x40, 0xFF, 0}));
    EXPECT_EQ(events->raycastAll({640 + 170, 360}).size(), 1u);
    EXPECT_TRUE(events->raycastAll({640 + 190, 360}).empty());
}

TEST_F(CanvasDrawing, AWorldCanvasKeepsItsMasksUprightInAPictureDrawnInParts) {
    // A mask's clip is a scissor box, which must land on the rows that the picture shows, however the driver is asked
    // to lay them down. All lies above the middle of the screen, so that rows turned the wrong way miss it.
    SceneData::parse(R"(
        children:
          - {tag: MainCamera, Camera: {clearFlags: SolidColor, backgroundColor: '#000000', fieldOfView: 90}}
          - name: box
            Transform: {localPosition: [-6, 6, 10]}
            MeshFilter: {mesh: cube}
            MeshRenderer: {material: {shader: unlit, _Color: '#400000'}}
          - RectTransform: {localPosition: [0, 4, 10], localScale: [0.1, 0.1, 0.1], localEulerAngles: [0, 180, 0]}
            Canvas: {renderMode: World}
            children:
              - RectMask:
                children: [{RectTransform: {pos: [0, 50]}, Image: }])");
    canvas->setEnabled(false);
    step();
    // The mask shows the upper half of the picture in it, from 144 pixels above the middle.
    const auto column = [] { return std::array{red(0, 0), red(0, 124), red(0, 164), red(0, 300)}; };
    // At distance 10 a unit is 36 pixels, so the mask is centred at 4 * 36 = 144 and reaches from
    // -36 to 324. The image in it starts at 144, so the points at 0 and 124 are black and those at
    // 164 and 300 are white.
    const std::array upperHalf{0, 0, 0xFF, 0xFF};
    EXPECT_EQ(column(), upperHalf);
    EXPECT_EQ((std::array{red(-216, 216), red(-80, 154), red(-80, 134)}), (std::array{0x40, 0xFF, 0}));

    // Moved before the sign, across the edge of its mask, the box is drawn again in part of the picture, and the sign
    // in that part with it.
    const uint64_t parts = Rendering::statistics().partPictures;
    // The front of the box is now at 8.5, where a unit is about 42 pixels, so it spans roughly -64
    // to -21 across and 148 to 191 up. Its old place at (-216, 216) must turn black again.
    SceneObject::findNamed("box")->transform()->setLocalPosition({-1, 4, 9});
    step();
    EXPECT_EQ(column(), upperHalf);
    EXPECT_EQ(Rendering::statistics().partPictures, parts + 1);
    EXPECT_EQ((std::array{red(-216, 216), red(-40, 150), red(-40, 170), red(-80, 154), red(-80, 134)}),
              (std::array{0, 0x40, 0x40, 0xFF, 0}));
    // The picture patched in one part has to match one drawn whole, pixel for pixel.
    EXPECT_EQ(Rendering::readScreen(), Rendering::readScreenWhole());
}

TEST_F(CanvasDrawing, BadInputStillDrawsSomething) {
    std::u32string flood;
    // 100,000 characters, 8000 of them distinct, to press on the glyph atlas as well as on the
    // layout.
    for (char32_t i = 0; i < 100'000; ++i) flood += 0x4E00 + i % 8000;
    auto text = add("{RectTransform: {anchor: stretch}, Text: }")->get<Text>();
    for (const std::string& bad : {"\xFF\xFE"s, "<size=99999999>x"s, "</size><size=>"s, "a<size=40"s,
                                   "<b><i><size=30>b"s, "\U0010FFFD"s, encodeUtf8(flood)}) {
        text->setText(bad);
        step();
        // Broken bytes, unfinished tags and absurd sizes must all leave some ink. The message
        // quotes at most 20 bytes, which keeps the flood out of it.
        EXPECT_GT(ink(), 20) << bad.substr(0, 20);
        EXPECT_FALSE(UiAtlas::shared().overflowed());
    }
    // The flood would otherwise supply the ink that the unknown icon has to draw by itself.
    text->destroyNow();

    add("Image: {icon: no_such_icon}");
    EXPECT_GT(ink(), 1000);
    // With no pixels to look at, the frame and the drawing pass if they return.
    Screen::resize(0, 0);
    step();
    Rendering::drawScreen();
}

}  // namespace
}  // namespace mavu
