/*
 * Checks how a RectTransform is read from its data keys, how its positions, offsets and sizes
 * agree with one another, and how a camera canvas turns units into pixels. Each test builds
 * objects below the fixture's canvas and compares what they report with rectangles worked out by
 * hand. The numbers rest on a screen of 1280 x 720 with its origin at the bottom left.
 */
#include "engine/widgets/RectTransform.h"

#include "CanvasTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace mavu {
namespace {

using Rectangles = CanvasTest;

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_CLOSE(actual.min(), expected.min(), 0.01f);
    EXPECT_CLOSE(actual.size(), expected.size(), 0.01f);
}

TEST_F(Rectangles, ShortKeysPlaceThemInAnyOrderAndClonesAlike) {
    // Four margin numbers run left, top, right, bottom: [1, 2, 3, 4] leaves 1280 - 1 - 3 = 1276 by
    // 720 - 2 - 4 = 714, with the lower edge at 4. A pivot that is given wins over the anchor's
    // own even when it stands before it, so the 20 x 20 square straddles the corner.
    const std::pair<const char*, Rect> cases[] = {
        {"size: [200, 100]", {540, 310, 200, 100}},
        {"anchor: top-left, size: [200, 56], margin: 16", {16, 648, 200, 56}},
        {"margin: 16, size: [200, 56], anchor: top-left", {16, 648, 200, 56}},
        {"anchor: bottom-right, width: 80, height: 40, margin: [8, 4], pos: [-2, 1]", {1190, 5, 80, 40}},
        {"anchor: bottom-stretch, height: 96, margin: {left: 10, right: 30}", {10, 0, 1240, 96}},
        {"anchor: stretch, margin: [1, 2, 3, 4], pivot: [0, 1]", {1, 4, 1276, 714}},
        {"pivot: [0.5, 0.5], anchor: top-right, size: [20, 20]", {1270, 710, 20, 20}},
        {"anchorMin: [0.25, 0], anchorMax: [0.5, 1], margin: 0", {320, 0, 320, 720}},
    };
    for (auto& [keys, expected] : cases) {
        SCOPED_TRACE(keys);
        auto object = add(concat("RectTransform: {", keys, "}"));
        expectRect(RectTransform::of(*object)->screenRect(), expected);
        expectRect(RectTransform::of(*object->clone(canvas->transform()))->screenRect(), expected);
    }
    EXPECT_THROW(add("RectTransform: {anchor: upper-left}"), DataError);
}

TEST_F(Rectangles, PositionsAndOffsetsAreViewsOfOneStateAlsoWhileInactive) {
    auto parent = RectTransform::of(*add(R"(
        active: false
        RectTransform: {anchor: bottom-left, size: [400, 200]}
        children: [{name: child, RectTransform: {anchor: stretch, margin: 10}}])"));
    auto child = parent->find<RectTransform>("child");
    parent->setSizeDelta({600, 300});
    // The child follows its parent's new size though the parent is inactive: 600 - 20 by 300 - 20,
    // measured from a pivot in the middle.
    EXPECT_EQ(child->rect(), Rect(-290, -140, 580, 280));
    EXPECT_EQ(child->sizeDelta(), Vector2(-20, -20));

    child->setPosition({310, 150, 0});
    // Unmoved, the pivot would be at (300, 150), so 10 remains, and the left offset is the margin
    // of 10 plus this 10.
    EXPECT_EQ(child->anchoredPosition(), Vector2(10, 0));
    EXPECT_EQ(child->offsetMin(), Vector2(20, 10));
    child->setInsetAndSizeFromParentEdge(Edge::Top, 5, 50);
    // The inset counts down from the parent's upper edge: 300 - 5 - 50 = 245.
    expectRect(child->screenRect(), {20, 245, 580, 50});
    EXPECT_EQ(child->worldCorners()[1], Vector3(20, 295, 0));

    child->setPivot({0, 0.5f});
    EXPECT_EQ(child->anchoredPosition(), Vector2(10, -30));
    const Vector3 before = child->position();
    child->setParent(canvas->transform());
    EXPECT_CLOSE(child->position(), before, 0.001f);
}

TEST_F(Rectangles, ACameraCanvasMatchesTheHeightLiesAtZeroAndFollowsTheScreen) {
    auto camera = SceneData::parse(R"(
        Transform: {localPosition: [0, 0, -100]}
        Camera: {orthographic: true, orthographicSize: 5})");
    canvas->add<CanvasScaler>();
    canvas->setRenderMode(RenderMode::Camera);
    canvas->setWorldCamera(camera->get<Camera>());
    auto corner = RectTransform::of(*add("RectTransform: {anchor: top-right, size: [90, 90]}"));
    // The canvas is 900 units high, so a unit is 720 / 900 = 0.8 pixels and 90 units are 72.
    expectRect(corner->screenRect(), {1208, 648, 72, 72});
    EXPECT_CLOSE(corner->position(), Vector3(5 * 16 / 9.f, 5, 0), 0.001f);

    // The empty screen comes first, so the layout must recover from a height of zero.
    for (int side : {0, 450}) {
        Screen::resize(side, side);
        step();
    }
    EXPECT_CLOSE(canvas->rectTransform().size(), Vector2(900, 900), 0.01f);
    expectRect(corner->screenRect(), {405, 405, 45, 45});
}

}  // namespace
}  // namespace mavu
