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
        const Ref<Transform> target = SceneObject::create("target", ik.bone(Effector(i)))->transform();
        target->setParent(nullptr);
        ik.effector(Effector(i)) = {target, 1, 1};
    }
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
        EXPECT_LT(ik->references.leftHand->position().x, 0);
        EXPECT_GT(ik->references.leftFoot->find("LeftToes")->position().z, ik->references.leftFoot->position().z);

        const auto nodes = ik->references.pelvis->getAllInChildren<Transform>();
        for (const AnimatorState& state : animator->layers[0].states) {
            for (float time = 0; time<1; time += state.clip->length()> 0 ? 0.07f : 1) {
                animator->crossFade(state.name, 0, 0, time);
                animator->evaluate();
                std::vector<Joint> before;
                for (const auto& node : nodes) before.push_back({node->position(), node->rotation()});

                putTargetsOnBones(*ik);
                ik->solve();
                for (size_t i = 0; i < nodes.size(); ++i) {
                    ASSERT_LT(distance(nodes[i]->position(), before[i].position), 0.001f)
                        << state.name << " " << nodes[i]->name();
                    ASSERT_LT(angle(nodes[i]->rotation(), before[i].rotation), 0.5f)
                        << state.name << " " << nodes[i]->name();
                }
            }
        }
    }
}

}  // namespace
}  // namespace mavu
