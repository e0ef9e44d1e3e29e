/*
 * Solves a biped from the trunk outwards. `solveBiped` moves the pose and goals into a space of
 * fixed body size, so that the lengths used here suit a figure of any scale, and maps the result
 * back. In between, `solveAdult` fits the trunk to the body, shoulder and thigh goals, lets the
 * hands and feet pull it through tethers, and then carries the pelvis, spine and limbs along with
 * it. The limbs come last because their roots and unweighted targets depend on where the trunk
 * ends up.
 */
#include "engine/animation/solvers/Biped.h"

#include "engine/animation/solvers/Limb.h"
#include "engine/animation/solvers/Trunk.h"
#include "engine/animation/solvers/Turns.h"

namespace mavu {
namespace {

// Thigh plus calf in solver space. A leg of 0.42 gives a `unit` of 0.5 and a `perUnit` of 2.
constexpr float adultLeg = 0.84f;
/// Up to this far beyond its reach a hand brings the body along; then the body follows less and less.
constexpr float fullPull = 0.45f, fadingPull = 0.25f;
// At equal weights a foot's tether is 25 times as strong as a hand's.
constexpr float handStrength = 0.06f, footStrength = 1.5f;
/// A limb that is being stretched starts to pull the trunk at the first flexion and never gets past the second.
/// Near straight, a joint moves a long way for a small change of span: this is what keeps it from snapping.
constexpr float easyFlexion = 0.35f, leastFlexion = 0.05f;

/// The solver's space: centred on the pelvis, in which the figure has an adult's size.
struct Space {
    Vector3 origin;
    float unit, perUnit;

    Vector3 in(Vector3 point) const { return (point - origin) * perUnit; }
    Vector3 out(Vector3 point) const { return origin + point * unit; }
};

template <class Map>
void mapPositions(BipedPose& pose, Map map) {
    // Rotations and hinges need no mapping: a uniform scale leaves directions alone, and a hinge's
    // pole is counted in upper bone lengths.
    pose.pelvis.position = map(pose.pelvis.position);
    for (Joint& joint : pose.spine) joint.position = map(joint.position);
    for (LimbPose& limb : pose.limbs)
        for (Vector3* point : {&limb.upper.position, &limb.lower.position, &limb.end.position, &limb.anchor})
            *point = map(*point);
}

// A NaN or negative weight fails the comparison and becomes 0.
float usableWeight(float weight, bool usable) { return usable && weight > 0 ? std::min(weight, 1.f) : 0; }

BipedGoals goalsIn(const Space& space, BipedGoals goals) {
    const auto admit = [&](Vector3& position, float& weight) {
        weight = usableWeight(weight, isUsable(position));
        // A refused position is replaced as well as given weight 0, since NaN times 0 is still NaN
        // and would spread through the blends.
        position = weight > 0 ? capLength(space.in(position), 1e4f) : Vector3::zero;
    };
    for (EffectorGoal& goal : goals.effectors) {
        admit(goal.target.position, goal.positionWeight);
        goal.rotationWeight = usableWeight(goal.rotationWeight, isUsable(goal.target.rotation));
    }
    for (BendGoal& goal : goals.bends) admit(goal.position, goal.weight);
    return goals;
}

Vector3 blendedTarget(const EffectorGoal& goal, Vector3 unweighted) {
    return lerp(unweighted, goal.target.position, goal.positionWeight);
}

std::array<Vector3, Trunk::heldCount> trunkTargets(const BipedPose& pose, const BipedGoals& goals) {
    std::array<Vector3, Trunk::heldCount> targets;
    targets[0] = blendedTarget(goals.effectors[0], pose.spine[0].position);
    // Limb roots without a goal of their own follow the body: if its goal moves it down by 0.1,
    // their targets go down by 0.1 too.
    const Vector3 shift = targets[0] - pose.spine[0].position;
    for (int limb = 0; limb < limbCount; ++limb)
        targets[rootEffector(limb)] =
            blendedTarget(goals.effectors[rootEffector(limb)], pose.limbs[limb].anchor + shift);
    return targets;
}

Trunk::Tether tetherOf(const Trunk& trunk, const Limb& limb, int index, const EffectorGoal& goal) {
    const Vector3 root = trunk.carry(trunk.segmentOf(index), limb.pose.upper.position);
    const Vector3 carriedEnd = trunk.carry(trunk.segmentOf(index), limb.pose.end.position);
    const Vector3 target = blendedTarget(goal, carriedEnd);
    const float distance = lengthOf(target - root);

    // A limb that the pose itself holds straight is not eased until its target leaves.
    const float longest = std::max(limb.spanAt(leastFlexion), limb.span());
    const float eased = limb.spanAt(easyFlexion);
    // With an eased span of 0.80 and a present span of 0.83, `easy` is 0.83 while the target stays
    // at the carried end and slides to 0.80 as it moves 0.25 away, so the trunk does not jump when
    // a goal sets in.
    const float easy = lerp(std::max(eased, limb.span()), eased, ramp(0, 0.25f, lengthOf(target - carriedEnd)));
    const float radius = softCap(std::max(distance, easy), easy, longest - easy);

    // A foot keeps its true target. A hand's is first drawn in along the line from the shoulder,
    // which limits how hard a distant one pulls.
    if (!isArm(index)) return {target, radius, footStrength * goal.positionWeight};
    const float pulled = softCap(distance, radius + fullPull, fadingPull);
    return {root + capLength(target - root, pulled), radius, handStrength * goal.positionWeight};
}

/// The middle of each limb's range of motion, in the input pose whose pelvis has the frame `pelvis`.
std::array<Vector3, limbCount> hubsOf(const BipedPose& pose, Quaternion pelvis) {
    const auto& limbs = pose.limbs;
    const Vector3 shoulders = (limbs[0].anchor + limbs[1].anchor) / 2;
    // Built from the anchors, so a shrug does not tilt the chest's frame. Its x runs from left
    // shoulder to right, hence the opposite signs of x for the two sides below.
    const Quaternion chest = frameOf(limbs[1].anchor - limbs[0].anchor, shoulders - pose.spine[0].position);
    return {turned(chest, Vector3(-0.65f, -0.15f, 0.75f).normalized()),
            turned(chest, Vector3(0.65f, -0.15f, 0.75f).normalized()),
            turned(pelvis, Vector3(-0.2f, -1, 0.7f).normalized()),
            turned(pelvis, Vector3(0.2f, -1, 0.7f).normalized())};
}

/// Solves in place.
void solveAdult(BipedPose& pose, const BipedGoals& goals) {
    Trunk trunk(pose);
    trunk.fit(trunkTargets(pose, goals));

    std::array<Limb, limbCount> limbs = Limb::measure(pose.limbs);
    std::array<Trunk::Tether, limbCount> tethers;
    // Tethers start from the trunk as already fitted, so this has to stand between `fit` and
    // `reach`.
    for (int i = 0; i < limbCount; ++i) tethers[i] = tetherOf(trunk, limbs[i], i, goals.effectors[endEffector(i)]);
    trunk.reach(tethers);

    // Taken while `pose` still holds the input; the carries below overwrite the spine that
    // `hubsOf` reads.
    const auto hubs = hubsOf(pose, trunk.inputFrame());
    const auto carry = [&](int segment, Joint& joint) {
        joint = {trunk.carry(segment, joint.position), composed(trunk.turn(segment), joint.rotation)};
    };
    carry(0, pose.pelvis);
    // Segment 0 is the pelvis, so spine bone `i` rides on segment `i + 1`.
    for (int i = 0; i < pose.spineCount; ++i) carry(i + 1, pose.spine[i]);

    std::array<Limb::Goals, limbCount> limbGoals;
    for (int i = 0; i < limbCount; ++i) {
        const int segment = trunk.segmentOf(i);
        Limb& limb = limbs[i];
        // The limb moves rigidly with its segment first. The target below starts from that carried
        // end, so a hand with no weight rides along with the trunk.
        limb.carry(trunk.carry(segment, limb.pose.upper.position), trunk.turn(segment));
        const Vector3 target = blendedTarget(goals.effectors[endEffector(i)], limb.pose.end.position);
        limbGoals[i] = {target, turned(trunk.turn(segment), hubs[i]), goals.bends[i]};
    }
    Limb::solve(limbs, limbGoals, pose.limbs);
    for (int i = 0; i < limbCount; ++i) {
        const EffectorGoal& goal = goals.effectors[endEffector(i)];
        LimbPose& result = pose.limbs[i];
        // Applied after the limb solve, which writes its results into `pose.limbs`.
        if (goal.rotationWeight > 0)
            result.end.rotation = lerp(result.end.rotation, goal.target.rotation.normalized(), goal.rotationWeight);
        result.anchor = trunk.carry(trunk.segmentOf(i), result.anchor);
    }
}

}  // namespace

BipedPose solveBiped(const BipedPose& pose, const BipedGoals& goals) {
    const LimbPose& leg = pose.limbs[int(LimbChain::LeftLeg)];
    const float legLength =
        lengthOf(leg.lower.position - leg.upper.position) + lengthOf(leg.end.position - leg.lower.position);
    // A leg of no length would make `perUnit` infinite. The negated test catches NaN as well, and
    // the pose goes back unchanged.
    if (!(legLength > 1e-6f && legLength < 1e6f)) return pose;

    const Space space{pose.pelvis.position, legLength / adultLeg, adultLeg / legLength};
    BipedPose solved = pose;
    mapPositions(solved, [&](Vector3 point) { return space.in(point); });
    solveAdult(solved, goalsIn(space, goals));
    mapPositions(solved, [&](Vector3 point) { return space.out(point); });
    return solved;
}

}  // namespace mavu
