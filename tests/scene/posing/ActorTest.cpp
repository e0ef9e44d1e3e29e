/*
 * Drives one figure through its catalogue rows, hands, animations, saved records and attached
 * parts, and judges the result by the skeleton and the nodes. A test plays something through the
 * actor, lets frames run with step or wait, then compares positions. Two regimes alternate: in
 * animation mode the animator's pose shows, and outside it the IK solver and the late rotations
 * hold the figure. The handles must therefore take over the animator's pose before the solver
 * comes back. Since open swaps the actor, nodes and list rows have to be fetched again after it.
 */
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Wobblet.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "scene/actor/QmActorArchive.h"
#include "scene/actor/QmActorItem.h"
#include "scene/actor/QmAimIKTarget.h"
#include "scene/actor/QmHandIcon.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/actor/WobbletEx.h"
#include "scene/bridge/QmConfig.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/posing/PosingTest.h"

namespace mavu {
namespace {

using Hand = QmActor::HandEmun;

class Actor : public PosingTest {
protected:
    /// As the pose and animation panels do, so that the animator's own pose shows.
    void setAnimationMode(bool on) {
        root->setFullBodyBipedIKs_Enable(!on);
        root->setTransformLaters_Enable(!on);
    }
    // The state has to be in the list, because the search result is dereferenced directly. The
    // reference points into the current actor's list and ends with that actor.
    const QmActor::AnimationInfo& animation(std::string_view state) {
        return *std::ranges::find(actor->animationInfos, state, &QmActor::AnimationInfo::animation);
    }
    std::vector<std::string> records() {
        std::vector<std::string> lines;
        for (const auto& record : actor->getAllInChildren<IArchive>(Inactive::Include))
            lines.push_back(record->saveJson());
        return lines;
    }
};

TEST_F(Actor, EachRunOfOneTypeGetsATitleRow) {
    // Four rows of the types "", x, x and y must become six: a title goes before the first x and
    // before y, none before the untyped row. A2 arrives with its title flag already set, which has
    // to be reported once and cleared, as it prints without a star.
    actor->poseInfos = {{{"loose", ""}}, {{"A1", "x"}}, {{"A2", "x", "", true}}, {{"B1", "y"}}};
    actor->handInfos.clear();
    actor->animationInfos.clear();
    actor->materialInfos.clear();
    actor->addTitle();
    std::string rows;
    for (const auto& row : actor->poseInfos) rows += row.Name + (row.title ? "* " : " ");
    EXPECT_EQ(rows, "loose ____title:x* A1 A2 ____title:y* B1 ");
    EXPECT_EQ(takeErrors("info.title == true  info.Name=A2"), 1);
}

TEST_F(Actor, NoPoseJumpsWhenTheSolverTakesOverFromIt) {
    for (const char* model : {"ch_001", "ch_002"}) {
        open(model);
        user.drag(seen(ik("Thigh")), {60, -40});
        for (const QmActor::PoseInfo& pose : actor->poseInfos) {
            if (pose.title) continue;
            setAnimationMode(true);
            // The handle still stands where it was before this pose. Capture comes some frames
            // after playPose: five frames in, the handle is untouched, and after six more it must
            // have taken over what the animator shows.
            const Vector3 target = ik("LeftHand")->position();
            actor->playPose(pose, true, false);
            step(5);
            EXPECT_EQ(ik("LeftHand")->position(), target) << "not captured yet";
            step(6);
            const auto shown = skeleton();
            setAnimationMode(false);
            step(2);
            EXPECT_LT(largestMoveSince(shown), 1e-3f) << pose.pose;
            EXPECT_LT(distance(ik("Thigh")->position(), node("Hips")->position()), 0.15f) << pose.pose;
            EXPECT_EQ(node("sword")->activeSelf(), pose.weapon == "sword");
        }
    }
}

TEST_F(Actor, AHandPoseMovesOneHandsFingersAndOutlastsHiding) {
    const Vector3 left = node("LeftIndex4")->position(), right = node("RightIndex4")->position();
    actor->playHand(actor->handInfos.back(), Hand::Left, true);
    wait(0.2f);
    const Vector3 posed = node("LeftIndex4")->position();
    EXPECT_GT(distance(posed, left), 0.005f);
    EXPECT_EQ(node("RightIndex4")->position(), right);
    EXPECT_FALSE(node("LeftIndex2")->get<QmTransformLater>()->enabled());

    actor->setOl_visible(false);
    actor->setOl_visible(true);
    // The late rotations take over the fingers before the default pose is played. The exact
    // comparison below then shows that neither the hiding nor the new body pose reached them.
    actor->setHand_transformLaters_Enable(true, Hand::Left);
    actor->playDefaultPose();
    step();
    EXPECT_EQ(node("LeftIndex4")->position(), posed) << "the late rotations hold it";

    actor->setHandIcon(true, Hand::Left);
    for (bool locked : {true, false}) {
        actor->setOl_lock(locked);
        EXPECT_EQ(node("LeftHand", "handIcon")->active(), !locked);
    }
}

TEST_F(Actor, AnAnimationPlaysStepsAndIsCapturedWhereItStops) {
    setAnimationMode(true);
    actor->setAnimation(animation("a_dance"), 0.5f);
    const Ref<AudioSource> music = actor->find<AudioSource>("model");
    actor->playAnimation(false);
    actor->playAnimation(true);
    EXPECT_EQ(takeErrors("isPlayAnimation == true"), 1);
    wait(0.3f);
    EXPECT_TRUE(music->isPlaying());
    actor->stopAnimation();
    EXPECT_FALSE(music->isPlaying());
    // No frame runs between the stop and this check, so stopAnimation itself has to put the handle
    // onto the foot.
    EXPECT_EQ(ik("LeftFoot")->position(), node("LeftFoot")->position());

    const float stopped = actor->curNormalizedTime;
    EXPECT_GT(stopped, 0.5f);
    actor->backFrame();
    wait(0.2f);
    // Playback covered stopped - 0.5 in 0.3 s, so dividing by 0.3 gives the rate per second and by
    // 24 the length of one frame. A stop at 0.56 means 0.2 per second and a step back of about
    // 0.0083. As that is within the tolerance of 0.01, the next line also asks that the time
    // really went back.
    EXPECT_NEAR(stopped - actor->curNormalizedTime, (stopped - 0.5f) / 0.3f / 24, 0.01f);
    EXPECT_LT(actor->curNormalizedTime, stopped);

    actor->setAnimation(animation("a_walk"), 0);
    step();
    EXPECT_TRUE(music.destroyed());
}

TEST_F(Actor, ItsRecordsBringBackAPoseOrAFrameWithEverythingDoneToIt) {
    // The lambdas read actor when they are called, so the second one works on the figure that the
    // first pass opened.
    const std::function<void()> starts[] = {[&] { actor->playPose(actor->poseInfos[3], false, false); },
                                            [&] { actor->setAnimation(animation("a_dance"), 0.3f); }};
    for (const auto& start : starts) {
        setAnimationMode(true);
        start();
        step();
        actor->pose2Ik();
        setAnimationMode(false);
        ik("RightHand")->setPosition({0.5f, 1.5f, 0.3f});
        node("Head")->get<QmTransformLater>()->lateRotation = Quaternion::euler(10, 40, 0);
        node("Hair_ponytail")->get<QmActorItem>()->handler(true);
        node("BodyLines")->get<QmOutlineSubObject>()->setOl_visible(true);
        actor->transform()->setEulerAngles({0, 25, 0});
        step();
        const auto saved = records();
        const auto shown = skeleton();

        open("ch_001");
        // Records are matched to nodes by their order alone: a new figure of the same model yields
        // its archives in the order in which they were saved. With more archives than lines, at()
        // throws.
        for (size_t i = 0; const auto& record : actor->getAllInChildren<IArchive>(Inactive::Include))
            record->loadJson(saved.at(i++));
        step();
        EXPECT_LT(largestMoveSince(shown), 1e-4f);
        EXPECT_TRUE(node("Hair_ponytail")->active() && !node("Hair_short")->active() && node("BodyLines")->active());
        // curPose tells the two runs apart. After a pose the records must come out identical;
        // after an animation frame the music must also stay silent.
        if (!actor->curPose.empty())
            EXPECT_EQ(records(), saved);
        else
            EXPECT_FALSE(actor->find<AudioSource>("model")->isPlaying());
    }
}

TEST_F(Actor, ItsRecordKeepsItsFormAndFindsHalfOfAPairsPose) {
    open("duo_001");
    const auto pair = std::ranges::find_if(
        actor->poseInfos, [](auto& row) { return !row.title && row.pose.find(':') != std::string::npos; });
    const std::string second = pair->pose.substr(pair->pose.find(':') + 1);
    // The keys stand in the order in which saveJson writes them, because the last check compares
    // text and not parsed values. The list at the end is left open: the loaded text closes it
    // after one false, while the saved text goes on with a comma and further entries.
    const std::string record =
        R"({"localPosition":{"x":1,"y":0,"z":0},"localRotation":{"x":0,"y":0,"z":0,"w":1},"localScale":{"x":1,"y":1,"z":1},)"
        R"("size":0,"materialInfoName":"颜色材质","pose":")" +
        second +
        R"(","lHand":"","rHand":"","animation":"",)"
        R"("normalizedTime":0,"materialColors":[],"subObjectVisible":[)";
    actor->get<IArchive>()->loadJson(record + "false]}");
    EXPECT_EQ(actor->find<Animator>("model")->currentState(), second);
    EXPECT_THAT(actor->get<IArchive>()->saveJson(), testing::StartsWith(record + "false,"));
}

TEST_F(Actor, ItsFirstTwoLooksTradePlacesAndAPoseIsFoundByItsName) {
    ASSERT_GE(actor->materialInfos.size(), 2u);
    const std::string first = actor->materialInfos[0].name, second = actor->materialInfos[1].name;
    actor->swopMat_01();
    EXPECT_EQ(actor->materialInfos[0].name, second);
    EXPECT_EQ(actor->materialInfos[1].name, first);

    const auto& last = actor->poseInfos.back();
    EXPECT_EQ(actor->getPoseInfo(last.Name), &last);
    EXPECT_EQ(actor->getPoseInfo("no such pose"), nullptr);
}

TEST_F(Actor, AnOutlinedItemTakesItsWholeBranchToTheOutlineLayerAndBack) {
    const Ref<QmActorItem> item = node("Hair_short")->get<QmActorItem>();
    const Ref<SceneObject> leaf = SceneObject::create("leaf", item->transform());
    for (auto [outlined, layer] : {std::pair(true, Layer::Outline), {false, Layer::Default}}) {
        item->setOutline(outlined);
        EXPECT_EQ(item->layer(), layer);
        EXPECT_EQ(leaf->layer(), layer);
    }
}

TEST_F(Actor, APropOnAFootTakesThePlaceOfItsMeshes) {
    const Ref<SceneObject> shoe = SceneObject::create("shoe", node("LeftFoot"));
    SceneObject::create("model", shoe->transform());
    shoe->add<QmObject>();
    for (bool worn : {true, false}) {
        shoe->setActive(worn);
        actor->send("onBindSwich");
        step(2);
        // Worn, the shoe must hide both left meshes; taken off, at least one of them has to show
        // again.
        EXPECT_EQ(node("LFoot_geo")->active() || node("LToes_geo")->active(), !worn);
        EXPECT_TRUE(node("RFoot_geo")->active());
    }
}

TEST_F(Actor, AnAimTargetTurnsItsBoneTowardsIt) {
    const Ref<Transform> head = node("Head"), target = SceneObject::create("aim", node("ik"))->transform();
    head->get<QmTransformLater>()->setEnabled(false);
    node("Neck")->get<QmTransformLater>()->setEnabled(false);
    node("model")->add<AimIK>([&](AimIK& aim) {
        aim.aimed = head;
        aim.bones = {node("Neck"), head};
    });
    target->setPosition({2, 2, 2});
    target->add<QmAimIKTarget>()->pin = actor->_camera;
    step(2);
    EXPECT_LT(angle(head->forward(), target->position() - head->position()), 0.5f);
}

TEST_F(Actor, ThePonytailCanBeFlickedAndPulledOnlyInGentlemanMode) {
    EXPECT_FALSE(node("Ponytail2")->get<Collider>()->enabled());
    // Set before open, so that the new figure comes up with the mode on. The one checked above was
    // opened without it.
    QmConfig::singleton()->gentlemanMode = true;
    open("ch_002");
    actor->transform()->setEulerAngles({0, 180, 0});
    setMode(CtrlType::None);
    const Ref<Wobblet> tail = node("Ponytail2")->get<Wobblet>();
    EXPECT_CLOSE(tail->gravity, Vector3(0, -0.0002f, 0), 1e-7f);

    const Vector2 grip = seen(tail->get<Collider>()->bounds().center);
    user.click(grip);
    EXPECT_LT(tail->force.z, -0.008f);
    wait(2);
    EXPECT_EQ(tail->force, Vector3::zero);

    const float x = node("Ponytail5")->position().x;
    user.press(grip);
    // Eight moves of 12 pixels carry the grip 96 pixels to the right, which is towards -x from
    // this camera. The far link is measured instead of the gripped one, so the pull has to travel
    // along the chain.
    for (int i = 1; i <= 8; ++i) user.moveMouse(grip + Vector2(12.f * i, 0));
    EXPECT_LT(node("Ponytail5")->position().x, x - 0.1f);
    user.release();
    EXPECT_EQ(tail->force, Vector3::zero);
}

}  // namespace
}  // namespace mavu
