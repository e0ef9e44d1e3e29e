#include "engine/animation/solvers/Limb.h"

#include "engine/animation/solvers/LaneGeometry.h"

namespace mavu {
namespace {

constexpr float maxFlexion = 2.93f;
/// Up to here a limb swivels exactly as its goal asks.
constexpr float freeSwivel = 1.75f;
/// From the joint to its bend goal, in upper bone lengths: about 0.3 m for an arm and 0.4 m for a leg.
constexpr float goalDistance = 1;

/// Following a goal blindly flips the joint whenever the limb sweeps across the goal's line. So the goal loses its say
/// as it nears that line, and as it asks for a joint that points backwards. Both fades leave a swivel of 0 alone.
Lanes swivelTowards(const VectorLanes& goal, const VectorLanes& pole, const VectorLanes& axis) {
    Lanes angle = angleAbout(axis, pole, goal);
    const Lanes over = magnitudeOf(angle) - freeSwivel, t = over / (Pi - freeSwivel);
    angle = pick(over > 0.f, angle * (1.f - t * t * (2.f - t)), angle);
    const Lanes along = dot(goal, axis);
    const Lanes behind = lesser(dot(pole, axis), lanesOf(-0.3f));
    return angle * ramp(lanesOf(0.08f), lanesOf(0.5f), lengthOf(across(goal, axis))) *
           ramp(behind * 0.15f - 0.85f, behind, along);
}

}  // namespace

std::array<Limb, limbCount> Limb::measure(const std::array<LimbPose, limbCount>& poses) {
    const VectorLanes root = inLanes(poses, [](const LimbPose& p) { return p.upper.position; });
    const VectorLanes joint = inLanes(poses, [](const LimbPose& p) { return p.lower.position; });
    const VectorLanes end = inLanes(poses, [](const LimbPose& p) { return p.end.position; });
    const VectorLanes axis = turned(inLanes(poses, [](const LimbPose& p) { return p.upper.rotation; }),
                                    inLanes(poses, [](const LimbPose& p) { return p.hinge.axis; }));
    const VectorLanes upper = joint - root, lower = end - joint;
    const Lanes base = dot(upper, upper) + dot(lower, lower) + 2.f * dot(upper, axis) * dot(lower, axis);
    const Lanes sway = 2.f * lengthOf(across(upper, axis)) * lengthOf(across(lower, axis));
    const Lanes flexion = angleAbout(axis, upper, lower), span = lengthOf(upper + lower);
    std::array<Limb, limbCount> limbs;
    for (int i = 0; i < limbCount; ++i) {
        Limb& limb = limbs[i];
        limb.pose = poses[i];
        limb.base = base[i], limb.sway = sway[i], limb.flexion = flexion[i], limb.currentSpan = span[i];
    }
    return limbs;
}

void Limb::carry(Vector3 root, Quaternion turn) {
    const Vector3 from = pose.upper.position;
    for (Joint* joint : {&pose.upper, &pose.lower, &pose.end})
        *joint = {root + turned(turn, joint->position - from), composed(turn, joint->rotation)};
}

void Limb::solve(const std::array<Limb, limbCount>& limbs, const std::array<Goals, limbCount>& goals,
                 std::array<LimbPose, limbCount>& solved) {
    const VectorLanes root = inLanes(limbs, [](const Limb& l) { return l.pose.upper.position; });
    const VectorLanes joint = inLanes(limbs, [](const Limb& l) { return l.pose.lower.position; });
    const VectorLanes end = inLanes(limbs, [](const Limb& l) { return l.pose.end.position; });
    const TurnLanes rotation = inLanes(limbs, [](const Limb& l) { return l.pose.upper.rotation; });
    const VectorLanes target = inLanes(goals, [](const Goals& g) { return g.target; });
    const VectorLanes hub = inLanes(goals, [](const Goals& g) { return g.hub; });

    const VectorLanes upper = joint - root;
    const VectorLanes before = unitOr(end - root, hub);
    const VectorLanes aim = unitOr(target - root, before);

    // A straight or overstretched joint stays as it is while nothing asks for another span.
    const Lanes distance = lengthOf(target - root);
    const Lanes base = inLanes(limbs, [](const Limb& l) { return l.base; });
    const Lanes sway = inLanes(limbs, [](const Limb& l) { return l.sway; });
    const Lanes flexion = inLanes(limbs, [](const Limb& l) { return l.flexion; });
    const Lanes span = inLanes(limbs, [](const Limb& l) { return l.currentSpan; });
    const LaneMask still = (sway < 1e-10f) | (magnitudeOf(distance - span) < 2e-5f * span);
    const Lanes wanted = arcCosine(clampLanes((distance * distance - base) / sway, lanesOf(-1.f), lanesOf(1.f)));
    const VectorLanes hinge = turned(rotation, inLanes(limbs, [](const Limb& l) { return l.pose.hinge.axis; }));
    const TurnLanes folding = pick(still, TurnLanes{lanesOf(0.f), lanesOf(0.f), lanesOf(0.f), lanesOf(1.f)},
                                   turnBy(hinge * (lesser(wanted, greater(lanesOf(maxFlexion), flexion)) - flexion)));
    const VectorLanes lower = turned(folding, end - joint);
    const VectorLanes reach = unitOr(upper + lower, before);

    // Swinging by way of the hub twists the limb as a shoulder or hip would, wherever it ends up. The one direction
    // where that is undefined lies opposite the hub, inside the body.
    TurnLanes turn = composed(composed(swing(hub, aim), swing(before, hub)), swing(reach, before));
    // Near the hub's opposite a swing is poorly conditioned and misses its aim by up to a tenth of a degree or so;
    // a last, short swing takes it the rest of the way.
    turn = composed(swing(turned(turn, reach), aim), turn);

    const Lanes weight = inLanes(goals, [](const Goals& g) { return g.bend.weight; });
    if (const LaneMask bent = weight > 0.f; anyOf(bent)) {
        const VectorLanes bend = inLanes(goals, [](const Goals& g) { return g.bend.position; });
        const VectorLanes rest = turned(rotation, inLanes(limbs, [](const Limb& l) { return l.pose.hinge.pole; }));
        const VectorLanes pole = unitOr(turned(turn, rest), aim);
        const Lanes swivel = swivelTowards(unitOr(bend - root, aim), pole, aim);
        turn = pick(bent, composed(turnBy(aim * (weight * swivel)), turn), turn);
    }

    const TurnLanes folded = composed(turn, folding);
    const VectorLanes lowerJoint = root + turned(turn, upper), endJoint = lowerJoint + turned(turn, lower);
    const TurnLanes upperTurn = composed(turn, rotation);
    const TurnLanes lowerTurn = composed(folded, inLanes(limbs, [](const Limb& l) { return l.pose.lower.rotation; }));
    const TurnLanes endTurn = composed(folded, inLanes(limbs, [](const Limb& l) { return l.pose.end.rotation; }));
    for (int i = 0; i < limbCount; ++i) {
        LimbPose& out = solved[i];
        out.upper = {root[i], upperTurn[i]};
        out.lower = {lowerJoint[i], lowerTurn[i]};
        out.end = {endJoint[i], endTurn[i]};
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
