#pragma once

#include "engine/math/Math.h"

#include <array>

namespace mavu {

enum class Effector {
    Body,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot
};
enum class LimbChain { LeftArm, RightArm, LeftLeg, RightLeg };

constexpr int effectorCount = 9;
constexpr int limbCount = 4;
constexpr int maxSpineBones = 4;

constexpr bool isArm(int limb) { return limb < 2; }
constexpr bool isLeft(int limb) { return limb % 2 == 0; }
/// The effectors at a limb's two ends, as indexes.
constexpr int rootEffector(int limb) { return int(Effector::LeftShoulder) + limb; }
constexpr int endEffector(int limb) { return int(Effector::LeftHand) + limb; }

/// Where a bone is. All the joints and goals of one solve share one space.
struct Joint {
    Vector3 position;
    Quaternion rotation;
};

/// How a limb folds, in the frame of its upper bone. It is measured once, in the rest pose.
struct LimbHinge {
    Vector3 axis{1, 0, 0};  ///< Unit; a positive turn about it folds the limb.
    Vector3 pole{0, 0, 1};  ///< Where the bend goal is when it asks for no swivel, in upper bone lengths.
};

struct LimbPose {
    Joint upper, lower, end;
    LimbHinge hinge;
    /// The point of the trunk that the shoulder or thigh effector holds. It is `upper.position` unless the shoulder
    /// has been shrugged, which must move the arm and not tilt the chest.
    Vector3 anchor;
};

/// The bones that the full-body solver reads and writes. Legs ride on the pelvis, arms on the last spine bone.
struct BipedPose {
    Joint pelvis;
    std::array<Joint, maxSpineBones> spine;
    int spineCount = 1;
    std::array<LimbPose, limbCount> limbs;
};

struct EffectorGoal {
    Joint target;
    float positionWeight = 0;  ///< 0 to 1.
    float rotationWeight = 0;  ///< 0 to 1; only hands and feet take a rotation.
};

struct BendGoal {
    Vector3 position;
    float weight = 0;  ///< 0 to 1.
};

struct BipedGoals {
    std::array<EffectorGoal, effectorCount> effectors;
    std::array<BendGoal, limbCount> bends;
};

/// The pose nearest to `pose` that meets the goals. Hands and feet come first, feet before hands: a limb out of reach
/// pulls the trunk. Bones keep their lengths, the result is continuous in the goals, and goals that are not finite are
/// ignored.
BipedPose solveBiped(const BipedPose& pose, const BipedGoals& goals);

/// Measures a limb's hinge. A straight limb is taken to fold the human way for a figure facing `forward`.
LimbHinge measureHinge(const LimbPose& rest, int limb, Vector3 forward);

/// The hinge of a limb whose elbow or knee points along `bend` as it folds. Only the part of `bend` across the upper
/// bone counts.
LimbHinge hingeToward(const LimbPose& rest, Vector3 bend);

/// Where a limb's bend goal belongs in this pose: behind the elbow or before the knee.
Vector3 bendGoalOf(const LimbPose& limb);

}  // namespace mavu
