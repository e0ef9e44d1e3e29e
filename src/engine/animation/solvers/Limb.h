#pragma once

#include "engine/animation/solvers/Biped.h"

namespace mavu {

/// A two-bone limb with one hinge, ready to be solved from one pose.
class Limb {
public:
    Limb() = default;
    explicit Limb(const LimbPose& pose);

    /// From root to end, as it is.
    float span() const { return currentSpan; }
    /// The span at which the hinge is `angle` radians short of straight.
    float spanAt(float angle) const { return std::sqrt(std::max(0.f, base + sway * std::cos(angle))); }

    /// Folds and aims the limb at `target`, and swivels it towards the bend goal as far as a body allows.
    /// `hub` is the middle of the limb's range of motion, as a unit direction. The end's rotation is only carried
    /// along.
    /// Only the joints of `solved` are written.
    void solve(Vector3 target, const BendGoal& goal, Vector3 hub, LimbPose& solved) const;

    /// Moves the limb's root to `root` and turns the limb by `turn` about it.
    void carry(Vector3 root, Quaternion turn);

    LimbPose pose;

private:
    Quaternion fold(float distance) const;

    // The squared span is `base + sway * cos(flexion)`.
    float base = 0, sway = 0, flexion = 0, currentSpan = 0;
};

}  // namespace mavu
