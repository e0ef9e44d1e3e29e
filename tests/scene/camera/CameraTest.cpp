/*
 * Checks how input, selection, flights and saved records move the camera. The rig is a pivot that
 * turns and moves, with an eye at a distance along its z axis; a slot of stored camera data
 * follows the live view, and captures and records read the slot instead of the view. Input is
 * played through the user object at a spot with nothing under it, and since drags coast and
 * flights take time, the tests wait before comparing view and slot. The later tests cover frames,
 * captures and the record's way out and back.
 */
#include "application/AppTest.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LensProjection.h"
#include "foundation/textures/Screenshot.h"
#include "scene/actor/QmActor.h"
#include "scene/archive/QmArchive.h"
#include "scene/camera/QmCameraArchive.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {
namespace {

constexpr Vector2 nothing{350, 400};  // neither figure nor control

class CameraTest : public AppTest {
protected:
    // A model is opened first, and the reset then gives the state that changes() measures against:
    // pivot at (0, 1, 0) facing back, eye 3.5 away.
    CameraTest() {
        open();
        rig = QmCamera::singleton();
        pivot = rig->transform();
        rig->onReset();
    }

    float eyeZ() const { return rig->eye()->localPosition().z; }
    /// Which of "turn", "pan", "zoom" and "roll" the view has done since its reset.
    std::string changes() const {
        // A turn can tilt the up axis as well, so a roll is named only if the direction is
        // unchanged. The words are joined in a fixed order, as in turnpanzoom, and an untouched
        // view gives an empty text.
        return concat(pivot->forward() != Vector3::back ? "turn"
                      : pivot->up() != Vector3::up      ? "roll"
                                                        : "",
                      pivot->position() != Vector3::up ? "pan" : "", eyeZ() != -3.5f ? "zoom" : "");
    }
    // Compares the live rig with the current slot. It holds once a movement has come to rest, so
    // call it after the wait.
    void expectStored() const {
        EXPECT_TRUE(identical(rig->curCameraData().localRotation, pivot->localRotation()));
        EXPECT_EQ(rig->curCameraData().localPosition, pivot->localPosition());
        EXPECT_EQ(rig->curCameraData().cameraLocalPosition, rig->eye()->localPosition());
    }
    // Selects the figure before its handle, so both levels of selection are set. The handle may be
    // inactive, and the search therefore includes inactive objects.
    Ref<QmBaseHelper> selectHand() {
        root()->setSelectObject(root()->curActor());
        const auto handle = node("IK LeftHand")->getInChildren<QmBaseHelper>(Inactive::Include);
        root()->setSelectSubCtrl(handle);
        return handle;
    }
    // Renders through the capture rig at the size of the safe frame. The scope is declared before
    // the shot, so it outlives the shot that uses its camera, and the rig is given back when the
    // function returns.
    Bitmap capture() {
        const auto [width, height] = rig->getSafeFrameWH();
        QmScreenshotCamera::Using scope;
        Screenshot shot(width, height, scope.camera());
        stepUntil([&] { return shot.done; });
        return shot.texture()->bitmap();
    }

    Ref<QmCamera> rig;
    Ref<Transform> pivot;
};

TEST_F(CameraTest, KeysComeBeforeTheModeInRoutingADrag) {
    using enum QmCamera::InputType;
    // A held key decides before the mode does: shift rolls in move mode and alt pans in rotation
    // mode. With the second button, space zooms but shift does nothing at all, as the last row
    // expects.
    const struct {
        QmCamera::InputType mode;
        KeyCode key;
        int button;
        std::string expected;
    } cases[]{
        {CameraRotation, KeyCode::None, 0, "turn"},  {CameraMove, KeyCode::None, 0, "pan"},
        {CameraZoom, KeyCode::None, 0, "zoom"},      {CameraRotationZ, KeyCode::None, 0, "roll"},
        {CameraMove, KeyCode::LeftShift, 0, "roll"}, {CameraRotation, KeyCode::LeftAlt, 0, "pan"},
        {CameraRotation, KeyCode::Space, 1, "zoom"}, {CameraRotation, KeyCode::LeftShift, 1, ""},
    };
    for (const auto& [mode, key, button, expected] : cases) {
        rig->onReset();
        rig->inputType = mode;
        if (key != KeyCode::None) user.setKey(key, true);
        user.drag(nothing, {60, 40}, button);
        if (key != KeyCode::None) user.setKey(key, false);
        // Lets the drag coast to its end, so that one row does not run on into the next.
        wait(1.5f);
        EXPECT_EQ(changes(), expected) << enumName(mode) << " " << int(key) << " " << button;
        expectStored();
    }
}

// The key is let go between the press and the first move, so the whole movement counts as a zoom.
// 40 pixels bring the eye a fifth closer, from -3.5 to -2.8.
TEST_F(CameraTest, LettingGoOfAltMakesTheRestOfThatDragAZoom) {
    user.setKey(KeyCode::LeftAlt, true);
    user.press(nothing);
    user.setKey(KeyCode::LeftAlt, false);
    user.moveMouse(nothing + Vector2(0, 40));
    user.release();
    EXPECT_EQ(changes(), "zoom");
    EXPECT_NEAR(eyeZ(), -3.5f * 0.8f, 1e-4f);

    // The next drag is free of that key and turns again; zoom is still in the text because the eye
    // stayed where the first drag left it.
    user.drag(nothing, {40, 40});
    EXPECT_EQ(changes(), "turnzoom");
}

TEST_F(CameraTest, AFlickCoastsToTheAngleOfItsLengthAndIsStoredThen) {
    user.press(nothing);
    user.moveMouse(nothing + Vector2(120, 0));
    user.release();
    // Straight after release less than 10 of the 30 degrees are done, which shows that the rest
    // comes from coasting and not from the drag.
    EXPECT_LT(pivot->eulerAngles().y, 190);
    wait(1.5f);
    // A quarter of a degree per pixel: 120 pixels give 30 degrees, from 180 to 210.
    EXPECT_NEAR(pivot->eulerAngles().y, 180 + 120 * 0.25f, 1);
    expectStored();
}

// A notch divides the distance by 1.12 instead of subtracting a fixed step, so five of them lead
// to about -1.99 and five the other way return to -3.5.
TEST_F(CameraTest, EveryNotchOfTheWheelIsAlikeAndCanBeTakenBack) {
    user.turnWheel(nothing, 5);
    EXPECT_NEAR(eyeZ(), -3.5f / std::pow(1.12f, 5), 0.01f);
    expectStored();
    user.turnWheel(nothing, -5);
    EXPECT_NEAR(eyeZ(), -3.5f, 0.01f);
}

TEST_F(CameraTest, TwoFingersRollOnlyAfterAClearTwist) {
    // Puts the second finger on a circle around the first, so that the twist and the span can be
    // set apart from each other.
    const auto place = [&](TouchPhase phase, float degrees, float span) {
        user.touch(1, phase, nothing + Vector2(std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)) * span);
    };
    user.touch(0, TouchPhase::Began, nothing);
    place(TouchPhase::Began, 0, 100);
    place(TouchPhase::Moved, 10, 140);
    // Ten degrees of twist are not yet a roll. The span growing from 100 to 140 zooms like a 40
    // pixel drag, and the middle between the fingers has moved, which pans.
    EXPECT_EQ(changes(), "panzoom");
    EXPECT_NEAR(eyeZ(), -3.5f * 0.8f, 1e-3f);

    // The first ten degrees are not made up for when the roll sets in: at 18 degrees the view has
    // rolled by 8, so it does not jump.
    place(TouchPhase::Moved, 18, 140);
    // The picture turns with the fingers, anticlockwise, so the camera's up leans to its right.
    EXPECT_CLOSE(pivot->up(), Vector3(-std::sin(8 * Deg2Rad), std::cos(8 * Deg2Rad), 0), 1e-3f);
    place(TouchPhase::Ended, 18, 140);
    user.touch(0, TouchPhase::Ended, nothing);
    expectStored();
}

// A short drag still counts as a tap: 11 pixels move the view and keep the selection, 9 pixels let
// go of the handle. The item goes with the next tap, once no handle is selected.
TEST_F(CameraTest, TapsOnNothingLetGoOfTheHandleAndThenOfTheItem) {
    const auto handle = selectHand();
    user.drag(nothing, {11, 0});
    EXPECT_EQ(root()->selectSubCtrl(), handle);
    user.drag(nothing, {9, 0});
    EXPECT_FALSE(root()->selectSubCtrl());
    EXPECT_TRUE(root()->selectObject());
    user.click(nothing);
    EXPECT_FALSE(root()->selectObject());
}

TEST_F(CameraTest, ACloseUpComesBackOutButStaysOnItsHandle) {
    const auto handle = selectHand();
    // Selecting the same handle again switches between the close distance and the usual one, while
    // the pivot stays on the handle both times.
    for (float z : {-0.7f, -3.5f}) {
        root()->setSelectSubCtrl(handle);
        wait(0.6f);
        EXPECT_NEAR(eyeZ(), z, 1e-4f);
        EXPECT_CLOSE(pivot->position(), handle->transform()->position(), 1e-3f);
        expectStored();
    }
    rig->lookAt.doDir(Vector3::down);
    wait(0.6f);
    EXPECT_CLOSE(pivot->forward(), Vector3::down, 1e-4f);
}

// Turning about the eye has to carry the pivot around it. The reset then puts the pivot at the
// eye's distance from the world's origin: the eye at (0, 1, 3.5) is about 3.64 away, and it must
// not move while that happens.
TEST_F(CameraTest, FirstPersonTurnsAboutTheEyeAndLeavesItWhereItIs) {
    const Vector3 eye = rig->eye()->position();
    rig->fps = true;
    user.drag(nothing, {200, 50});
    wait(1.5f);
    EXPECT_EQ(changes(), "turnpanzoom");
    rig->resetTargetPosition();
    EXPECT_NEAR(eyeZ(), -eye.length(), 1e-4f);
    EXPECT_CLOSE(rig->eye()->position(), eye, 1e-4f);
}

TEST_F(CameraTest, AFlightEndsOnTheNodeAndARideComesBackToWhereItBegan) {
    const auto a = SceneObject::create("a")->transform(), b = SceneObject::create("b")->transform();
    a->setPosition({4, 2, 1});
    rig->to(a, 0.5f, 0);
    wait(0.6f);
    EXPECT_CLOSE(rig->eye()->position(), a->position(), 1e-3f);
    // The eye does not look along the node's own forward axis: for an unturned node it ends up
    // facing left.
    EXPECT_CLOSE(rig->eye()->forward(), Vector3::left, 1e-4f);
    expectStored();

    // The second ride begins during the first. The place to return to must remain that from before
    // both, or clear() would leave the eye on the first ride's node by chance of its target alone.
    rig->setCamearAnimationActive(true, a);
    rig->setCamearAnimationActive(true, b);
    EXPECT_CLOSE(rig->eye()->position(), Vector3::zero, 1e-4f);
    EXPECT_CLOSE(rig->eye()->forward(), Vector3::left, 1e-4f);
    rig->setBloom(true);
    // A setting changed during a ride is part of the saved record.
    EXPECT_TRUE(fromJson<QmCameraArchive::J>(rig->get<QmCameraArchive>()->saveJson()).bloom);
    rig->clear();
    EXPECT_CLOSE(rig->eye()->position(), a->position(), 1e-3f);
}

// The frame is centred and keeps its ratio. At 1280 by 720 a square frame is 720 wide and starts
// at (1280 - 720) / 2 = 280. The scale of 0.5 cuts the height of frame 5 to 360, and 360 * 2.35 =
// 846 gives its width. Index -1 stands for no frame: the whole screen is used and the background
// camera is off.
TEST_F(CameraTest, FramesKeepTheirShapeOnEveryScreen) {
    rig->safeFrameScaleInfos = {{"", 1}, {"2.35x1_16x9", 0.5f}};
    rig->safeFrameResolutions[0] = {1, 4};
    const struct {
        Vector2 screen;
        int frame;
        Rect expected;
    } cases[]{
        {{1280, 720}, 1, {280, 0, 720, 720}},   {{1300, 720}, 1, {290, 0, 720, 720}},
        {{1280, 720}, 5, {217, 180, 846, 360}}, {{720, 1280}, 3, {0, 370, 720, 540}},
        {{720, 1280}, 0, {200, 0, 320, 1280}},  {{960, 720}, 4, {0, 90, 960, 540}},
        {{800, 800}, -1, {0, 0, 800, 800}},
    };
    for (const auto& [screen, frame, expected] : cases) {
        // The frame is set before the screen changes size, so it has to be fitted again on the
        // resize.
        rig->setSafeFrame(frame);
        Screen::resize(int(screen.x), int(screen.y));
        step(4);
        EXPECT_CLOSE(rig->mainCamera()->pixelRect().min(), expected.min(), 0.1f);
        EXPECT_CLOSE(rig->mainCamera()->pixelRect().size(), expected.size(), 0.1f);
        EXPECT_EQ(rig->bgCamera()->activeSelf(), frame != -1);
    }
}

TEST_F(CameraTest, CapturesShowTheSlotAtTheSizeOfItsFrame) {
    rig->setSafeFrame(2);
    const Bitmap stored = capture();
    EXPECT_EQ(std::pair(stored.width, stored.height), std::pair(1000, 800));
    EXPECT_FALSE(QmScreenshotCamera::singletonGO()->activeSelf());

    // Neither of these touches the slot, so the second capture must equal the first to the pixel.
    // The lens set afterwards does change the slot and must show.
    selectHand();
    rig->setEyeZ(-1);
    EXPECT_TRUE(capture().pixels == stored.pixels) << "neither handles nor a view that is not stored";
    rig->curCameraData().fovIndex = 1;
    EXPECT_FALSE(capture().pixels == stored.pixels);
}

TEST_F(CameraTest, TheCaptureRigTakesTheLensOfTheStoredSlot) {
    // Goes to lens 1, to 0 and back to 1, so the projection has to be switched both on and off.
    // The scope is opened anew in each round, after the slot was changed.
    for (int lens : {1, 0, 1}) {
        rig->curCameraData().fovIndex = lens;
        const QmScreenshotCamera::Using scope;
        const Ref<LensProjection> projection = QmScreenshotCamera::singleton()->cameraProjecter();
        ASSERT_NE(projection, nullptr);
        EXPECT_EQ(projection->enabled(), rig->CPFOVs[lens].cameraProjecterEnable) << lens;
    }
    // If both lenses had the same setting, the loop above would pass without the lens ever being
    // taken over.
    EXPECT_NE(rig->CPFOVs[0].cameraProjecterEnable, rig->CPFOVs[1].cameraProjecterEnable);
}

TEST_F(CameraTest, TheRecordBringsBackBothSlotsAndThePicture) {
    const auto record = rig->get<QmCameraArchive>();
    // Despite its name this is a folder. The record's path lies inside it, and the background
    // picture is written beside that path with _bg.png added.
    Folders::create(folder() + "/old.json");
    *QmArchive::curPath = folder() + "/old.json/scene";
    rig->bgImageMat()->setMainTexture(make<Texture2D>(3, 2));
    rig->bgImageT()->setLocalScale({6, 4, 1});
    rig->curCameraDataIndex = 1;
    rig->curCameraData().fovIndex = 3;
    rig->curCameraData().cameraLocalPosition.z = -2;
    // Brings the live view in line with the slot that was just edited, before the record is
    // written.
    rig->date2Camera();
    const std::string saved = record->saveJson();
    EXPECT_TRUE(Files::exists(folder() + "/old.json/scene_bg.png"));

    rig->onActorQuit();
    rig->onReset();
    // Holds for one load: the first loadJson fills the slots but leaves the view alone, and the
    // second, with the switch back on, moves the eye to -2.
    QmCameraArchive::setDate2CameraEnable(false);
    record->loadJson(saved);
    EXPECT_EQ(changes(), "");
    EXPECT_EQ(rig->cameraDatas[1].fovIndex, 3);

    record->loadJson(saved);
    EXPECT_EQ(eyeZ(), -2);
    EXPECT_EQ(rig->safeFrameIndex, 0);
    EXPECT_TRUE(rig->cameraProjecter()->enabled() && rig->bgImageT()->activeSelf());
    EXPECT_EQ(rig->bgImageMat()->mainTexture()->size(), Vector2(3, 2));
    // Saving again must give the same text, so nothing the record holds is lost or altered by
    // loading.
    EXPECT_EQ(record->saveJson(), saved);
}

// A record is checked as a whole before anything is taken from it. There are two slots, so a
// missing list, a third slot or index 2 is refused, as are a lens index of 8, a short list of
// lenses and a frame of -2, one below the -1 that means no frame.
TEST_F(CameraTest, ARecordOutOfRangeChangesNoSlot) {
    using J = QmCameraArchive::J;
    const auto record = rig->get<QmCameraArchive>();
    const std::string saved = record->saveJson();
    const std::vector<void (*)(J&)> damages{
        [](J& j) { j.cameraDatas.reset(); },
        [](J& j) { j.cameraDatas->emplace_back(); },
        [](J& j) { j.curCameraDataIndex = 2; },
        [](J& j) { j.cameraDatas->back().fovIndex = 8; },
        [](J& j) { j.cameraDatas->back().fovs.pop_back(); },
        [](J& j) { j.cameraDatas->back().safeFrameIndex = -2; },
    };
    for (const auto damage : damages) {
        J j = fromJson<J>(saved);
        damage(j);
        QmCameraArchive::setDate2CameraEnable(false);
        record->loadJson(toJson(j));
        EXPECT_EQ(takeErrors(), 1);
        // The switch goes back on even when the load fails; otherwise the next good record would
        // not move the view.
        EXPECT_TRUE(QmCameraArchive::date2CameraEnable());
        EXPECT_EQ(record->saveJson(), saved);
    }
}

}  // namespace
}  // namespace mavu
