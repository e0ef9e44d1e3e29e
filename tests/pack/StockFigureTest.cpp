/*
 * Checks the full-body solver on two packaged figures. One helper turns the pose as it stands into
 * solver input: a detached target on each effector bone and a bend goal for each limb, so that
 * solving straight afterwards should change nothing. The tests replay animator frames through that
 * round trip, compare the stored hinges and goal objects with measured ones, and drag a hand along
 * a path while watching bone lengths, feet and elbow. Order matters throughout: the animator poses
 * the bones before targets are taken from them, and the solver runs last.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/Resources.h"
#include "engine/packages/Package.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

using StockFigure = EngineTest;

void putTargetsOnBones(FullBodyBipedIK& ik) {
    for (int i = 0; i < effectorCount; ++i) {
        // The target is created under the bone to take on its pose, then detached. Left as a
        // child, it would move along with the bone that the solver is trying to bring to it.
        const Ref<Transform> target = SceneObject::create("target", ik.bone(Effector(i)))->transform();
        target->setParent(nullptr);
        ik.effector(Effector(i)) = {target, 1, 1};
    }
    // The pose is read once, so the goals of all limbs come from the same bones.
    const BipedPose pose = ik.readPose();
    for (int i = 0; i < limbCount; ++i) {
        ik.bendConstraint(LimbChain(i)) = {SceneObject::create("goal")->transform(), 1};
        ik.bendConstraint(LimbChain(i)).bendGoal->setPosition(bendGoalOf(pose.limbs[i]));
    }
}

TEST_F(StockFigure, TheSolverReturnsEveryPoseAndFrameThatItsTargetsWereTakenFrom) {
    for (const std::string name : {"ch_001", "ch_002"}) {
        const Ref<Package> package = Package::loadFromFile(Resources::locate("packages/" + name + ".mavu").value());
        const Ref<SceneObject> actor = package->loadAll().at(0).as<SceneObject>()->clone();
        const Ref<Animator> animator = actor->find<Animator>("model");
        const Ref<FullBodyBipedIK> ik = actor->find<FullBodyBipedIK>("model");
        // The figure must face +z with its left side on -x. The hand path in the sweep test counts
        // on this when it uses +x as outwards for the right arm.
        EXPECT_LT(ik->references.leftHand->position().x, 0);
        EXPECT_GT(ik->references.leftFoot->find("LeftToes")->position().z, ik->references.leftFoot->position().z);

        const auto nodes = ik->references.pelvis->getAllInChildren<Transform>();
        for (const AnimatorState& state : animator->layers[0].states) {
            // The conditional is the whole step. A clip with length is sampled at 0, 0.07 and so
            // on up to 0.98, which makes 15 frames; a clip of length 0 steps by 1 and is sampled
            // once.
            for (float time = 0; time<1; time += state.clip->length()> 0 ? 0.07f : 1) {
                animator->crossFade(state.name, 0, 0, time);
                animator->evaluate();
                std::vector<Joint> before;
                for (const auto& node : nodes) before.push_back({node->position(), node->rotation()});

                // Targets are made afresh for each frame. Those of the frame before would pull the
                // bones back to the old pose.
                putTargetsOnBones(*ik);
                ik->solve();
                for (size_t i = 0; i < nodes.size(); ++i) {
                    // An assertion ends the test at the first bone that strays, so later frames
                    // and the second figure are then not checked.
                    ASSERT_LT(distance(nodes[i]->position(), before[i].position), 0.001f)
                        << state.name << " " << nodes[i]->name();
                    ASSERT_LT(angle(nodes[i]->rotation(), before[i].rotation), 0.5f)
                        << state.name << " " << nodes[i]->name();
                }
            }
        }
    }
}

TEST_F(StockFigure, ItsElbowsAndKneesFoldAsItsRestPoseBendsThem) {
    for (const std::string name : {"ch_001", "ch_002"}) {
        const Ref<Package> package = Package::loadFromFile(Resources::locate("packages/" + name + ".mavu").value());
        const Ref<SceneObject> actor = package->loadAll().at(0).as<SceneObject>()->clone();
        const Ref<FullBodyBipedIK> ik = actor->find<FullBodyBipedIK>("model");
        EXPECT_EQ(ik->bendDirections.size(), size_t(limbCount));
        // No animator has run on this clone, so the limbs are read as the package holds them.
        BipedPose pose = ik->readPose();
        for (int i = 0; i < limbCount; ++i) {
            LimbPose& limb = pose.limbs[i];
            const LimbHinge rest = measureHinge(limb, i, ik->references.root->forward());
            EXPECT_CLOSE(limb.hinge.axis, rest.axis, 1e-4f) << name << " " << i;
            EXPECT_CLOSE(limb.hinge.pole, rest.pole, 1e-4f) << name << " " << i;
            // The measured hinge replaces the one that was read, so the goal below is compared
            // with the measurement. This changes just the local pose.
            limb.hinge = rest;
            // The names must stay in the order of the limb indices, as `i` picks both.
            const char* goals[] = {"IK LeftElbow", "IK RightElbow", "IK LeftKnee", "IK RightKnee"};
            EXPECT_CLOSE(actor->find(std::string("model/ik/") + goals[i])->position(), bendGoalOf(limb), 1e-4f)
                << name << " " << i;
        }
    }
}

TEST_F(StockFigure, AHandSweptThroughAndBeyondItsReachNeverPopsFlipsStretchesOrSlides) {
    const Ref<Package> package = Package::loadFromFile(Resources::locate("packages/ch_001.mavu").value());
    const Ref<SceneObject> actor = package->loadAll().at(0).as<SceneObject>()->clone();
    const Ref<Animator> animator = actor->find<Animator>("model");
    const Ref<FullBodyBipedIK> ik = actor->find<FullBodyBipedIK>("model");
    animator->crossFade("p_default");
    animator->evaluate();
    putTargetsOnBones(*ik);

    const auto arm = ik->chain(LimbChain::RightArm);
    // The pelvis is taken out because its distance to its parent may change, which would count as
    // stretch.
    auto bones = ik->references.pelvis->getAllInChildren<Transform>();
    std::erase(bones, ik->references.pelvis);  // It moves as it likes.
    const auto lengths = [&] {
        std::vector<float> each;
        for (const auto& bone : bones) each.push_back(distance(bone->position(), bone->parent()->position()));
        return each;
    };
    // Lengths, feet and shoulder are recorded before the first solve. Slow drift therefore adds up
    // against them instead of hiding in small steps.
    const std::vector rest = lengths();
    const Vector3 feet[] = {ik->references.leftFoot->position(), ik->references.rightFoot->position()};
    const Vector3 shoulder = arm[0]->position();
    const Ref<Transform> hand = ik->effector(Effector::RightHand).target;
    const Ref<Transform> elbowGoal = ik->bendConstraint(LimbChain::RightArm).bendGoal;

    // Forwards, far out to the side, overhead, down behind the back, across the chest and out of reach again.
    const Vector3 path[] = {shoulder + Vector3(0.05f, -0.3f, 0.35f), shoulder + Vector3(1.6f, 0, 0.2f),
                            shoulder + Vector3(0.1f, 1.2f, 0),       shoulder + Vector3(0.15f, -0.4f, -0.35f),
                            shoulder + Vector3(-0.45f, -0.1f, 0.3f), shoulder + Vector3(-1.5f, 0.2f, 1)};
    // Unlike `rest` and `feet`, this is renewed in each step, since a jump is measured between
    // neighbouring steps.
    std::vector<Vector3> last;
    for (const auto& bone : bones) last.push_back(bone->position());
    float worstJump = 0, worstStretch = 0, worstSlide = 0;
    std::string stretched;
    for (Vector3 corner : path) {
        while (distance(hand->position(), corner) > 1e-4f) {
            // Steps of 2 mm make a sudden move of a bone stand out. The leg from the first corner
            // to the second is about 1.59 m, so it takes some 793 solves.
            hand->setPosition(moveTowards(hand->position(), corner, 0.002f));
            // The animator sets the pose again, so each solve starts from the animation and not
            // from its own last result.
            animator->evaluate();
            ik->solve();

            const std::vector now = lengths();
            for (size_t i = 0; i < bones.size(); ++i) {
                // The name has to be taken before the maximum is raised, or the comparison could
                // not succeed.
                if (std::abs(now[i] - rest[i]) > worstStretch) stretched = bones[i]->name();
                worstStretch = std::max(worstStretch, std::abs(now[i] - rest[i]));
                worstJump = std::max(worstJump, distance(bones[i]->position(), last[i]));
                last[i] = bones[i]->position();
            }
            worstSlide = std::max({worstSlide, distance(ik->references.leftFoot->position(), feet[0]),
                                   distance(ik->references.rightFoot->position(), feet[1])});
            // Once it bends, the elbow stands out from the line from shoulder to wrist on the side of its goal.
            const Vector3 from = arm[0]->position(), to = arm[2]->position();
            const Vector3 along = (to - from).normalized();
            // Taking away the part along the line leaves the elbow's sideways offset. With the
            // shoulder at the origin, the wrist at (0.5, 0, 0) and the elbow at (0.25, -0.1, 0),
            // `off` is (0, -0.1, 0).
            const Vector3 off = arm[1]->position() - from - along * dot(arm[1]->position() - from, along);
            Vector3 goal = elbowGoal->position() - from;
            goal -= along * dot(goal, along);
            // Below 5 cm the arm is nearly straight or the goal nearly on the line, and the
            // direction says little. Otherwise the two must lie less than 90 degrees apart.
            if (off.length() > 0.05f && goal.length() > 0.05f)
                ASSERT_GT(dot(off.normalized(), goal.normalized()), 0)
                    << "the elbow flipped near " << hand->position() << " " << off << " " << goal;
        }
    }
    // The worst values are judged after the whole path, so one run reports all three.
    EXPECT_LT(worstStretch, 1e-4f) << "metres, " << stretched;
    EXPECT_LT(worstSlide, 5e-4f) << "metres";
    EXPECT_LT(worstJump, 0.03f) << "metres in a step of 2 mm";
}

}  // namespace
}  // namespace mavu
