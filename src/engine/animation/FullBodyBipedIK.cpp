/*
 * Moves a character's bones so that hands, feet and body meet their targets. Each solve copies the
 * bones into a plain pose in world space, lets the shoulders turn, hands pose and goals to
 * `solveBiped`, and writes the result back onto the same bones. Enabled solvers sit in one shared
 * roster, which `solveAll` walks; `solve` can also be called directly. The limb hinges are the one
 * thing that stays from call to call, so the first read of the pose decides how elbows and knees
 * fold.
 */
#include "engine/animation/FullBodyBipedIK.h"

#include "engine/core/World.h"

namespace mavu {
namespace {

Global<Roster<FullBodyBipedIK>> solvers;

Joint jointOf(const Transform& bone) { return {bone.position(), bone.rotation()}; }

// Fills the three joints only. `shrug` relies on this: it reads an arm again and must keep the
// hinge and anchor from the first reading.
void readLimb(LimbPose& limb, const std::array<Ref<Transform>, 3>& bones) {
    limb.upper = jointOf(*bones[0]);
    limb.lower = jointOf(*bones[1]);
    limb.end = jointOf(*bones[2]);
}

}  // namespace

std::array<Ref<Transform>, 3> BipedReferences::limb(LimbChain chain) const {
    switch (chain) {
        case LimbChain::LeftArm: return {leftUpperArm, leftForearm, leftHand};
        case LimbChain::RightArm: return {rightUpperArm, rightForearm, rightHand};
        case LimbChain::LeftLeg: return {leftThigh, leftCalf, leftFoot};
        case LimbChain::RightLeg: return {rightThigh, rightCalf, rightFoot};
    }
    // A value outside the enum gives three null references, which is what makes `bone` return null
    // for an unknown kind.
    return {};
}

bool BipedReferences::complete() const {
    const auto allLive = [](const auto& bones) {
        return std::ranges::all_of(bones, [](auto& bone) { return bool(bone); });
    };
    for (int i = 0; i < limbCount; ++i)
        if (!allLive(limb(LimbChain(i)))) return false;
    // Head and eyes are not required. The upper limit matches the size of the pose's spine array,
    // and `writePose` needs every bone checked here to exist.
    return root && pelvis && !spine.empty() && spine.size() <= maxSpineBones && allLive(spine);
}

Ref<Transform> FullBodyBipedIK::bone(Effector kind) const {
    const int index = int(kind);
    if (kind == Effector::Body) return references.spine.empty() ? nullptr : references.spine[0];
    // Effectors 1 to 4 hold the upper bones and 5 to 8 the ends. `LeftThigh` is 3, so 3 - 1 picks
    // the left leg and its first bone; `RightFoot` is 8, so 8 - 5 picks the right leg and its
    // last.
    if (index < endEffector(0)) return chain(LimbChain(index - rootEffector(0)))[0];
    return chain(LimbChain(index - endEffector(0)))[2];
}

BipedPose FullBodyBipedIK::readPose() {
    BipedPose pose;
    pose.pelvis = jointOf(*references.pelvis);
    pose.spineCount = std::min(int(references.spine.size()), maxSpineBones);
    for (int i = 0; i < pose.spineCount; ++i) pose.spine[i] = jointOf(*references.spine[i]);

    // Hinges are taken once and then reused, because a limb bent by animation no longer shows its
    // rest fold. They are stored in the upper bone's frame and so stay valid as the bone turns.
    const bool measuring = !hinges;
    if (measuring) hinges.emplace();
    for (int i = 0; i < limbCount; ++i) {
        LimbPose& limb = pose.limbs[i];
        readLimb(limb, chain(LimbChain(i)));
        if (measuring)
            (*hinges)[i] = bendDirections.size() == limbCount
                               ? hingeToward(limb, references.root->rotation() * bendDirections[i])
                               : measureHinge(limb, i, references.root->forward());
        limb.hinge = (*hinges)[i];
        // Must be set before `shrug` runs, so that it marks the shoulder as the trunk alone would
        // place it.
        limb.anchor = limb.upper.position;
    }
    return pose;
}

void FullBodyBipedIK::shrug(BipedPose& pose) {
    for (LimbChain arm : {LimbChain::LeftArm, LimbChain::RightArm}) {
        const auto bones = chain(arm);
        const Ref<Transform> shoulder = bones[0]->parent();
        const Ref<ILateRotation> late = shoulder ? shoulder->get<ILateRotation>() : nullptr;
        if (!late) continue;
        // This turns the real shoulder bone, which moves the arm below it; the arm's joints in the
        // pose are stale until they are read again.
        late->applyLateRotation();
        readLimb(pose.limbs[int(arm)], bones);
    }
}

BipedGoals FullBodyBipedIK::readGoals() const {
    BipedGoals goals;
    for (int i = 0; const IKEffector& effector : effectors) {
        // Without a target the goal keeps its default weights of 0, whatever weights the effector
        // has.
        if (effector.target)
            goals.effectors[i] = {jointOf(*effector.target), effector.positionWeight, effector.rotationWeight};
        ++i;
    }
    for (int i = 0; const IKBendConstraint& bend : bends) {
        if (bend.bendGoal) goals.bends[i] = {bend.bendGoal->position(), bend.weight};
        ++i;
    }
    return goals;
}

void FullBodyBipedIK::writePose(const BipedPose& pose) {
    // Parents are written before children, since turning a parent also turns what hangs below it.
    // Only the pelvis gets a position; the others follow from their rotations, which keeps the
    // bone lengths.
    references.pelvis->setPosition(pose.pelvis.position);
    references.pelvis->setRotation(pose.pelvis.rotation);
    for (int i = 0; i < pose.spineCount; ++i) references.spine[i]->setRotation(pose.spine[i].rotation);
    for (int i = 0; const LimbPose& limb : pose.limbs) {
        const auto bones = chain(LimbChain(i++));
        bones[0]->setRotation(limb.upper.rotation);
        bones[1]->setRotation(limb.lower.rotation);
        bones[2]->setRotation(limb.end.rotation);
    }
}

void FullBodyBipedIK::solve() {
    if (!references.complete()) return;
    BipedPose pose = readPose();
    shrug(pose);
    writePose(solveBiped(pose, readGoals()));
}

void FullBodyBipedIK::onCreate() {
    // The returned pose is dropped: the call is made for the hinges, while the bones still stand
    // as created. With bones lacking it is skipped, and the first `solve` with a full set measures
    // them instead.
    if (!failedIf(!references.complete(), "the biped lacks bones  in ", this)) readPose();
}

void FullBodyBipedIK::onEnable() { solvers->join(this); }
void FullBodyBipedIK::onDisable() { solvers->leave(this); }

void FullBodyBipedIK::solveAll() {
    solvers->forEach([](FullBodyBipedIK& solver) { solver.solve(); });
}

void BipedReferences::describe(Class<BipedReferences>& c) {
    using R = BipedReferences;
    c.field("spine", &R::spine);
    c.field("eyes", &R::eyes);
    const std::pair<const char*, Ref<Transform> R::*> bones[] = {
        {"root", &R::root},
        {"pelvis", &R::pelvis},
        {"head", &R::head},
        {"leftUpperArm", &R::leftUpperArm},
        {"leftForearm", &R::leftForearm},
        {"leftHand", &R::leftHand},
        {"rightUpperArm", &R::rightUpperArm},
        {"rightForearm", &R::rightForearm},
        {"rightHand", &R::rightHand},
        {"leftThigh", &R::leftThigh},
        {"leftCalf", &R::leftCalf},
        {"leftFoot", &R::leftFoot},
        {"rightThigh", &R::rightThigh},
        {"rightCalf", &R::rightCalf},
        {"rightFoot", &R::rightFoot},
    };
    // A bone added to the struct needs a row in this table to be described.
    for (auto [name, member] : bones) c.field(name, member);
}

void FullBodyBipedIK::describe(Class<FullBodyBipedIK>& c) {
    c.field("references", &FullBodyBipedIK::references);
    c.field("bendDirections", &FullBodyBipedIK::bendDirections);
}

}  // namespace mavu
