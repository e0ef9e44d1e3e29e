#pragma once

#include "engine/animation/solvers/Biped.h"
#include "engine/core/Component.h"

namespace mavu {

struct BipedReferences {
    Ref<Transform> root, pelvis, head;
    std::vector<Ref<Transform>> spine;  ///< From the waist up to the bone that carries the arms; one to four.
    std::vector<Ref<Transform>> eyes;   ///< Left, then right. The solver leaves them alone.
    Ref<Transform> leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm, rightHand;
    Ref<Transform> leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot;

    /// Upper bone, lower bone and end.
    std::array<Ref<Transform>, 3> limb(LimbChain chain) const;
    /// It has every bone that the solver needs.
    bool complete() const;

    static void describe(Class<BipedReferences>& c);
};

struct IKEffector {
    Ref<Transform> target;
    float positionWeight = 0, rotationWeight = 0;
};

struct IKBendConstraint {
    Ref<Transform> bendGoal;
    float weight = 0;
};

/// A component with this interface sets the rotation of its bone after the solver has run. On the bone above an upper
/// arm the solver has it applied beforehand too, so that a shrug does not carry the hand off its target.
class ILateRotation {
public:
    virtual void applyLateRotation() = 0;

protected:
    ~ILateRotation() = default;
};

/// Pulls a biped from the pose that its bones have to its effectors' targets, every frame after the animator.
/// It keeps no state between frames.
class FullBodyBipedIK : public Component {
public:
    BipedReferences references;
    /// For each limb chain, the way in which its elbow or knee points as it bends, in the root's space. Without all
    /// four the hinges are measured from the rest pose.
    std::vector<Vector3> bendDirections;

    IKEffector& effector(Effector kind) { return effectors.at(size_t(kind)); }
    IKBendConstraint& bendConstraint(LimbChain chain) { return bends.at(size_t(chain)); }
    /// The bone that an effector moves; null for an unknown kind.
    Ref<Transform> bone(Effector kind) const;
    /// Node 1 is the elbow or knee.
    std::array<Ref<Transform>, 3> chain(LimbChain chain) const { return references.limb(chain); }

    /// Solves now, also while disabled.
    void solve();

    /// The bones as they stand, in world space. The hinges are measured at the first call, or at creation.
    BipedPose readPose();

    static void solveAll();
    static void describe(Class<FullBodyBipedIK>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    BipedGoals readGoals() const;
    void shrug(BipedPose& pose);
    void writePose(const BipedPose& pose);

    std::array<IKEffector, effectorCount> effectors;
    std::array<IKBendConstraint, limbCount> bends;
    std::optional<std::array<LimbHinge, limbCount>> hinges;
};

}  // namespace mavu
