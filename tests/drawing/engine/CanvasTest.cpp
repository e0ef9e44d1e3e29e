/*
 * Drives the canvas through what it does with layers: baking a moved layer into its pixels,
 * merging a reference picture, and closing and opening again. The long operations are routines
 * that need frames to pass, so they go through run() before anything is checked.
 */
#include "PaperTest.h"

namespace mavu {
namespace {

class CanvasTest : public PaperTest {
protected:
    void run(Routine routine) {
        // The routine advances only as frames pass, and two must be enough for the ones used here.
        canvas->startRoutine(std::move(routine));
        step(2);
    }
};

TEST_F(CanvasTest, AMovedLayerIsBakedAtItsOwnOpacityAsOneStep) {
    take("pen")->size = 0.5f;
    stroke({-20, 0}, {20, 0});
    const Bitmap before = picture();
    canvas->getLayer("layer_0").setAlpha(0.5f);
    const Ref<Transform> layer = canvas->curLayerT();
    layer->setLocalPosition({100, 50, 100});
    layer->setLocalScale({-2, 2, 1});
    run(canvas->merge(layer));

    // The layer is mirrored, doubled and moved, so this pixel comes from ((135 - 100) / -2, (65 -
    // 50) / 2) = (-17.5, 7.5), which lies inside the stroke.
    EXPECT_EQ(paintAt({135, 65}), red);
    EXPECT_EQ(paintAt({0, 0}).a, 0);
    EXPECT_EQ(canvas->getLayer("layer_0").alpha(), 0.5f);
    EXPECT_EQ(canvas->curLayerT(), layer);
    EXPECT_TRUE(canvas->oneDrawMode());
    EXPECT_TRUE(fileMatches(frame));
    history->undo();
    EXPECT_TRUE(picture() == before);
}

TEST_F(CanvasTest, TheReferenceIsFittedShownWashedAndMergedPlain) {
    const auto refer = make<Texture2D>(100, 50);
    refer->setPixels(std::vector(100 * 50, Color::red));
    refer->apply();
    canvas->setRefer(refer);
    // Pure red has no green, so about 128 shows that half white lies over it until it is merged.
    EXPECT_NEAR(pixel(onScreen({350, 170})).g, 128, 1);

    run(canvas->referMerge());
    // 100 x 50 grows by 7.2 until its width fills the paper, which gives 720 x 360.
    EXPECT_EQ(painted(), 720 * 360);
    EXPECT_EQ(paintAt({350, 170}), red);
    EXPECT_EQ(pixel(onScreen({350, 170})), red);
    EXPECT_EQ(canvas->referWhite(), 0.5f);
    EXPECT_EQ(canvas->referLayerT()->localPosition().z, 100);
    EXPECT_EQ(steps(), 1);
}

TEST_F(CanvasTest, ClosingTakesHiddenLayersAndLeavesTheScenesOwn) {
    addFrame(1);
    addFrame(2);
    canvas->removeLayer("layer_", 1);
    EXPECT_FALSE(canvas->find("layer_1"));
    canvas->getLayer("layer_2").setActive(false);
    canvas->setHelpLayer(false);
    canvas->close();
    // Neither layer_0 nor the switched-off layer_2 may be among the children left.
    EXPECT_EQ(canvas->transform()->childCount(), 3);

    for (const auto& [width, height] : {std::pair{0, 100}, {100, -1}, {100000, 100}}) {
        EXPECT_FALSE(canvas->open(width, height));
        EXPECT_EQ(takeErrors("bad paper size"), 1);
    }
    ASSERT_TRUE(canvas->open(300, 200));
    EXPECT_EQ(canvas->getLayer("layer_2").layer->bounds().size().xy(), Vector2(300, 200));
    // The outline is ten pixels larger each way than the paper, so it shows five on every side.
    EXPECT_EQ(canvas->outLineLayerB()->sharedMesh()->bounds().size().xy(), Vector2(310, 210));
}

}  // namespace
}  // namespace mavu
