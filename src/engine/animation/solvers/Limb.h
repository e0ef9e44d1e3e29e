#pragma once

#include "engine/animation/solvers/Biped.h"

namespace mavu {

/// A two-bone limb with one hinge, ready to be solved from one pose.
class Limb {
public:
    /// The four limbs, ready to be solved from `poses`.
    static std::array<Limb, limbCount> measure(const std::array<LimbPose, limbCount>& poses);

    /// From root to end, as it is.
    float span() const { return currentSpan; }
    /// The span at which the hinge is `angle` radians short of straight.
    float spanAt(float angle) const { return std::sqrt(std::max(0.f, base + sway * std::cos(angle))); }

    /// What a limb is to meet. `hub` is the middle of its range of motion, as a unit direction.
    struct Goals {
        Vector3 target, hub;
        BendGoal bend;
    };

    /// Folds and aims each limb at its target, and swivels it towards its bend goal as far as a body allows. The ends'
    /// rotations are only carried along, and only the joints of `solved` are written. The four limbs are solved as
    /// one, a lane each: their work is mostly roots and quotients, which an instruction takes four at a time.
    static void solve(const std::array<Limb, limbCount>& limbs, const std::array<Goals, limbCount>& goals,
                      std::array<LimbPose, limbCount>& solved);

    /// Moves the limb's root to `root` and turns the limb by `turn` about it.
    void carry(Vector3 root, Quaternion turn);

    LimbPose pose;

private:
    // The squared span is `base + sway * cos(flexion)`.
    float base = 0, sway = 0, flexion = 0, currentSpan = 0;
};

}  // namespace mavu
