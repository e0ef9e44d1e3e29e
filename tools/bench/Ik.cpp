/*
 * Times the loading of the mannequin and the solving of its full-body IK, and reports how far the
 * solver misses. Goals are made beforehand by bending the real skeleton and reading where its
 * bones went, so the timed part touches no scene objects: solveBiped gets only the rest pose and
 * the goals.
 */
#include "engine/Engine.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/packages/Package.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {
namespace {

constexpr int poseCount = 1000;

Quaternion randomTurn(float degrees) {
    const auto angle = [&] { return Random::range(-degrees, degrees); };
    return Quaternion::euler({angle(), angle(), angle()});
}

/// Bends every joint of the figure at random, and gives the goals that lie on its bones then.
BipedGoals randomGoals(FullBodyBipedIK& ik, const BipedPose& rest) {
    const BipedReferences& bones = ik.references;
    // Puts the pelvis up to 0.5 from its rest position, in a random direction.
    bones.pelvis->setPosition(rest.pelvis.position + randomTurn(180) * Vector3::up * Random::range(0.f, 0.5f));
    bones.pelvis->rotateLocal(randomTurn(45));
    for (const auto& bone : bones.spine) bone->rotateLocal(randomTurn(15));
    for (int i = 0; i < limbCount; ++i) {
        const auto [upper, lower, end] = bones.limb(LimbChain(i));
        upper->rotateLocal(randomTurn(isArm(i) ? 90 : 60));
        // The lower bone bends only about its hinge, 0 to 135 degrees one way. The axis is carried
        // into world space by the upper bone's rotation, so the upper bone must be turned first.
        lower->rotateWorld(
            Quaternion::angleAxis(Random::range(0.f, 135.f), upper->rotation() * rest.limbs[i].hinge.axis));
        end->rotateLocal(randomTurn(30));
    }

    // Read after all the bending, so that one real pose of this skeleton meets all the goals at
    // once.
    const BipedPose pose = ik.readPose();
    BipedGoals goals;
    goals.effectors[int(Effector::Body)] = {pose.spine[0], 1, 1};
    for (int i = 0; i < limbCount; ++i) {
        goals.effectors[rootEffector(i)] = {pose.limbs[i].upper, 1, 1};
        goals.effectors[endEffector(i)] = {pose.limbs[i].end, 1, 1};
        goals.bends[i] = {bendGoalOf(pose.limbs[i]), 1};
    }
    return goals;
}

Ref<SceneObject> loadMannequin() {
    return Package::loadFromFile(Resources::locate("packages/ch_001.mavu").value())->loadAll().at(0).as<SceneObject>();
}

}  // namespace

void measureIk(Arguments) {
    World world;
    Engine::equipOffscreen(64, 64);
    // A fixed seed gives the same poses on every run, so that figures can be compared.
    Random::seed(1);
    Log::printFrom(Log::Level::Error);

    Ref<SceneObject> mannequin;
    report("ik.load_ms", 1e3 * medianSeconds(5, [&] { mannequin = loadMannequin(); }));
    const Ref<FullBodyBipedIK> ik = mannequin->find<FullBodyBipedIK>("model");
    // Must be read before randomGoals moves any bone, as every goal and every solution starts from
    // it.
    const BipedPose rest = ik->readPose();
    std::vector<std::pair<Ref<Transform>, Quaternion>> restRotations;
    for (const auto& bone : ik->references.pelvis->getAllInChildren<Transform>())
        restRotations.emplace_back(bone, bone->localRotation());

    std::vector<BipedGoals> cases;
    for (int i = 0; i < poseCount; ++i) {
        // The random turns are added to the current rotations, so without this the bends would
        // pile up from case to case. The pelvis position needs no reset, since it is set from the
        // rest pose.
        for (const auto& [bone, rotation] : restRotations) bone->setLocalRotation(rotation);
        cases.push_back(randomGoals(*ik, rest));
    }

    float worst = 0;
    const double time = medianSeconds(9, [&] {
        for (const BipedGoals& goals : cases) {
            const BipedPose solved = solveBiped(rest, goals);
            // Only the positions of the limb ends count towards the error, not their rotations or
            // the other effectors.
            for (int i = 0; i < limbCount; ++i)
                worst = std::max(
                    worst, distance(solved.limbs[i].end.position, goals.effectors[endEffector(i)].target.position));
        }
    });
    // One run solves all 1000 poses, so a median of 0.05 s means 50 microseconds a pose.
    report("ik.solve_us", 1e6 * time / poseCount);
    report("ik.error_mm", 1e3 * worst);
}

}  // namespace mavu::bench
