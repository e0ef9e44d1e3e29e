#pragma once

#include "engine/animation/FullBodyBipedIK.h"

namespace mavu {

/// Makes its node the bend goal of one limb of the solver above it.
class QmIKChain : public Component {
public:
    LimbChain chain = LimbChain::LeftArm;
    Ref<FullBodyBipedIK> ik;

    std::string boneName() const;
    /// Marks the goal's present place on the limb's first bone, which then carries the mark through every pose.
    void createPoseTarget();
    /// Moves onto that mark.
    void onPose2Ik();

    static void describe(Class<QmIKChain>& c);

protected:
    void onCreate() override;
    void onStart() override;

private:
    /// Looks the solver up again. Null, and logged, without one.
    Ref<Transform> firstBone();
    std::string poseTargetName() const { return enumName(chain) + "Target"; }
};

}  // namespace mavu
