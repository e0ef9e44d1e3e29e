/*
 * Drives the main panel of the running app through host messages, keys, clicks and drags, and
 * reads the results from its widgets, the scene and the drawn pixels. Widgets are found by their
 * path under the panel's view, and extra widgets or props are built from small YAML scenes. Where
 * a change needs a frame to take effect, step(), wait() or settle() comes before the check. The
 * last two tests compare the screen as normally drawn with the same frame drawn whole.
 */
#include "application/AppTest.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/automation/Locate.h"
#include "engine/automation/SimulatedUser.h"
#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"
#include "scene/actor/QmActor.h"
#include "scene/archive/QmArchive.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmObject.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanelFader.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "workspace/Services.h"
#include "workspace/browsers/QmHandPanel2.h"
#include "workspace/main/QmMainPanel.h"
#include "workspace/main/ScreenWidgets.h"
#include "workspace/panels/QmSkyPanel.h"

namespace mavu {
namespace {

class MainScreen : public AppTest {
protected:
    static Ref<QmMainPanel> panel() { return QmMainPanel::singleton(); }
    static Ref<RectTransform> part(std::string_view path) { return panel()->view()->find<RectTransform>(path); }
    // Calls the click handler directly, so the button need not be reachable on the screen;
    // user.click() goes by screen position instead.
    static void press(std::string_view path) { part(path)->get<Button>()->onClick(); }
    // The default parent is evaluated at each call, so it is the UI root of that moment, even
    // after a restart().
    static Ref<SceneObject> build(std::string_view yaml, const Ref<Transform>& parent = UIManager::singletonT()) {
        return SceneData::parse(yaml, {.parent = parent});
    }
};

TEST_F(MainScreen, TheColumnSlidesInOncePerInstallation) {
    const auto whenShown = [&] {
        // The message is sent by hand instead of through open(), to measure half a second after
        // the panel appears, while the column would still be sliding: x above 0 is short of its
        // resting place, 0 is at rest.
        host("openFiguro^" + toJson(visit()));
        stepUntil([] { return panel()->visible(); });
        wait(0.5f);
        return part("right")->anchoredPosition().x;
    };
    EXPECT_GT(whenShown(), 0);
    wait(1.5f);
    EXPECT_EQ(part("right")->anchoredPosition().x, 0);
    restart();
    EXPECT_EQ(whenShown(), 0);
    panel()->delectDragPrefs();
    restart();
    EXPECT_GT(whenShown(), 0);
}

TEST_F(MainScreen, TheWayBackToADocumentFollowsItsKind) {
    using Open = DocumentServices::Open;
    struct Documents : DocumentServices {
        explicit Documents(Open open) : open(open) {}
        Open openDocument() override { return open; }
        Open open;
    };
    // Animation3d comes twice so that both widgets are seen to appear and to vanish again: Painted
    // has to hide the animation panel, the second Animation3d the paint button, and None the
    // animation panel once more.
    for (Open open : {Open::Animation3d, Open::Painted, Open::Animation3d, Open::None}) {
        installDocuments(std::make_unique<Documents>(open));
        panel()->updatePaintButtons();
        EXPECT_EQ(part("top/_back2Paint")->activeSelf(), open == Open::Painted);
        EXPECT_EQ(part("right/content/animation3dPaintPanel")->activeSelf(), open == Open::Animation3d);
    }
}

TEST_F(MainScreen, HidingTheControlsTwiceKeepsTheModeFromBeforeTheFirstTime) {
    open();
    user.tapKey(KeyCode::A);
    // The second hiding finds the controls already off. If it remembered that state, showing them
    // would bring back the hidden mode instead of the SubRotationCtrl chosen with A.
    for (bool visible : {false, false, true}) panel()->setCtrlButtonsVisible(visible);
    EXPECT_EQ(root()->ctrlType(), CtrlType::SubRotationCtrl);
    EXPECT_TRUE(root()->selectEnable());
}

TEST_F(MainScreen, KeysRestWhileTextIsTypedOrAPanelFades) {
    open();
    auto field = build("{use: field}");
    EventSystem::current()->select(field);
    user.tapKey(KeyCode::A);
    field->destroyNow();
    QmHandPanel2::singleton()->startIn();
    // Sent before settle(), while the panel is still fading in; afterwards there would be no fade
    // to hold the key back.
    user.tapKey(KeyCode::Tab);
    settle();
    EXPECT_FALSE(part("floatMenu/content/root/buttonsA/_sub_rotation")->get<Toggle>()->isOn());
    EXPECT_TRUE(part("top")->active());
}

TEST_F(MainScreen, OfTheTogglesOnAHiddenBarOnlyTheScreensTurnAnswersAKey) {
    open();
    const auto secondActor = part("floatMenu/content/root/buttonsA/_b_visibleState")->get<Toggle>();
    panel()->inputInfos.push_back({KeyCode::T, part("bottom/_changeScreen")->get<Toggle>()});
    panel()->inputInfos.push_back({KeyCode::V, secondActor});
    part("bottom")->setActive(false);
    for (KeyCode key : {KeyCode::Tab, KeyCode::V, KeyCode::T}) user.tapKey(key);
    EXPECT_FALSE(part("bottom/_fullScreen")->get<Toggle>()->isOn());
    EXPECT_FALSE(secondActor->isOn());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(part("bottom")->activeSelf());
}

TEST_F(MainScreen, TheFloatMenuBindsPlaysAndDeletesTheSelectedProp) {
    open();
    // Each call moves the selection to the new prop, so after three calls the third one is
    // selected. The float buttons are refreshed explicitly after selecting, and a step follows
    // before they are used.
    const auto addSelected = [] {
        auto prop =
            build("{QmObject: {objName: fire}, children: [{name: model, ParticleSystem: }]}", root()->objectRoot());
        step();
        root()->setSelectObject(prop->get<QmObject>());
        panel()->updateFloatButtons();
        step();
        return prop->get<QmObject>();
    };
    const auto trash = part("floatMenu/content/root/buttonsB/_objectDelect");
    EXPECT_FALSE(trash->active());
    const auto first = addSelected(), second = addSelected(), third = addSelected();

    user.tapKey(KeyCode::B);
    EXPECT_EQ(third->bindindex, 0);
    const bool wasPlaying = third->isPlaying();
    user.tapKey(KeyCode::K);
    EXPECT_NE(third->isPlaying(), wasPlaying);
    user.click(part("floatMenu/content/root/buttonsB/_objectAnimation")->screenRect().center());
    EXPECT_FALSE(third->isPlaying());

    user.tapKey(KeyCode::Delete);
    EXPECT_FALSE(third);
    EXPECT_TRUE(first && second);
    root()->setSelectObject(second);
    panel()->updateFloatButtons();
    step();
    // Holding for a second deletes the first prop too, although only the second is selected; the
    // Delete key above took the selected one alone.
    user.hold(trash->screenRect().center(), 1);
    EXPECT_FALSE(first || second);
    EXPECT_FALSE(part("floatMenu/content/root/buttonsA/_objectVisibleState")->active());
}

TEST_F(MainScreen, TheFirstColumnsDeleteShowsOnlyWhenAskedAndDeletesTheSelectedProp) {
    open();
    const auto prop = build("{QmObject: {objName: fire}, children: [{name: model}]}", root()->objectRoot());
    step();
    root()->setSelectObject(prop->get<QmObject>());
    const auto trash = part("floatMenu/content/root/buttonsA/_delect");
    EXPECT_FALSE(trash->activeSelf());
    panel()->setDelectButtonVisible(true);
    step();
    EXPECT_TRUE(trash->active());
    user.click(trash->screenRect().center());
    step();
    EXPECT_FALSE(prop);
    panel()->setDelectButtonVisible(false);
    EXPECT_FALSE(trash->activeSelf());
}

TEST_F(MainScreen, ARememberedViewKeepsItsPictureAwayFromTheArchives) {
    open();
    const auto material = QmCamera::singleton()->bgImageMat();
    // The widths tell the two pictures apart: 6 for the remembered one, 2 for the one that
    // replaces it before the view is read back.
    material->setMainTexture(make<Texture2D>(6, 4));
    QmCamera::singleton()->bgImageT()->setActive(true);
    const std::string archive = Paths::data() + "/stored.json";
    *QmArchive::curPath = archive;
    press("right/content/views/_savePos");
    // Saving a view must neither redirect the current archive nor write a picture beside it. The
    // path changes before the view is read, so the picture has to come back without the help of
    // stored.json.
    EXPECT_EQ(*QmArchive::curPath, archive);
    EXPECT_FALSE(Files::exists(Paths::data() + "/stored_bg.png"));

    *QmArchive::curPath = Paths::data() + "/later.json";
    material->setMainTexture(make<Texture2D>(2, 2));
    press("right/content/views/_readPos");
    EXPECT_EQ(material->mainTexture()->width(), 6);
}

TEST_F(MainScreen, ARandomPoseWithoutPosesLeavesTheSolverOn) {
    open();
    // Leaves only rows with a title, so the list may have entries and still offer no pose to pick.
    std::erase_if(root()->curActor()->poseInfos, [](auto& row) { return !row.title; });
    press("right/content/_randomPose");
    EXPECT_TRUE(root()->getInChildren<FullBodyBipedIK>()->enabled());
}

TEST_F(MainScreen, EveryToolLiesOnTheScreenWhateverItsShape) {
    open();
    const auto corners = RectTransform::of(*build("{use: view, QmCircularCornerUIOffset: }"));
    part("top/_back2Paint")->setActive(true);
    struct Shape {
        int width, height;
        float units, cornerOffset;
    };
    // The third number is the expected height of the UI root. The landscape shapes expect 900. The
    // narrow portrait ones keep 900 across: 360x760 gives 900 * 760 / 360 = 1900, and 300x1000
    // gives 3000. The broader ones get more: 400x640 expects 1600, which is 1000 across, and
    // 480x640 expects 2048, which is 1536 across.
    for (const Shape& shape : {Shape{640, 480, 900, 0},
                               {480, 640, 2048, 0},
                               {400, 640, 1600, 0},
                               {360, 760, 1900, -40},
                               {300, 1000, 3000, -40},
                               {640, 400, 900, -40},
                               {760, 360, 900, 0}}) {
        SCOPED_TRACE(concat(shape.width, "x", shape.height));
        Screen::resize(shape.width, shape.height);
        wait(0.1f);
        const Vector2 size = UIManager::singletonT()->size();
        EXPECT_NEAR(size.y, shape.units, 0.01f);
        EXPECT_EQ(corners->sizeDelta().y, shape.cornerOffset);
        EXPECT_NEAR(part("floatMenu/content")->size().x, size.x - part("right/bg")->size().x, 1);
        for (const char* bar : {"top", "bottom"})
            for (auto& tool : part(bar)->getAllInChildren<Selectable>())
                EXPECT_LE(RectTransform::of(*tool)->screenRect().xMax(), shape.width) << tool->name();
    }
}

TEST_F(MainScreen, AMarkerStandsOnItsTargetOrFollowsTheActor) {
    open();
    const auto hint = build(R"(
        use: view
        children:
          - {use: box, name: marker, anchor: bottom-left, ImageTimeline: {target: /ui/mainPanel_0/view/bottom/_undo}}
          - {use: box, name: tips, anchor: bottom-left})");
    EXPECT_LT(distance(hint->find("tips")->position(), part("bottom/_undo")->position()), 1e-4f);
    // From here the selector in the scene takes precedence over the target path, and the
    // comparison changes to screen pixels and the min corner of tips.
    hint->find<ImageTimeline>("marker")->aimSelectPoint = true;
    step();
    const Vector2 selector = Camera::main()->worldToScreenPoint(node("selector")->position()).xy();
    EXPECT_LT(distance(hint->find<RectTransform>("tips")->screenRect().min(), selector), 1);
}

TEST_F(MainScreen, ADragButtonRaisesItsSheetAndHidesInAnEmptyList) {
    const auto hands = QmHandPanel2::singleton();
    open();
    hands->startIn();
    settle();
    const auto button = build("{use: plate, anchor: center, QmDragB: }", hands->view());
    step();
    user.click(RectTransform::of(*button)->screenRect().center());
    EXPECT_EQ(hands->getInChildren<DragPositionButton>(Inactive::Include)->vPositionIndex, 1);

    // Without an actor the button hides itself while it is being built, so no step is needed
    // before the check.
    hands->qmActor = nullptr;
    EXPECT_FALSE(build("{use: plate, QmDragB: }", hands->view())->activeSelf());
}

TEST_F(MainScreen, BackdropsShareOneBlurredPictureAtHalfSize) {
    const auto backdrop = [] {
        // The quad is 10 wide and centred at x = 5, so it starts at 5 - 10 / 2 = 0, the middle of
        // the camera's view: the right half is white and the left half black.
        return SceneData::parse(R"(
            Transform: {localPosition: [0, 50, 0]}
            Camera: {clearFlags: SolidColor, backgroundColor: "#000000", orthographic: true, orthographicSize: 1}
            Blur: {radius: 0.05}
            QmBlurUI: {mat: unlit}
            children:
              - Transform: {localPosition: [5, 0, 2], localScale: [10, 10, 1]}
                MeshFilter: {mesh: quad}
                MeshRenderer: {material: unlit})");
    };
    const auto first = backdrop(), second = backdrop();
    const Ref<RenderTexture> picture = *QmBlurUI::blurTexture;
    ASSERT_EQ(picture->width(), Screen::width() / 2);
    EXPECT_EQ(second->get<Camera>()->targetTexture(), picture);
    step();
    // The white half's edge has spread into the black one.
    const Bitmap pixels = picture->read();
    // Three pixels left of the edge must have caught some white, while the blur must not reach the
    // far border.
    EXPECT_GT(pixels.at(pixels.width / 2 - 3, pixels.height / 2)[0], 30);
    EXPECT_EQ(pixels.at(5, pixels.height / 2)[0], 0);

    // Destroying one backdrop is enough to release the shared picture, and the local Ref does not
    // keep it alive.
    first->destroyNow();
    step();
    EXPECT_FALSE(picture);
}

TEST_F(MainScreen, ADraggedHandIsDrawnAgainOnlyWhereItChangesAndLooksAsIfDrawnWhole) {
    open();
    root()->setSelectObject(root()->firstActor());
    wait(1);
    (void)screen();

    int worst = 0;
    // A failing ASSERT leaves only this lambda, not the test. The largest colour difference over
    // all compared frames is kept, and alpha is left out.
    const auto compare = [&] {
        const Bitmap inParts = screen(), whole = Rendering::readScreenWhole();
        ASSERT_EQ(inParts.pixels.size(), whole.pixels.size());
        for (size_t i = 0; i < whole.pixels.size(); i += 4) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(inParts.pixels[i + c] - whole.pixels[i + c]));
            worst = std::max(worst, most);
        }
    };
    const Rendering::Statistics before = Rendering::statistics();
    SimulatedUser dragging([&] {
        step();
        compare();
    });
    const Vector2 start = Locate::onScreen(*Locate::one("IK RightHand/posHelper")).value().center();
    dragging.press(start);
    // A full circle of radius 80 that ends where it began: move 3 lies at (-80, 80) from the
    // start, move 6 at (-160, 0) and move 12 at (0, 0).
    for (int i = 1; i <= 12; ++i)
        dragging.moveMouse(start + Vector2(std::cos(Pi * i / 6) - 1, std::sin(Pi * i / 6)) * 80);
    dragging.release();
    for (int i = 0; i < 3; ++i) dragging.moveMouse(start);

    // The bars above the view are drawn again only over what changed under them.
    EXPECT_GT(Rendering::statistics().partPictures, before.partPictures + 10);
    EXPECT_GT(Rendering::statistics().partScreens, before.partScreens + 10);
    EXPECT_LE(worst, 2);
}

TEST_F(MainScreen, APanelFadesOverTheViewWithoutDrawingItAgainAndLooksAsIfDrawnWhole) {
    open();
    const Ref<UIPanel> sky = QmSkyPanel::singletonPanel();
    int frames = 0, changedFrames = 0, worst = 0;
    uint64_t draws = 0;
    Bitmap last = screen();
    for (const bool in : {true, false}) {
        in ? sky->startIn() : sky->startOut();
        do {
            step();
            // Counted from after the step to just after screen(), so that the draws of
            // readScreenWhole() below do not enter the sum.
            const uint64_t before = Rendering::statistics().draws;
            const Bitmap kept = screen();
            draws += Rendering::statistics().draws - before;
            const Bitmap whole = Rendering::readScreenWhole();
            ASSERT_EQ(kept.pixels.size(), whole.pixels.size());
            // Alpha is compared here as well, and the match must be exact, unlike in the drag
            // above, which allows a difference of 2.
            for (size_t i = 0; i < whole.pixels.size(); ++i)
                worst = std::max(worst, std::abs(kept.pixels[i] - whole.pixels[i]));
            changedFrames += kept != last;
            last = kept;
            ++frames;
        } while (UIManager::fader()->anyFading());
    }
    // Guards against a run in which nothing moved, where zero draws and equal pictures would prove
    // nothing.
    EXPECT_GT(changedFrames, frames / 2) << "the panel moves and fades";
    EXPECT_EQ(draws, 0u) << "the view under the panel was only copied";
    EXPECT_EQ(worst, 0);
}

}  // namespace
}  // namespace mavu
