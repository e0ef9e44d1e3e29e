#pragma once

#include "engine/animation/solvers/Biped.h"

#include <span>

namespace mavu {

/// Turns a chain of bones, parents first, so that `axis` of `aimed`, which rides on the last of them, points at
/// `target`. The bones share the turn. `weight` is 0 to 1.
void solveAim(std::span<Joint> bones, Joint& aimed, Vector3 axis, Vector3 target, float weight);

}  // namespace mavu
