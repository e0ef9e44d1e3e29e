#pragma once

#include "engine/math/Math.h"

#include <span>

namespace mavu {

struct SpringSettings {
    float damping = 0.1f;     ///< 0 to 1: the share of its speed that a joint loses each step.
    float elasticity = 0.1f;  ///< 0 to 1: the share of the way back to its rest place that it goes each step.
    float stiffness = 0.1f;   ///< 0 to 1: at 1 it cannot leave its rest place.
};

struct SpringJoint {
    int parent = -1;  ///< An earlier joint; one without a parent stays at its rest place.
    Vector3 rest;     ///< Where the pose would have it.
    Vector3 position, previous;
};

/// One 60 Hz step. `push` is a displacement per step, not an acceleration. Joints keep their distances.
void stepSprings(std::span<SpringJoint> joints, const SpringSettings& settings, Vector3 push);

/// Moves the joints with their roots without giving them speed, for a frame too short for a step.
void carrySprings(std::span<SpringJoint> joints);

}  // namespace mavu
