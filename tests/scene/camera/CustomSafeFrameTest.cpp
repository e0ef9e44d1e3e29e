/*
 * Builds a small safe-frame overlay from scene data, opens its custom frame and samples rendered
 * pixels to see where the red band lies. The same point beside a corner button is read three
 * times: after a reset, after that button is dragged, and after a second reset.
 */
#include "engine/core/SceneData.h"
#include "engine/render/Camera.h"
#include "scene/Register.h"
#include "scene/camera/QmCustomSafeFrame.h"
#include "support/EngineTest.h"
#include "ui/Register.h"

namespace mavu {
namespace {

using CustomSafeFrameTest = EngineTest;

TEST_F(CustomSafeFrameTest, ItsBandFollowsADraggedCornerUntilItIsReset) {
    registerUi();
    registerScene();
    SceneData::parse(R"(
name: frames
EventSystem:
children:
  - {name: camera, Camera: {clearFlags: SolidColor, backgroundColor: "#000000"}}
  - use: overlayCanvas
    children:
      - use: view
        QmSafeFrame_bk:
        children:
          - use: view
            name: custom
            QmCustomSafeFrame: {color: "#FF0000", innerPoints: [[-200, -200, 0], [-200, 200, 0], [200, 200, 0], [200, -200, 0]]}
            children:
              - use: view
                name: buttons
                children:
                  - {use: box, name: middle}
                  - use: plate
                    DragPositionButton: {rootPanel: ., handler: ../..}
                    children: [{use: box, name: icon}]
                    each: [{name: "0"}, {name: "1"}, {name: "2"}, {name: "3"}]
)");
    const auto overlay = QmSafeFrame_bk::singleton();
    EXPECT_FALSE(overlay->activeSelf() || overlay->uiCamera()->activeSelf());
    overlay->show("custom", true);
    overlay->resetCustomSafeframe();
    step();
    // Worked out once, before the drag, so that the three readings hit the same screen point
    // although the button itself moves away.
    const Vector2 besideCorner = at("buttons/2") + Vector2(60, -30);
    EXPECT_EQ(pixel({640, 360}).r, 0);
    EXPECT_EQ(pixel(besideCorner).r, 255);

    // A drag of 250 carries the inner edge well past the point sampled 60 to the side, so the red
    // there gives way to the hollow middle.
    user.drag(at("buttons/2"), {250, 0});
    EXPECT_EQ(pixel(besideCorner).r, 0);
    overlay->resetCustomSafeframe();
    step();
    EXPECT_EQ(pixel(besideCorner).r, 255);
}

}  // namespace
}  // namespace mavu
