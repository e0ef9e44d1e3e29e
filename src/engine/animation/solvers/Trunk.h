#pragma once

#include "engine/animation/solvers/Biped.h"
#include "engine/animation/solvers/Turns.h"

namespace mavu {

/// The trunk as nine numbers: the pelvis moves and turns, and the spine adds one even bend to the input pose's own.
/// Lengths are in units that make the trunk as long as an adult's in metres, so the tuning holds at any scale.
class Trunk {
public:
    static constexpr int heldCount = 5;  ///< The body, shoulder and thigh effectors, in the order of `Effector`.

    /// Keeps a limb's root within `radius` of `centre`.
    struct Tether {
        Vector3 centre;
        float radius = 0;
        float strength = 0;  ///< How hard it may pull in one round; 0 is slack.
    };

    explicit Trunk(const BipedPose& pose);

    /// Brings the held points as near to their targets as the trunk's shape allows.
    void fit(const std::array<Vector3, heldCount>& targets);
    /// Leans, twists and shifts the trunk by as little as it takes to meet the tethers.
    void reach(const std::array<Tether, limbCount>& tethers);

    /// Where a point that rides on the pelvis (segment 0) or on a spine bone (1 and up) is now.
    Vector3 carry(int segment, Vector3 point) const { return place(segment, point - rest[segment]); }
    Quaternion turn(int segment) const { return turns[segment]; }
    int segmentOf(int limb) const { return isArm(limb) ? spineCount : 0; }
    /// The frame of the pelvis in the input pose: x from the left thigh to the right, y towards the shoulders.
    Quaternion inputFrame() const { return restFrame; }

private:
    using Change = std::array<float, 9>;  ///< Shift, pelvis turn, spine bend.

    /// How a point answers to the pelvis turn and to the spine bend.
    struct Levers {
        Vector3 turn, bend;
    };

    /// Where the point `offset` from a segment's rest origin is now.
    Vector3 place(int segment, Vector3 offset) const { return origins[segment] + turned(turns[segment], offset); }
    int heldSegment(int held) const { return held == 0 ? 0 : segmentOf(held - 1); }
    /// For a point on the pelvis or on the last spine bone.
    Levers levers(int segment, Vector3 point) const;
    Change gradient(const Levers& levers, Vector3 direction) const;
    void alignRigidly(const std::array<Vector3, heldCount>& targets);
    void apply(const Change& change);
    void update();

    int spineCount;
    float perBone;                                         ///< 1 / spineCount.
    std::array<Vector3, maxSpineBones + 1> rest, origins;  ///< Of each segment; the pelvis turns between the thighs.
    std::array<Vector3, maxSpineBones + 1> bones;          ///< From each segment's rest origin to the next one's.
    std::array<Quaternion, maxSpineBones + 1> turns;
    /// The held points and the limbs' roots, from the rest origins of the segments that carry them.
    std::array<Vector3, heldCount> held;
    std::array<Vector3, limbCount> roots;
    Quaternion restFrame;
    Vector3 bend;    ///< A rotation vector in the input pose's space, shared evenly by the spine's joints.
    Vector3 middle;  ///< The mean of the spine bones' origins, about which the bend moves the chest.
};

}  // namespace mavu
