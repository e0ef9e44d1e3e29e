#pragma once

#include "engine/core/Component.h"

namespace mavu {

class AimIK;
class FullBodyBipedIK;

/// Makes the aim solver above it point at its node, and solves the body again afterwards.
class QmAimIKTarget : public Component {
public:
    Ref<AimIK> aim;
    float weight = 1;    ///< 0 to 1.
    Ref<Transform> pin;  ///< What the aimed transform looks at before the solver turns the bones.
    Ref<FullBodyBipedIK> ik;

    static void describe(Class<QmAimIKTarget>& c);

protected:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
};

}  // namespace mavu
