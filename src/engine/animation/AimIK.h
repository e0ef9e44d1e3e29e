#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Turns a chain of bones so that a transform on it points at a place, every frame between animator and body solver.
class AimIK : public Component {
public:
    Ref<Transform> aimed;               ///< The last bone, or something below it.
    Vector3 axis = Vector3::forward;    ///< What points, in the space of `aimed`.
    std::vector<Ref<Transform>> bones;  ///< Parents first.
    Vector3 targetPosition;             ///< World space.
    float positionWeight = 1;           ///< 0 to 1.

    /// Solves now, also while disabled.
    void solve();

    static void solveAll();
    static void describe(Class<AimIK>& c);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace mavu
