/*
 * Moves chains of joints by Verlet steps: a joint's speed is the gap between `position` and
 * `previous`, so whatever moves one without the other changes its speed.
 */
#include "engine/animation/solvers/Spring.h"

#include "engine/animation/solvers/Turns.h"

namespace mavu {

void stepSprings(std::span<SpringJoint> joints, const SpringSettings& settings, Vector3 push) {
    if (!isUsable(push)) push = Vector3::zero;
    for (SpringJoint& joint : joints) {
        const Vector3 speed = joint.position - joint.previous;
        joint.previous = joint.position;
        if (joint.parent < 0) {
            joint.position = joint.rest;
            continue;
        }
        // Already stepped in this pass, since parents come earlier, so the child hangs from its
        // new place.
        const SpringJoint& parent = joints[joint.parent];
        const Vector3 bone = joint.rest - parent.rest, home = parent.position + bone;
        const float length = bone.length();

        const Vector3 free = lerp(joint.position + speed * (1 - settings.damping) + push, home, settings.elasticity);
        // At stiffness 0 the cap is the bone's full swing, twice its length; at 0.1 a length of
        // 0.5 allows 0.9.
        const Vector3 held = home + capLength(free - home, 2 * length * (1 - settings.stiffness));
        joint.position = parent.position + unitOr(held - parent.position, unitOr(bone, Vector3::zero)) * length;
    }
}

void carrySprings(std::span<SpringJoint> joints) {
    if (joints.empty()) return;
    // Taken before the loop, which moves joint 0 as well.
    const Vector3 shift = joints[0].rest - joints[0].position;
    for (SpringJoint& joint : joints) {
        joint.position += shift;
        joint.previous += shift;
    }
}

}  // namespace mavu
