/*
 * Drags handles and gizmos with a simulated mouse and checks where bones, gizmos and the undo
 * history end up. The first group works on the handles of single body parts, the second on the
 * gizmos that move, turn and scale the whole actor. A test chooses a mode, finds a screen point
 * with seen, drags from it, and often takes the drag back through the history. Points must be
 * projected after the mode or pose has changed, since the handles move with the figure.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/text/TextMesh.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/manipulators/QmRotationCtrl.h"
#include "scene/manipulators/QmRotationHelper.h"
#include "scene/manipulators/QmScaleCtrl.h"
#include "scene/posing/PosingTest.h"

namespace mavu {
namespace {

using Handles = PosingTest;
using Gizmos = PosingTest;

TEST_F(Handles, TheHandStaysUnderThePointerAndOneDragIsOneUndoEntry) {
    const auto rest = skeleton();
    const Vector3 foot = node("LeftFoot")->position();
    const Vector2 start = seen(ik("RightHand"));
    user.press(start);
    for (int i = 1; i <= 15; ++i) {
        const Vector2 pointer = start + Vector2(-11, 12) * float(i);
        user.moveMouse(pointer);
        // No step comes between the mouse move and this check, so the solver has to bring the hand
        // under the pointer within the move itself.
        EXPECT_CLOSE(seen(node("RightHand")), pointer, 0.5f) << "in the same frame";
        EXPECT_CLOSE(node("LeftFoot")->position(), foot, 1e-4f);
    }
    // While the drag lasts, the gripped handle is the one handle still active; the release brings
    // back all twelve.
    EXPECT_EQ(actor->getAllInChildren<QmBaseHelper>().size(), 1u);
    EXPECT_EQ(ik("RightHand")->getInChildren<LineRenderer>()->positions[1], node("RightHand")->position());
    user.release();
    EXPECT_EQ(actor->getAllInChildren<QmBaseHelper>().size(), 12u);
    EXPECT_EQ(autoSaves, 1);

    step();
    const auto posed = skeleton();
    history->undo();
    step();
    EXPECT_LT(largestMoveSince(rest), 1e-3f);
    // The fifteen moves left a single entry: one undo restored the rest pose and emptied the
    // history.
    EXPECT_FALSE(history->undoManager.hasUndo());
    history->redo();
    step();
    EXPECT_LT(largestMoveSince(posed), 1e-3f);
    root->selectSubCtrl()->reset();
    step();
    EXPECT_LT(largestMoveSince(rest), 1e-3f);
}

TEST_F(Handles, ARaisedHandFollowsItsForearmOnlyUnderTheAngleLock) {
    for (bool locked : {true, false}) {
        root->angleLock = locked;
        user.drag(seen(ik("LeftHand")), {10, 290});
        // Height of the first middle finger joint above the wrist. Under the lock it must exceed
        // 0.05; without it the sign is turned round, so a value of -0.08 passes because the
        // fingers hang 0.08 below the wrist.
        const float fingersUp = node("LeftMiddle1")->position().y - node("LeftHand")->position().y;
        EXPECT_GT(locked ? fingersUp : -fingersUp, 0.05f);
        history->undo();
        wait(0.4f);
    }
}

TEST_F(Handles, EveryOneThatShowsCanBeHitAndKeepsItsSizeOnScreen) {
    // A scaled actor shows that the handles do not grow with it: their world scale below depends
    // on the camera distance alone. At a distance of 3 it is 3 * 0.075 / 1.732, about 0.13.
    actor->setScale(Vector3::one * 1.1f);
    root->updateAllHelpers();
    for (CtrlType mode : {CtrlType::SubPositionCtrl, CtrlType::SubRotationCtrl}) {
        setMode(mode);
        for (const auto& handle : actor->getAllInChildren<QmBaseHelper>()) {
            EXPECT_EQ(handle->target->getAll<IArchive>().size(), 1u) << handle->path();
            const float away = distance(handle->transform()->position(), Camera::main()->transform()->position());
            EXPECT_NEAR(handle->transform()->worldScale().x, away * 0.075f / std::sqrt(3.f), 1e-4f) << handle->name();

            if (const auto turner = handle.as<QmRotationHelper>(); turner && turner->_autoShow) {
                EXPECT_FALSE(handle->get<Collider>()->enabled()) << "fingers are for close-ups";
                continue;
            }
            // Cleared before each click, so that a selection left by the previous handle cannot
            // pass for a hit.
            root->setSelectSubCtrl(nullptr);
            user.click(seen(handle));
            EXPECT_EQ(root->selectSubCtrl(), handle) << handle->path();
        }
    }
    EXPECT_EQ(ik("Thigh")->find<TextMesh>("posHelper")->text(), "\n\n\n\nHips");
    setMode(CtrlType::None);
    EXPECT_EQ(root->selectSubCtrl(), nullptr);
}

TEST_F(Handles, TheHeadTurnsUpToItsLimitAndTwistsByTheSideHandle) {
    setMode(CtrlType::SubRotationCtrl);
    const Ref<Transform> head = node("Head"), handle = node("HeadRotHelper");
    const Quaternion rest = head->rotation();
    for (auto [locked, degrees] : {std::pair{true, 70.f}, {false, 120.f}}) {
        root->angleLock = locked;
        user.drag(seen(handle), {300, 0});
        EXPECT_NEAR(angle(head->rotation(), rest), degrees, 1.5f);
        // The product is the turn in world space since rest, applied to the forward direction. A
        // turn of 70 degrees towards -x gives about -0.94 and one of 120 degrees about -0.87, so
        // both passes stay below -0.8.
        EXPECT_LT((head->rotation() * rest.inverse() * Vector3::forward).x, -0.8f) << "the face follows the pointer";
        handle->get<QmRotationHelper>()->reset();
        step(2);
    }
    user.drag(seen(handle->find("side")), {0, 150});
    // The side handle turns 150 pixels into 60 degrees, or 0.4 degrees a pixel. The twist is
    // multiplied from the left, so its axis is a world axis and not one of the head's own.
    EXPECT_LT(angle(head->rotation(), Quaternion::angleAxis(60, Vector3::back) * rest), 0.5f);
    history->undo();
    step();
    EXPECT_LT(angle(head->rotation(), rest), 0.1f);
}

TEST_F(Handles, AShrugLiftsTheShoulderButNeitherTheHandNorTheChest) {
    user.drag(seen(ik("LeftHand")), {20, 60});
    setMode(CtrlType::SubRotationCtrl);
    const Vector3 hand = node("LeftHand")->position(), shoulder = node("LeftUpperArm")->position(),
                  neck = node("Neck")->position();
    user.click(seen(node("LShoulderRotHelper")));
    user.drag(seen(node("LShoulderRotHelper", "side")), {0, -120});
    EXPECT_GT(std::abs(node("LeftUpperArm")->position().y - shoulder.y), 0.04f);
    EXPECT_CLOSE(node("LeftHand")->position(), hand, 1e-3f);
    EXPECT_CLOSE(node("Neck")->position(), neck, 1e-3f);
}

TEST_F(Handles, WithoutATargetTheyFindTheirBoneByName) {
    open("ch_001", [](SceneObject& rig) {
        for (const auto& handle : rig.getAllInChildren<QmRotationHelper>(Inactive::Include)) {
            // Both handles lose their target along with their usual name. The first must still
            // lead to LeftToes, its L read as Left; the second names no bone of the figure and has
            // to report that once.
            if (handle->name() == "LToesRotHelper")
                handle->setName("_LToesRotHelper");
            else if (handle->name() == "NeckRotHelper")
                handle->setName("_WingRotHelper");
            else
                continue;
            handle->target = nullptr;
        }
    });
    EXPECT_EQ(node("_LToesRotHelper")->get<QmBaseHelper>()->target, node("LeftToes"));
    EXPECT_EQ(takeErrors("tn=wing  tn_="), 1);
}

TEST_F(Gizmos, AnAxisDragGoesForwardsTheWayItBeganAndIsUndone) {
    setMode(CtrlType::MainPositionCtrl);
    const Ref<Transform> gizmos = QmPositionCtrl::singletonT()->parent(),
                         arrow = QmPositionCtrl::singletonT()->find("y");
    const Vector2 grip = seen(arrow->transformPoint({0, 0.8f, 0}));
    user.press(grip);
    // The pointer moves sideways although the arrow stands upright. As the drag begins to the
    // right, right counts as forwards, and the path that ends 90 pixels from the grip has to lift
    // the actor by 0.3.
    for (float x : {20, 30, 130, 90}) user.moveMouse(grip + Vector2(x, 0));
    user.release();
    EXPECT_CLOSE(actor->transform()->position(), Vector3(0, 0.3f, 0), 1e-4f);
    EXPECT_EQ(arrow->getInChildren<Renderer>()->material()->color(), QmPositionCtrl::singleton()->sColor);

    user.drag(seen(gizmos), {150, 40});
    EXPECT_CLOSE(seen(actor), seen(Vector3(0, 0.3f, 0)) + Vector2(150, 40), 0.5f);
    QmPositionCtrl::singleton()->reset();
    EXPECT_EQ(gizmos->position(), Vector3::zero);
    // The reset is an entry of its own. The first undo takes it back, the second takes back the
    // free drag, and the 0.3 of the axis drag remains.
    history->undo();
    history->undo();
    EXPECT_CLOSE(gizmos->position(), Vector3(0, 0.3f, 0), 1e-4f);
}

TEST_F(Gizmos, RingsTurnInTheWorldAndAResetLeavesTheGizmoOnTheItem) {
    root->transform()->setEulerAngles({0, 30, 0});
    setMode(CtrlType::MainRotationCtrl);
    const Ref<Transform> gizmo = QmRotationCtrl::singletonT();
    user.drag(seen(gizmo->transformPoint({0.5f, 0, 0.866f})), {132, 0});
    EXPECT_CLOSE(actor->transform()->localEulerAngles(), Vector3(0, 55, 0), 0.01f);

    const Quaternion before = actor->transform()->rotation();
    // The outer ring turns about the camera's viewing direction, half a degree a pixel: 132 pixels
    // make 66 degrees.
    user.drag(seen(gizmo->find("xyz")->transformPoint({1.25f, 0, 0})), {0, 132});
    EXPECT_LT(angle(actor->transform()->rotation(),
                    Quaternion::angleAxis(66, Camera::main()->transform()->forward()) * before),
              0.1f);

    QmRotationCtrl::singleton()->reset();
    EXPECT_CLOSE(gizmo->eulerAngles(), Vector3(0, 30, 0), 0.01f);
}

TEST_F(Gizmos, OneAxisScalesAThirdAsMuchAndThePoseScalesAlong) {
    setMode(CtrlType::MainScaleCtrl);
    const Ref<Transform> gizmo = QmScaleCtrl::singletonT();
    const Vector3 hand = node("LeftHand")->position();
    user.drag(seen(gizmo->find("x")->transformPoint({0, 1, 0})), {132, 0});
    // The x handle is dragged but y is read, because one axis scales the whole actor. 132 pixels
    // on the centre add 1.1 and on an axis a third of that, so the scale goes from 1 to about
    // 1.367 and then to about 2.467.
    EXPECT_NEAR(actor->scale().y, 1 + 1.1f / 3, 1e-3f);
    user.drag(seen(gizmo), {132, 0});
    EXPECT_NEAR(actor->scale().y, 1 + 1.1f / 3 + 1.1f, 1e-3f);
    EXPECT_CLOSE(node("LeftHand")->position(), hand * actor->scale().y, 1e-3f);
    history->undo();
    history->undo();
    EXPECT_EQ(actor->scale(), Vector3::one);
}

}  // namespace
}  // namespace mavu
