/*
 * Aims a joint by sweeping its chain from parent to child, where each bone takes a share of the
 * turn still missing and carries the later bones and the aimed joint with it.
 */
#include "engine/animation/solvers/Aim.h"

#include "engine/animation/solvers/Turns.h"

namespace mavu {

void solveAim(std::span<Joint> bones, Joint& aimed, Vector3 axis, Vector3 target, float weight) {
    // Written as a negation so that a NaN weight is turned away too.
    if (!(weight > 0) || !isUsable(target)) return;
    axis = unitOr(axis, Vector3(0, 0, 1));
    // The point at the target's distance along the present aim; weight 0.5 aims halfway between
    // the two points.
    const Vector3 unaimed = aimed.position + aimed.rotation * axis * (target - aimed.position).length();
    target = lerp(unaimed, target, std::min(weight, 1.f));

    // Turning a bone also moves the aimed joint, so one pass is not exact.
    constexpr int passes = 5;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < bones.size(); ++i) {
            const Vector3 pointing = aimed.rotation * axis, pivot = bones[i].position;
            const Quaternion whole = swing(pointing, unitOr(target - aimed.position, pointing));
            // Three bones take 1/3, 1/2 and then all of what remains, so they share evenly.
            const Quaternion turn = slerp(Quaternion::identity, whole, 1.f / float(bones.size() - i));
            const auto carry = [&](Joint& joint) {
                joint = {pivot + turn * (joint.position - pivot), (turn * joint.rotation).normalized()};
            };
            for (Joint& bone : bones.subspan(i)) carry(bone);
            carry(aimed);
        }
    }
}

}  // namespace mavu
