/*
 * Drives the browser pages the way a user does, by tapping widgets found by name, and checks what
 * the taps leave in the figure, the undo history and the lists. The fixture opens the app in its
 * constructor, so each test starts with a model on the stage. Pose checks take snapshots of the
 * bones under "Hips" and compare them by their largest movement. Taps on a page's button toggle
 * it, so a second tap on the same name closes the page. State is shared through the singletons of
 * the main panel and the browser panels.
 */
#include "application/AppTest.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "workspace/browsers/QmAnimationPanel2.h"
#include "workspace/browsers/QmOutlinePanel2.h"
#include "workspace/browsers/QmPosePanel2.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

class Browsers : public AppTest {
protected:
    Browsers() { open(); }

    // Scrolls the target into view first, with one step for the layout if that moved anything,
    // because the click goes to a screen position. The two steps after settling let work that was
    // put off to later frames happen before the caller looks.
    void tap(std::string_view name) {
        if (Locate::scrollIntoView(*Locate::one(name))) step();
        user.click(at(name));
        settle();
        step(2);
    }
    static bool shows(std::string_view name) { return !Locate::all(name).empty(); }
    using Skeleton = std::map<Ref<Transform>, Vector3>;
    /// Where each bone of the figure stands, and whatever else rides on them.
    static Skeleton skeleton() {
        // Keyed by the transform and not by name, so two snapshots match only on bones that still
        // exist as the same objects.
        Skeleton bones;
        for (const auto& bone : node("Hips")->getAllInChildren<Transform>()) bones[bone] = bone->position();
        return bones;
    }
    /// Of the bones that both have.
    static float largestMove(const Skeleton& from, const Skeleton& to) {
        // Stays 0 when the two snapshots share no bone. Bones found in one snapshot alone are
        // skipped, so things attached or dropped in between do not count as movement.
        float largest = 0;
        for (const auto& [bone, position] : from)
            if (to.contains(bone)) largest = std::max(largest, (to.at(bone) - position).length());
        return largest;
    }

    // The "model" child is in place before QmObject is added, so the component finds it from the
    // start.
    static Ref<QmObject> addProp(const std::string& name) {
        const Ref<SceneObject> prop = SceneObject::create(name, root()->objectRoot());
        SceneObject::create("model", prop->transform());
        return prop->add<QmObject>();
    }
    // Gives null when the outliner has no row for the item, which the deletion checks below rely
    // on.
    static Ref<Transform> rowOf(const Ref<IOutlineObject>& item) {
        for (auto& row : QmOutlinePanel2::singleton()->getAllInChildren<__QmOutlineItme>())
            if (row->olObject == item) return row->transform();
        return nullptr;
    }
};

// The drag is the first step of the history and each preset a second one on top of it. Every round
// ends by undoing its preset, so the next starts from the dragged pose again, and after three
// rounds a single undo must lead back to the rest pose.
TEST_F(Browsers, APresetIsOneStepOfTheHistoryThatGivesTheWholePoseBack) {
    const Ref<QmUndoManager> history = QmMainPanel::singleton()->undoManager;
    tap("ch_001_rig/selector");
    const Skeleton rest = skeleton();
    user.drag(at("IK RightHand/posHelper"), {-60, 90});
    settle();
    const Skeleton dragged = skeleton();
    tap("hand/header");
    // A step without a motion takes the animator's pose too.
    for (auto [page, row] : {std::pair{"content/_pose", "Container/p_akimbo"},
                             {"hand/_handRight", "Container/h_fist"},
                             {"content/_animation", "_nextFrame"}}) {
        tap(page);
        tap(row);
        wait(0.3f);
        // The preset has to move some bone by more than 0.01. Without that check, a preset that
        // did nothing would pass the undo comparisons too.
        const Skeleton preset = skeleton();
        EXPECT_GT(largestMove(dragged, preset), 0.01f) << row;

        // Undone while the page still shows its animator's pose, and again once it has closed.
        user.click(at("bottom/_undo"));
        step(2);
        EXPECT_LT(largestMove(dragged, skeleton()), 1e-3f) << row;
        // This second tap closes the page. Its animator must not bring the preset back when it
        // lets go of the figure.
        tap(page);
        EXPECT_LT(largestMove(dragged, skeleton()), 1e-3f) << row;
        user.click(at("bottom/_redo"));
        step(2);
        EXPECT_LT(largestMove(preset, skeleton()), 1e-3f) << row;
        // Takes back the redo just made, so that the history holds the drag alone for the next
        // round.
        history->undo();
        step(2);
    }
    // The drag is still the step before them.
    history->undo();
    step(2);
    EXPECT_LT(largestMove(rest, skeleton()), 1e-3f);
}

TEST_F(Browsers, NextAndBackStepTheActorsBeforeAnyMotionIsPickedAndLeaveUndoAlone) {
    tap("ch_001_rig/selector");
    // The drag puts a step into the history, which gives the undo button a reason to be usable at
    // the end.
    user.drag(at("IK RightHand/posHelper"), {-60, 90});
    settle();
    const Ref<Button> undo = QmMainPanel::singleton()->undoManager->undoButton;
    tap("content/_animation");
    tap("_backFrame");
    // With the IK off, the frame shown by the animator is not pulled back towards the dragged
    // hand.
    EXPECT_FALSE(node("model")->get<FullBodyBipedIK>()->enabled());
    tap("Container/a_walk");
    for (const char* control : {"_backFrame", "_playFrame", "_nextFrame"})
        EXPECT_TRUE(Locate::one(control)->get<Selectable>()->usable()) << control;
    EXPECT_TRUE(undo->usable());
}

TEST_F(Browsers, AnEmptyCatalogueSaysSoAndHasNoSheet) {
    // Emptied before the page opens, so the list is built from nothing. The pose page afterwards
    // is the counter-check: it has rows, hence a sheet and no "empty" notice.
    root()->curActor()->animationInfos.clear();
    tap("content/_animation");
    EXPECT_TRUE(shows("view/empty"));
    EXPECT_FALSE(shows("viewMax/drag"));
    tap("content/_pose");
    EXPECT_FALSE(shows("view/empty"));
    EXPECT_TRUE(shows("viewMax/drag"));
}

TEST_F(Browsers, ARecycledCellShowsAndPlaysOnlyItsNewRow) {
    tap("content/_pose");
    const Ref<VirtualList> list = QmPosePanel2::singleton()->scroller;
    // Faster than icons load.
    for (int row : {20, 0, 28, 12}) list->jumpTo(row);
    wait(0.3f);

    const Ref<QmActor> actor = root()->curActor();
    EXPECT_EQ(actor->curPose, "p_default");
    for (const auto& cell : list->shownCells()) {
        const QmActor::PoseInfo& row = actor->poseInfos[cell->dataIndex()];
        const Ref<Image> icon = cell->find<Image>("icon");
        EXPECT_EQ(icon->sprite()->name(), row.icon);
        EXPECT_EQ(icon->color(), Color::white);
        EXPECT_FALSE(cell->get<Toggle>()->isOn());
    }
    // After the jump the first shown cell is row 12, so cell 1 is row 13, and the click must play
    // that pose and not one the cell held earlier.
    user.click(at(list->shownCells()[1]));
    EXPECT_EQ(actor->curPose, actor->poseInfos[13].pose);
}

TEST_F(Browsers, ClosingAPageUnloadsOnlyThePicturesThatNobodyHolds) {
    const Ref<Sprite> held = Resources::load<Sprite>("handles/move");
    // Only the id is kept. The temporary reference ends with this statement, so nobody holds this
    // sprite, while `held` keeps the other one.
    const int spare = Resources::load<Sprite>("cookies/window").id();
    ASSERT_TRUE(held && spare);
    tap("content/_pose");
    tap("content/_pose");
    EXPECT_TRUE(held && held->texture());
    // A different id proves that the sprite was loaded anew, which means that closing the page had
    // unloaded it.
    EXPECT_NE(Resources::load<Sprite>("cookies/window").id(), spare);
}

TEST_F(Browsers, APairPoseLeavesALoneActorAsItIs) {
    // The colon separates the poses of two actors. With one actor on the stage the counts differ,
    // so the call must log one error, keep the pose and add no step to the history.
    QmActor::PoseInfo pair;
    pair.pose = "p_wave:p_bow";
    QmPosePanel2::singleton()->playPose(pair);
    EXPECT_EQ(takeErrors("!= 2"), 1);
    EXPECT_EQ(root()->curActor()->curPose, "p_default");
    EXPECT_FALSE(QmMainPanel::singleton()->undoManager->undoManager.hasUndo());
}

TEST_F(Browsers, NoAnimationJumpsWhenItsPageClosesInMidPlay) {
    for (const char* animation : {"a_idle", "a_walk", "a_run", "a_dance"}) {
        tap("content/_animation");
        tap(concat("Container/", animation));
        wait(0.3f);
        const Ref<UIPanel> page = QmAnimationPanel2::singletonPanel();
        user.click(at("content/_animation"));
        // Overwritten on every frame while the page is still visible, so it ends with the
        // positions of the last visible frame. Those are compared with the bones 0.2 later, once
        // the page has gone, to catch a jump at the handover.
        std::map<std::string, Vector3> last;
        for (; page->visible(); step())
            for (const char* bone : {"Head", "LeftForearm", "RightIndex3", "RightCalf", "LeftToes"})
                last[bone] = node(bone)->position();
        wait(0.2f);
        for (auto& [bone, position] : last)
            EXPECT_LT((node(bone)->position() - position).length(), 0.001f) << animation << " " << bone;
    }
}

TEST_F(Browsers, HidingTheActorThatTheViewRidesOnLeavesTheViewOn) {
    tap("content/_animation");
    tap("Container/a_dance");
    // Hiding the actor takes a long press here, not a tap. The main camera must survive it, and
    // also the camera animation being pressed twice while its actor is hidden.
    user.hold(at("_a_visibleState"), 1);
    EXPECT_FALSE(root()->firstActor()->ol_visible());
    EXPECT_TRUE(Camera::main());
    tap("_playCameraAnimation");
    tap("_playCameraAnimation");
    EXPECT_TRUE(Camera::main());
}

TEST_F(Browsers, TheOutlinerHidesLocksAndDeletesProps) {
    const Ref<QmObject> chair = addProp("chair"), cup = addProp("cup");
    // The leg hangs below the chair, so deleting the chair has to take the leg's row away as well.
    const Ref<QmOutlineSubObject> leg = SceneObject::create("leg", chair->transform())->add<QmOutlineSubObject>();
    const Ref<QmOutlinePanel2> outliner = QmOutlinePanel2::singleton();
    tap("content/_outline");
    EXPECT_EQ(rowOf(cup)->find<Image>("icon")->sprite(), outliner->nullIcon);
    EXPECT_EQ(rowOf(leg)->find<Image>("icon")->sprite(), outliner->defaultActorIcons[0]);

    // The states are applied one after another to the same selection-independent items: 2 hides
    // and locks, 1 shows them and leaves the lock, 7 ends visible and locked, 0 unlocks and leaves
    // them visible. The order matters, since 1 and 0 are checked on what the earlier states left.
    for (auto [state, visible, locked] :
         {std::tuple{2, false, true}, {1, true, true}, {7, true, true}, {0, true, false}}) {
        outliner->setObjectsState(state);
        EXPECT_EQ(std::pair(cup->ol_visible(), cup->ol_lock()), std::pair(visible, locked)) << state;
        // Comparing the sprite test with the flag covers both directions: the "on" icon must be
        // there when the flag is set and must not be there otherwise.
        EXPECT_EQ(rowOf(cup)->find<Image>("v")->sprite() == outliner->visibleOnIcon, visible) << state;
        EXPECT_EQ(rowOf(cup)->find<Image>("l")->sprite() == outliner->lockOnIcon, locked) << state;
    }

    user.click(at(rowOf(chair)));
    tap("outlinePanel2_1/view/drag");
    wait(0.5f);
    tap("buttons/_delete");
    // A reference turns false once its object is destroyed, so this checks the object itself and
    // the next line its row.
    EXPECT_FALSE(chair);
    EXPECT_FALSE(rowOf(chair) || rowOf(leg));
    EXPECT_TRUE(cup && rowOf(cup));

    // Deletion is asked for directly with the actor selected. The last actor must stay, so the
    // count is still 1 after the step.
    outliner->setSelectObject(root()->curActor());
    outliner->delete_();
    step();
    EXPECT_EQ(root()->actorCount(), 1);
}

}  // namespace
}  // namespace mavu
