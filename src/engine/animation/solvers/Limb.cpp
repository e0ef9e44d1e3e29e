#include "engine/animation/solvers/Limb.h"

#include "engine/animation/solvers/Turns.h"

namespace mavu {
namespace {

constexpr float maxFlexion = 2.93f;
/// Up to here a limb swivels exactly as its goal asks.
constexpr float freeSwivel = 1.75f;
/// From the joint to its bend goal, in upper bone lengths: about 0.3 m for an arm and 0.4 m for a leg.
constexpr float goalDistance = 1;

/// Following a goal blindly flips the joint whenever the limb sweeps across the goal's line. So the goal loses its say
/// as it nears that line, and as it asks for a joint that points backwards. Both fades leave a swivel of 0 alone.
float swivelTowards(Vector3 goal, Vector3 pole, Vector3 axis) {
    float angle = angleAbout(axis, pole, goal);
    if (const float over = std::abs(angle) - freeSwivel; over > 0) {
        const float t = over / (Pi - freeSwivel);
        angle *= 1 - t * t * (2 - t);
    }
    const float along = dot(goal, axis);
    const float behind = std::min(dot(pole, axis), -0.3f);
    return angle * ramp(0.08f, 0.5f, lengthOf(across(goal, axis))) * ramp(behind * 0.15f - 0.85f, behind, along);
}

}  // namespace

Limb::Limb(const LimbPose& input) : pose(input) {
    const Vector3 axis = turned(pose.upper.rotation, pose.hinge.axis);
    const Vector3 upper = pose.lower.position - pose.upper.position, lower = pose.end.position - pose.lower.position;
    base = dot(upper, upper) + dot(lower, lower) + 2 * dot(upper, axis) * dot(lower, axis);
    sway = 2 * lengthOf(across(upper, axis)) * lengthOf(across(lower, axis));
    flexion = angleAbout(axis, upper, lower);
    currentSpan = lengthOf(upper + lower);
}

void Limb::carry(Vector3 root, Quaternion turn) {
    const Vector3 from = pose.upper.position;
    for (Joint* joint : {&pose.upper, &pose.lower, &pose.end})
        *joint = {root + turned(turn, joint->position - from), composed(turn, joint->rotation)};
}

Quaternion Limb::fold(float distance) const {
    // A straight or overstretched joint stays as it is while nothing asks for another span.
    if (sway < 1e-10f || std::abs(distance - currentSpan) < 2e-5f * currentSpan) return Quaternion::identity;
    const float wanted = arcCosine(std::clamp((distance * distance - base) / sway, -1.f, 1.f));
    return turnBy(turned(pose.upper.rotation, pose.hinge.axis) *
                  (std::min(wanted, std::max(maxFlexion, flexion)) - flexion));
}

void Limb::solve(const std::array<Limb, limbCount>& limbs, const std::array<Goals, limbCount>& goals,
                 std::array<LimbPose, limbCount>& solved) {
    struct Work {
        Vector3 root, upper, lower, before, aim, reach;
        Quaternion folding, turn;
    };
    std::array<Work, limbCount> work;
    for (int i = 0; i < limbCount; ++i) {
        const LimbPose& pose = limbs[i].pose;
        Work& w = work[i];
        w.root = pose.upper.position, w.upper = pose.lower.position - w.root;
        w.before = unitOr(pose.end.position - w.root, goals[i].hub);
        w.aim = unitOr(goals[i].target - w.root, w.before);
    }
    for (int i = 0; i < limbCount; ++i) {
        const LimbPose& pose = limbs[i].pose;
        Work& w = work[i];
        w.folding = limbs[i].fold(lengthOf(goals[i].target - w.root));
        w.lower = turned(w.folding, pose.end.position - pose.lower.position);
        w.reach = unitOr(w.upper + w.lower, w.before);
    }
    // Swinging by way of the hub twists the limb as a shoulder or hip would, wherever it ends up. The one direction
    // where that is undefined lies opposite the hub, inside the body.
    for (int i = 0; i < limbCount; ++i) {
        Work& w = work[i];
        w.turn =
            composed(composed(swing(goals[i].hub, w.aim), swing(w.before, goals[i].hub)), swing(w.reach, w.before));
    }
    // Near the hub's opposite a swing is poorly conditioned and misses its aim by up to a tenth of a degree or so;
    // a last, short swing takes it the rest of the way.
    for (Work& w : work) w.turn = composed(swing(turned(w.turn, w.reach), w.aim), w.turn);
    for (int i = 0; i < limbCount; ++i) {
        const LimbPose& pose = limbs[i].pose;
        const BendGoal& goal = goals[i].bend;
        Work& w = work[i];
        if (goal.weight > 0) {
            const Vector3 pole = unitOr(turned(w.turn, turned(pose.upper.rotation, pose.hinge.pole)), w.aim);
            const float swivel = swivelTowards(unitOr(goal.position - w.root, w.aim), pole, w.aim);
            w.turn = composed(turnBy(w.aim * (goal.weight * swivel)), w.turn);
        }
    }
    for (int i = 0; i < limbCount; ++i) {
        const LimbPose& pose = limbs[i].pose;
        const Work& w = work[i];
        LimbPose& out = solved[i];
        const Quaternion folded = composed(w.turn, w.folding);
        out.upper = {w.root, composed(w.turn, pose.upper.rotation)};
        out.lower = {w.root + turned(w.turn, w.upper), composed(folded, pose.lower.rotation)};
        out.end = {out.lower.position + turned(w.turn, w.lower), composed(folded, pose.end.rotation)};
    }
}

LimbHinge measureHinge(const LimbPose& rest, int limb, Vector3 forward) {
    const Vector3 upper = unitOr(rest.lower.position - rest.upper.position, Vector3(0, -1, 0));
    const Vector3 lower = unitOr(rest.end.position - rest.lower.position, upper);
    const Vector3 human = unitOr(cross(upper, isArm(limb) ? forward : -forward), perpendicular(upper));

    // A bend of a few degrees says which way the joint folds only if it is roughly the human way.
    const Vector3 bent = cross(upper, lower);
    const float sine = lengthOf(bent);
    const bool telling = sine > 0.35f || (sine > 0.02f && dot(bent, human) > 0.5f * sine);
    return hingeToward(rest, cross(upper, telling ? bent / sine : human));
}

LimbHinge hingeToward(const LimbPose& rest, Vector3 bend) {
    const Vector3 upper = unitOr(rest.lower.position - rest.upper.position, Vector3(0, -1, 0));
    const Vector3 out = unitOr(across(bend, upper), perpendicular(upper));
    const Quaternion toBone = rest.upper.rotation.inverse();
    return {toBone * cross(out, upper), toBone * (upper + out * goalDistance)};
}

Vector3 bendGoalOf(const LimbPose& limb) {
    const float length = lengthOf(limb.lower.position - limb.upper.position);
    return limb.upper.position + limb.upper.rotation * limb.hinge.pole * length;
}

}  // namespace mavu
