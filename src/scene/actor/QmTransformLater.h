#pragma once

#include "engine/animation/FullBodyBipedIK.h"

namespace mavu {

/// Holds a bone at a rotation of the user's, whatever the animator says, while it is enabled.
class QmTransformLater : public Component, public ILateRotation {
public:
    Quaternion lateRotation;  ///< Local.

    void onPose2Ik() { lateRotation = transform()->localRotation(); }
    /// Back to the rotation that the bone was created with, at once.
    void reset();
    void applyLateRotation() override;

    static void describe(Class<QmTransformLater>& c);

protected:
    void onCreate() override;
    void onLateFrame() override { applyLateRotation(); }

private:
    Quaternion originalRotation;
};

}  // namespace mavu
