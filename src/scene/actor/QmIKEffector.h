#pragma once

#include "engine/animation/FullBodyBipedIK.h"

namespace mavu {

/// Makes its node the target of one effector of the solver above it.
class QmIKEffector : public Component {
public:
    Effector effector = Effector::Body;
    Ref<FullBodyBipedIK> FBBIK;

    IKEffector& ikEffector() const { return FBBIK->effector(effector); }
    /// Null without a solver, or for an unknown kind.
    Ref<Transform> bone() const { return FBBIK ? FBBIK->bone(effector) : nullptr; }
    std::string boneName() const;
    /// Moves onto its bone.
    void onPose2Ik();

    static void describe(Class<QmIKEffector>& c);

protected:
    void onCreate() override;
    void onStart() override;
};

/// A node that holds several targets, so that they are dragged together. A new pose takes it back to its bone.
class QmIKGroup : public Component {
public:
    Ref<Transform> bone;

    void onPose2Ik();

    static void describe(Class<QmIKGroup>& c);

protected:
    void onCreate() override;
    void onStart() override;

private:
    Joint onBone;  ///< Its first place, in the bone's space.
};

}  // namespace mavu
