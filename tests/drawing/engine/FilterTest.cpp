/*
 * Runs chains of brush filters on made-up pen input and checks what they do to the points. A chain
 * is built from text, samples are fed to a context one at a time, and a recorder at the end takes
 * the place of the renderer. Some tests look at the window of base points that the context keeps,
 * others at the marks that come out. The last tests leave the chains and check materials, the
 * camera, colours, layers and small helpers.
 */
#include "PaperTest.h"
#include "drawing/engine/BrushContext.h"
#include "drawing/engine/BrushFloatProperty.h"
#include "drawing/engine/PointColor.h"
#include "drawing/engine/filters/InputFilters.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "drawing/engine/utils/GOUtil.h"
#include "drawing/engine/utils/MathUtil.h"
#include "drawing/engine/utils/MeshUtil.h"
#include "drawing/engine/utils/TextureUtil.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"

namespace mavu {
namespace {

using namespace Lumbrix::Tools;
using namespace Lumbrix::Utils;
using testing::FloatNear;
using testing::Pointwise;

/// Stands where the renderer would.
struct Recorder : IFilter {
    // The points are copied, since the context hands out pointers to its own. Marks of successive
    // passes add up until a test clears them.
    void Apply(BrushContext& context) override {
        for (const Point* point : context.getDrawPoints()) marks.push_back(*point);
    }
    std::vector<Point> marks;
};

struct Sample {
    Vector2 position;
    float pressure = 1;
    /// Since the one before.
    float seconds = 0.01f;
};

// Holds one context and one chain. useChain() must come before feed(), and end() after it wherever
// the last marks matter.
class FilterTest : public PaperTest {
protected:
    /// A brush 50 pixels wide at size 0.5, with these filters.
    void useChain(const std::string& filters) {
        const Data asset = Data::parseYaml(
            "{minMeshSize: [50, 50], maxMeshSize: [50, 50], size: 0.5, Filters: [" + filters + "]}", "chain");
        brushs->brushs[0] = Resources::load(typeid(Brush), asset).as<Brush>();
        // The recorder is hung behind the last filter, so that one must be able to have a next
        // one.
        brushs->brushs[0]->Filters.back().as<FilterWithNextNode>()->NextFilter = recorder = make<Recorder>();
    }

    void feed(const std::vector<Sample>& samples) {
        context.begin();
        for (const Sample& sample : samples) {
            // The first sample is told by its address and gets no step before it, so its seconds
            // count for nothing. Later ones let their time pass before the point is added, which
            // is what gives the stroke a speed.
            if (&sample != &samples.front()) step(1, sample.seconds);
            context.addBasePoint(sample.position, sample.pressure);
            context.applyFilters();
        }
    }

    void end() {
        // The chain runs once more after the end is known, because an interpolator holds marks
        // back while the stroke could still go on.
        context.end();
        context.applyFilters();
    }

    std::vector<float> window(const std::function<float(const Point&)>& value) const {
        std::vector<float> values;
        // These are the points as the filters left them in the context, oldest first, and not the
        // marks handed to the recorder.
        for (const Point* point : context.basePoints) values.push_back(value(*point));
        return values;
    }

    BrushContext context;
    Ref<Recorder> recorder;
};

TEST_F(FilterTest, EachFilterShapesTheWindowByItsRule) {
    const auto alpha = [](const Point& p) { return p.color.a; };
    const auto heading = [](const Point& p) { return p.rotation; };
    // A stride of 52.5 pixels and then one of 200, a hundredth of a second each. The first brings
    // alpha halfway between 1 and 0.1, to 0.55, and the second brings it to 0.1.
    const std::vector<Sample> quickening{{{0, 0}}, {{52.5f, 0}}, {{252.5f, 0}}};
    const struct {
        // This goes in behind "class:", so settings may follow the name after a comma.
        const char* filter;
        std::vector<Sample> samples;
        std::function<float(const Point&)> value;
        // One value for each point left in the window. LastInputPoint is fed four samples and
        // leaves three points, as the repeated (5, 0) adds none; the first two share 0.4, the mean
        // of 0.2 and 0.6. AlignAlongPath gives the direction plus 180 degrees: -45 becomes 135,
        // and the last 225 fits the line from the first point to (20, 20). Where a smallest and a
        // largest scale are equal, nothing is left to chance.
        std::vector<float> expected;
    } cases[]{
        {"CameraControllFilter",
         {{{0, 0}}, {{10, 0}, 1, 0.2f}, {{20, 0}}, {{90, 0}, 1, 0}},
         &Point::velocity,
         {0, 200, 1000, 1000}},
        {"LastInputPoint", {{{0, 0}, 0.2f}, {{5, 0}, 0.6f}, {{5, 0}}, {{9, 0}}}, &Point::pressure, {0.4f, 0.4f, 1}},
        {"BindAlphaFromVelocity", quickening, alpha, {1, 0.55f, 0.1f}},
        {"BindScaleFromVelocity", quickening, &Point::scale, {0.7987f, 0.1f, 0.1f}},
        {"BindColorFromPressure", {{{0, 0}, 0.5f}, {{5, 0}, 0.1f}}, alpha, {1, 0.5f}},
        {"BindScaleFromDistanceFromPreviousPoint, TimeMult: 10",
         {{{0, 0}}, {{100, 0}}},
         &Point::scale,
         {0.874f, 0.874f}},
        {"BindScaleFromDistanceFromPreviousPoint", {{{0, 0}}, {{0, 0}, 1, 0}}, &Point::scale, {1, 1}},
        {"AlignAlongPath, lerp: 1", {{{0, 0}}, {{10, -10}}, {{20, 20}}}, heading, {135, 135, 225}},
        {"BindRotation, Rotation: 30", {{{0, 0}}}, heading, {30}},
        {"SetFixedAlpha, Alpha: 0.35", {{{0, 0}}}, alpha, {0.35f}},
        {"SetFixedAlpha, enable: false", {{{0, 0}}}, alpha, {1}},
        {"RandomScale, ScaleMin: 0.6, ScaleMax: 0.6", quickening, &Point::scale, {0.3f, 0.3f, 0.3f}},
        {"JitterScale, ScaleMin: 0.5, ScaleMax: 0.5", quickening, &Point::scale, {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        useChain(concat("{class: ", c.filter, "}"));
        feed(c.samples);
        EXPECT_THAT(window(c.value), Pointwise(FloatNear(2e-3f), c.expected)) << c.filter;
    }
}

TEST_F(FilterTest, ScatteredMarksFillTheirCircle) {
    // Each filter with the farthest it may move a mark. The second takes its reach from the brush,
    // and 12.5 is a quarter of the 50 pixels.
    for (const auto& [filter, radius] : {std::pair{"JitterPosition, Offset: 7", 7.f}, {"MoveToRandomOffset", 12.5f}}) {
        useChain(concat("{class: SplineInterpolator}, {class: ", filter, "}"));
        feed({{{0, 0}, 0.5f}, {{2000, 0}, 0.5f}});
        end();
        float farthest = 0;
        // The stroke runs along y = 0, so a mark's y is how far it was thrown to the side.
        for (const Point& mark : recorder->marks) farthest = std::max(farthest, std::abs(mark.position.y));
        // Over 2000 pixels there are marks enough for one to come near the rim. None may pass it.
        EXPECT_THAT(farthest / radius, testing::AllOf(testing::Gt(0.9f), testing::Le(1))) << filter;
    }
}

TEST_F(FilterTest, WhatIsLeftToChanceDoesNotChangeWhenTheOpenEndIsWorkedOutAgain) {
    useChain(
        "{class: RandomColor}, {class: RandomRotation}, {class: RandomScale}, {class: SplineInterpolator},"
        "{class: MoveToRandomOffset}, {class: JitterScale}, {class: JitterPosition}");
    const auto marks = [&](int passesPerPoint) {
        // Both runs start from the same seed. A filter that drew new numbers on every pass would
        // still differ, since the second run makes twice as many passes.
        Random::seed(3);
        recorder->marks.clear();
        context.begin();
        for (float x = 0; x <= 400; x += 40) {
            step();
            context.addBasePoint({x, std::sin(x / 60) * 50}, 1);
            // Further passes without a new point work out the open end again, as happens when a
            // frame brings no input.
            for (int pass = 0; pass < passesPerPoint; ++pass) context.applyFilters();
        }
        end();
        return recorder->marks;
    };
    const std::vector<Point> once = marks(1), twice = marks(2);
    ASSERT_EQ(once.size(), twice.size());
    ASSERT_GT(once.size(), 50u);
    for (size_t i = 0; i < once.size(); ++i) {
        ASSERT_EQ(once[i].position, twice[i].position) << i;
        ASSERT_EQ(once[i].color, twice[i].color) << i;
        ASSERT_EQ(once[i].rotation, twice[i].rotation) << i;
        ASSERT_EQ(once[i].scale, twice[i].scale) << i;
    }
    // Still left to chance.
    EXPECT_NE(once[10].color, once[30].color);
    // Without these two, filters that gave every mark the same value would pass as well.
    EXPECT_NE(once[10].rotation, once[11].rotation);
}

TEST_F(FilterTest, FiltersWithoutEffectLogAndPassThePointsOn) {
    useChain(
        "{class: DrawFirstPoint}, {class: SetLastPointReadyToApply}, {class: BindScaleFromLineConfig},"
        "{class: BindColorFromPressure, ChangeType: Hue}, {class: SplineInterpolator}");
    feed({{{3, 4}}});
    // One point is not yet a curve, so nothing comes out until the stroke ends.
    EXPECT_TRUE(recorder->marks.empty());
    end();
    ASSERT_EQ(recorder->marks.size(), 1u);
    EXPECT_EQ(recorder->marks[0].scale, 0.5f);
    // The chain ran twice, once in feed() and once in end(), and each run logs each text once.
    for (const char* text : {"ChangeType=Hue", "//todo...", "//remove...", "BindScaleFromLineConfig"})
        EXPECT_EQ(takeErrors(text), 2) << text;
}

TEST_F(FilterTest, MarksLieEvenlyAlongTheCurveAcrossPasses) {
    // A lighter press makes smaller marks, and they must move closer together: 1.25 pixels apart
    // at a pressure of 0.1 where a full press gives 5.
    for (const auto& [pressure, spacing] : {std::pair{1.f, 5.f}, {0.1f, 1.25f}}) {
        useChain("{class: SplineInterpolator, stepScale: 0.75}");
        std::vector<Sample> arc;
        for (float angle = 0; angle < 3; angle += 0.1f)
            arc.push_back({Vector2(std::cos(angle), std::sin(angle)) * 200, pressure});
        // The pen rests at the end for one sample. A step of no length must add no mark and upset
        // no spacing.
        arc.push_back(arc.back());
        feed(arc);
        // Over thirty samples went in, but the window holds four. Marks of earlier passes are
        // therefore out already, and the spacing has to carry on from one pass to the next.
        EXPECT_EQ(context.basePoints.size(), 4u);
        end();

        const std::vector<Point>& marks = recorder->marks;
        EXPECT_EQ(marks.front().position, arc.front().position);
        // Marks are set at whole spacings, so the last may fall short of the pen by up to one.
        EXPECT_CLOSE(marks.back().position, arc.back().position, spacing);
        for (size_t i = 1; i < marks.size(); ++i) {
            ASSERT_NEAR(distance(marks[i - 1].position, marks[i].position), spacing, 0.01f) << i;
            ASSERT_NEAR(marks[i].position.length(), 200, 0.3f) << i;
        }
    }
}

TEST_F(FilterTest, EachRunOfEqualColoursGetsItsOwnMaterial) {
    RenderSwatch& renderer = *take("pen")->renderSwatch;
    int taken = 0;
    // The second red shares the first one's material. The last red gets a new one although red was
    // used before, because blue lies between: the order of drawing is kept, at the cost of a third
    // material.
    for (const Color color : {Color::red, Color::red, Color::blue, Color::red})
        renderer.getNewMaterial(taken, color)->setColor(color);
    EXPECT_EQ(taken, 3);
}

TEST_F(FilterTest, APointOfThePaperCanBeBroughtUnderAPointOfTheScreen) {
    using Filters::CameraControllFilter;
    CameraControllFilter::SetScreenPositionToWorldPosition({30, 40}, {100, 100});
    EXPECT_CLOSE(onScreen({30, 40}), Vector2(100, 100), 0.01f);
    // Fingers 1 and 2 before, 2 and 3 after: only 2 is down in both.
    EXPECT_EQ(CameraControllFilter::GetCommonPointsID({{1, {}}, {2, {}}}, {{2, {}}, {3, {}}}), std::vector{2});
}

TEST_F(FilterTest, ColoursConvertBothWays) {
    // Hue is a part of a full turn, so orange at 30 degrees is 1/12. Gray has hue 0, but black has
    // -1, and the way back must accept that too.
    for (const auto& [color, hsv] : {std::pair{Color(1, 0.5f, 0), Vector3(1 / 12.f, 1, 1)},
                                     {Color(0.2f, 0.4f, 0.4f), {0.5f, 0.5f, 0.4f}},
                                     {Color(0.8f, 0, 0.4f), {11 / 12.f, 1, 0.8f}},
                                     {Color::gray, {0, 0, 0.5f}},
                                     {Color::black, {-1, 0, 0}}}) {
        PointColor point;
        point.setColor(color);
        EXPECT_CLOSE(Vector3(point.H(), point.S(), point.V()), hsv, 1e-5f);
        EXPECT_EQ(ColorUtil::HsvToRgb(hsv.x, hsv.y, hsv.z), color);
    }
    PointColor point = PointColor::White();
    // White has hue 0, so full saturation turns it red.
    point.setS(1);
    EXPECT_EQ(point.color(), Color::red);
    // A hue of 1 does not come round to red again but gives black, so hues have to stay below 1.
    point.setH(1);
    EXPECT_EQ(point.color(), Color::black);
    const Color32 bright = ColorUtil::GetRandomColor();
    EXPECT_EQ(std::max({bright.r, bright.g, bright.b}), 255);
}

TEST_F(FilterTest, ALayerGivesBackOnlyARenderTextureAndSaysWhetherItIsOn) {
    const CanvasController::LayerData layer = canvas->getLayer("layer_test");
    const Ref<RenderTexture> texture = TextureUtil::CreateRenderTexture(8, 8);
    layer.setTexture(texture);
    EXPECT_EQ(layer.texture(), texture);
    // A plain picture in the material is not something to paint on, so the layer answers with null
    // instead of handing it out.
    layer.layer->material()->setMainTexture(make<Texture2D>(Bitmap(1, 1)));
    EXPECT_EQ(layer.texture(), nullptr);
    for (bool on : {false, true}) {
        layer.setActive(on);
        EXPECT_EQ(layer.active(), on);
    }
}

TEST_F(FilterTest, TheContextListsEachKindOfPointUnderItsOwnHeading) {
    context.addBasePoint({1, 2}, 0.5f);
    context.addBasePoint({3, 4}, 1);
    // The flag puts the point under the temporary ones, so the last list stays empty.
    context.addDrawPoint(BrushContext::newPoint(7), true);
    const std::string text = context.ToString();
    const size_t base = text.find("basePoints\n"), temp = text.find("tempDrawPoints\n"),
                 draw = text.find("\ndrawPoints\n");
    ASSERT_TRUE(text.starts_with("time\n  "));
    ASSERT_LT(base, temp);
    ASSERT_LT(temp, draw);
    const auto lines = [&](size_t from, size_t to) {
        // The heading's own line is taken off.
        return std::ranges::count(text.substr(from, to - from), '\n') - 1;
    };
    EXPECT_EQ(lines(base, temp), 2);
    // The position found for the last heading is that of the line break before it, and this break
    // ends the one temporary point. One more takes it into the count.
    EXPECT_EQ(lines(temp, draw + 1), 1);
    EXPECT_EQ(lines(draw + 1, text.size()), 0);
    EXPECT_NE(text.find("position=(3, 4)"), std::string::npos) << text;
    EXPECT_NE(text.find("id=7"), std::string::npos);
}

TEST_F(FilterTest, UtilitiesWrapRoundUpAndMapCorners) {
    EXPECT_EQ(MathUtil::IncrementIntLoop(4, 0, 5), 0);
    EXPECT_EQ(MathUtil::DecrementIntLoop(0, 0, 5), 4);
    // The span is 10, so -25 goes up by 40 to 15. The upper end belongs to the range: 40 comes
    // down to 20 and not to 10. A range without length gives its one value.
    EXPECT_EQ(MathUtil::LoopValue(-25, 10, 20), 15);
    EXPECT_EQ(MathUtil::LoopValue(40, 10, 20), 20);
    EXPECT_EQ(MathUtil::LoopValue(7, 3, 3), 3);

    const Ref<RenderTexture> texture = TextureUtil::CreateRenderTexture(101, 50);
    // 100.2 is rounded up to 101, the width it has, so the same texture comes back. Asking for 100
    // gives one of the new size.
    EXPECT_EQ(TextureUtil::UpdateRenderTextureSize(texture, 100.2f, 50), texture);
    EXPECT_EQ(TextureUtil::UpdateRenderTextureSize(texture, 100, 50)->width(), 100);

    const Ref<Mesh> mesh = MeshUtil::CreatePlaneMesh(1, 1);
    MeshUtil::UpdateMeshUV2(*mesh, 20, 10, {30, 0}, 90, 100, 200, {10, 0});
    // The corner (-10, -5) turned by 90 degrees is (5, -10). Moved by (30, 0) and seen from (10,
    // 0) it is (25, -10), and divided by 100 x 200 with the middle at 0.5 that makes (0.75, 0.45).
    EXPECT_CLOSE(mesh->uv(1)[0], Vector2(0.75f, 0.45f), 1e-5f);
    MeshUtil::UpdateMeshUV3(*mesh, {0.25f, 0.5f});
    // One value for each of the plane's six vertices. The other set of coordinates must come
    // through untouched, as the next line checks.
    EXPECT_EQ(mesh->uv(3), std::vector<Vector2>(6, {0.25f, 0.5f}));
    EXPECT_CLOSE(mesh->uv(1)[0], Vector2(0.75f, 0.45f), 1e-5f);

    GOUtil::ResetLocalPosition(canvas->referLayerT());
    EXPECT_EQ(canvas->referLayerT()->localPosition(), Vector3::zero);
    EXPECT_EQ((SpacingProperty{{BrushPropertyType::Fixed, 3}}).GetSpacingValue(context), 3);
}

}  // namespace
}  // namespace mavu
