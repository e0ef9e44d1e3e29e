/*
 * Selects scene items as a user does, by clicking where they appear on screen, and also through
 * root(), which holds the current choice. The fixture opens a scene with an actor, adds a block
 * beside it and clears the selection. Tests then compare that choice with the markers, gizmos and
 * limb handles on show, and follow it through undo, locking, hiding, scaling and clearing.
 */
#include "application/AppTest.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Highlighter.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmConfig.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/manipulators/QmPhysicsRaycaster.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/manipulators/QmRotationCtrl.h"
#include "scene/manipulators/QmScaleCtrl.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/objects/Block.h"
#include "scene/objects/QmOutlineSubObject.h"

namespace mavu {
namespace {

class Selection : public AppTest {
protected:
    Selection() {
        open();
        actor = root()->curActor();
        block = Block::create({1.2f, 1, 0});
        root()->set__selectObject(nullptr);
    }

    static Vector2 seen(Vector3 point) { return Camera::main()->worldToScreenPoint(point).xy(); }
    /// The mesh, well away from the marker.
    Vector2 onBlock() const { return seen(block->transform()->position() + Vector3(0, 0.3f, 0.5f)); }
    static Ref<Component> selected() { return root()->selectObject().as<Component>(); }
    // The names are joined, so two gizmos showing at once give "moveturn" and fail against any
    // single name.
    static std::string gizmos() {
        return concat(QmPositionCtrl::singleton()->active() ? "move" : "",
                      QmRotationCtrl::singleton()->active() ? "turn" : "",
                      QmScaleCtrl::singleton()->active() ? "scale" : "");
    }
    std::set<CtrlType> shownHandles() const {
        std::set<CtrlType> kinds;
        for (auto& handle : actor->subCtrls)
            if (handle->active()) kinds.insert(handle->ctrlType);
        return kinds;
    }

    Ref<QmActor> actor;
    Ref<Block> block;
};

TEST_F(Selection, ATapOnAMeshSelectsUnlessTheItemIsLockedHiddenOrSwitchedOff) {
    // For each entry true bars the block and false frees it, hence the negations. The loop lifts
    // one bar before the next is tried, so each is tested alone.
    const std::function<void(bool)> bars[]{[&](bool on) { block->setOl_lock(on); },
                                           [&](bool on) { block->setOl_visible(!on); },
                                           [&](bool on) { root()->setSelectEnable(!on); }};
    for (auto& bar : bars) {
        bar(true);
        user.click(onBlock());
        EXPECT_EQ(selected(), nullptr);
        bar(false);
        user.click(onBlock());
        EXPECT_EQ(selected(), block);
        // The marker and the highlight take turns: a selected item loses its marker and gains a
        // Highlighter, and deselecting reverses both.
        EXPECT_FALSE(block->selector()->active());
        EXPECT_NE(block->get<Highlighter>(), nullptr);
        root()->setSelectObject(nullptr);
        EXPECT_TRUE(block->selector()->active());
        EXPECT_EQ(block->get<Highlighter>(), nullptr);
    }
    user.click(seen(node("Spine")->position()));
    EXPECT_EQ(selected(), actor);
}

TEST_F(Selection, AClickThatDoesNotMoveSelectsWhateverItsDuration) {
    // Zero stands for a quick click, since hold() is given a real duration. The actor is clicked
    // in the same round, so the choice has to move on from an item already selected.
    for (const float seconds : {0.f, 0.02f, 0.5f, 2.f}) {
        root()->setSelectObject(nullptr);
        if (seconds == 0)
            user.quickClick(onBlock());
        else
            user.hold(onBlock(), seconds);
        step(2);
        EXPECT_EQ(selected(), block) << seconds << " s";
        user.quickClick(seen(node("Spine")->position()));
        step(2);
        EXPECT_EQ(selected(), actor) << seconds << " s";
        EXPECT_EQ(shownHandles(), std::set{CtrlType::SubPositionCtrl}) << seconds << " s";
    }
}

TEST_F(Selection, AHandleWinsOverAModelInFrontOfIt) {
    root()->setSelectObject(actor);
    root()->setCtrlType(CtrlType::SubPositionCtrl);
    wait(0.5f);
    const auto handle = node("IK LeftHand")->find<QmBaseHelper>("posHelper");
    // The block now covers the handle, so a choice by distance alone would take the block. The
    // click must leave the actor selected and pick the handle as its sub control.
    block->transform()->setPosition(handle->transform()->position() + Vector3::forward);
    user.click(seen(handle->transform()->position()));
    EXPECT_EQ(selected(), actor);
    EXPECT_EQ(root()->selectSubCtrl(), handle);
}

TEST_F(Selection, UndoGoesBackToTheItemBeforeButNeverToNothing) {
    const auto history = workspace().undoManager();
    history->clear();
    root()->setSelectObject(actor);
    root()->setSelectObject(block);
    root()->setSelectObject(nullptr);
    // The history holds actor, block, nothing. The first undo gives the block and the second the
    // actor; the third would lead to the empty start and is ignored. Redo then replays the three
    // choices in their order.
    for (const auto& expected : {Ref<Component>(block), {actor}, {actor}}) {
        history->undo();
        EXPECT_EQ(selected(), expected);
    }
    for (const auto& expected : {Ref<Component>(actor), {block}, {}}) {
        history->redo();
        EXPECT_EQ(selected(), expected);
    }

    // The history still refers to the destroyed block. Undoing onto it gives warnings, and the
    // next selection must work as usual.
    destroyNow(block->object());
    history->undo();
    root()->setSelectObject(actor);
    EXPECT_EQ(selected(), actor);
    EXPECT_GT(takeWarnings("试图使用已经被销毁的对象"), 0);
}

TEST_F(Selection, EachModeShowsItsOwnControlsAndALockedItemNone) {
    using enum CtrlType;
    actor->transform()->setPosition({0.5f, 0, 0});
    root()->setSelectObject(actor);
    struct Case {
        CtrlType mode;
        std::string gizmo;
        std::set<CtrlType> handles;
    };
    for (const auto& [mode, gizmo, handles] : {Case{SubRotationCtrl, "", {SubRotationCtrl}},
                                               {MainPositionCtrl, "move", {}},
                                               {SubPositionCtrl, "", {SubPositionCtrl}},
                                               {MainRotationCtrl, "turn", {}},
                                               {MainScaleCtrl, "scale", {}},
                                               {None, "", {}}}) {
        SCOPED_TRACE(enumName(mode));
        // The lock is tried first, so the controls that appear after it is lifted cannot be left
        // over from the locked pass. The actor is selected anew each time, after the lock has
        // changed.
        for (bool locked : {true, false}) {
            actor->setOl_lock(locked);
            root()->setSelectObject(actor);
            root()->setCtrlType(mode);
            EXPECT_EQ(gizmos(), locked ? "" : gizmo);
            EXPECT_EQ(shownHandles(), locked ? std::set<CtrlType>() : handles);
            // A locked actor does not count as the current one, even though it was just selected.
            EXPECT_EQ(root()->curActor() == null, locked);
        }
    }
    EXPECT_EQ(QmPositionCtrl::singletonT()->parent()->position(), Vector3(0.5f, 0, 0));
}

TEST_F(Selection, ItemsScaleUniformlyAndTheirMarkersKeepTheirSize) {
    // The three axes are averaged and the result is kept within 0.1 to 10: (1 + 2 + 30) / 3 = 11
    // becomes 10, and (1, 2, 3) gives 2. The marker is a child of the block, so its own scale has
    // to offset the block's for its world size to stay the same.
    for (const auto& [asked, got] : {std::pair{Vector3(0.05f, 0.05f, 0.05f), 0.1f}, {{1, 2, 30}, 10}, {{1, 2, 3}, 2}}) {
        block->setScale(asked);
        root()->updateAllHelpers();
        step();
        EXPECT_EQ(block->scale(), Vector3::one * got);
        EXPECT_NEAR(block->selector()->transform()->worldScale().x, 0.1443f, 1e-4f);
    }
}

TEST_F(Selection, AMarkerGrowsInToItsSize) {
    const Ref<QmSelector> marker = block->selector();
    marker->transform()->setLocalScale(Vector3::zero);
    // Growth is caught halfway after two steps, above zero and below full size. Once the routine
    // has ended, the marker must have reached getSize() and not stopped just short of it.
    const Routine grow = marker->startRoutine(marker->showE());
    step(2);
    const float early = marker->transform()->localScale().x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, marker->getSize().x);
    wait(0.5f);
    EXPECT_FALSE(grow.running());
    EXPECT_CLOSE(marker->transform()->localScale(), marker->getSize(), 1e-6f);
}

TEST_F(Selection, TheSceneCasterRanksByItsCamerasDepthAndWithoutOneLast) {
    const Ref<QmPhysicsRaycaster> caster = SceneObject::create()->add<QmPhysicsRaycaster>();
    EXPECT_EQ(caster->depth(), int(Camera::main()->depth()));
    const Ref<Camera> main = Camera::main();
    // Without the tag there is no main camera, and the caster falls back to a fixed depth that
    // ranks it last.
    main->setTag("");
    EXPECT_EQ(caster->depth(), 16777215);
    main->setTag("MainCamera");
    // A camera on the caster's own object is preferred to the main one, and the fraction of its
    // depth is cut off: 2.7 counts as 2.
    caster->add<Camera>()->setDepth(2.7f);
    EXPECT_EQ(caster->depth(), 2);
    caster->object()->destroy();
}

TEST_F(Selection, TheItemsToPickAreTheShownUnlockedPropsAndTheSubObjectsIncludeHiddenOnes) {
    const Ref<Block> other = Block::create({-1.2f, 1, 0});
    // The actor is visible and unlocked too but is not in the list, which holds props in the order
    // they were created.
    EXPECT_EQ(root()->getVisibleUnlockObjects(), (std::vector<Ref<QmBaseObject>>{block, other}));
    block->setOl_lock(true);
    EXPECT_EQ(root()->getVisibleUnlockObjects(), (std::vector<Ref<QmBaseObject>>{other}));
    other->setOl_visible(false);
    EXPECT_TRUE(root()->getVisibleUnlockObjects().empty());

    // The mannequin's helper lines start hidden and still count.
    const std::vector<Ref<QmOutlineSubObject>> parts = root()->outlineSubObject();
    EXPECT_EQ(parts, actor->getAllInChildren<QmOutlineSubObject>(Inactive::Include));
    EXPECT_TRUE(std::ranges::any_of(parts, [](auto& part) { return !part->activeSelf(); }));
}

TEST_F(Selection, ClearingObjectsSparesThoseOfAScenePackage) {
    root()->setSelectObject(block);
    // Changed here so that clearing has something to undo: afterwards the x lines are on and the y
    // lines off.
    root()->showLines(false, true, true);
    root()->clearObjects();
    step();
    EXPECT_TRUE(block.destroyed());
    EXPECT_EQ(selected(), nullptr);
    EXPECT_TRUE(root()->xlines()->activeSelf() && !root()->ylines()->activeSelf());

    open("scene_001");
    // In a scene that came from a package, clearing leaves the block alone. It goes when another
    // scene is opened, which also sets angleLock back to true.
    block = Block::create({});
    root()->clearObjects();
    step();
    EXPECT_NE(block, nullptr);

    root()->angleLock = false;
    open();
    EXPECT_TRUE(block.destroyed());
    EXPECT_TRUE(root()->angleLock);
}

TEST_F(Selection, GentlemanModeHidesWhatIsMarkedForIt) {
    for (bool mode : {false, true}) {
        QmConfig::singleton()->gentlemanMode = mode;
        // The mode is looked at when the component is added, so it must be set before the object
        // is made.
        EXPECT_EQ(SceneObject::create()->add<QmHideModel>()->active(), !mode);
    }
}

}  // namespace
}  // namespace mavu
