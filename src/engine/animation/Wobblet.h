#pragma once

#include "engine/animation/solvers/Spring.h"
#include "engine/core/Component.h"

namespace mavu {

/// A chain of spring bones: `root` and the bones below it lag behind the body and swing back.
class Wobblet : public Component {
public:
    Ref<Transform> root;   ///< Its own object when unset. Read when it is enabled.
    float damping = 0.1f;  ///< See `SpringSettings` for these three.
    float elasticity = 0.1f;
    float stiffness = 0.1f;
    Vector3 force, gravity;  ///< World displacements per 60 Hz step.

    /// Before the animator: undoes the last frame's swing, so that bones that no clip keys keep their rest pose.
    static void restAll();
    static void swingAll();
    static void describe(Class<Wobblet>& c);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Bone {
        Ref<Transform> node;
        Quaternion rest;  ///< Local.
    };

    void collect(const Ref<Transform>& node, int parent);
    void rest();
    void advance(float seconds);
    void turnBones();

    std::vector<Bone> bones;
    std::vector<SpringJoint> joints;  ///< One for each bone.
    float unspent = 0;                ///< Seconds not yet stepped.
};

}  // namespace mavu
