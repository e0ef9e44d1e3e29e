#pragma once

#include "engine/core/Data.h"
#include "engine/packages/Model.h"
#include "packer/Node.h"

namespace mavu::pack {

/// For each limb chain, the way in which its elbow or knee points as it bends, in the rig's space. `bends` is the
/// description's key of that name.
std::array<Vector3, 4> bendDirections(const Model& rig, const Data& bends);

/// Adds below an actor's "model" what posing needs: the IK nodes, every handle and the missing bind points.
void addHandles(Node& model, const Model& rig, const std::array<Vector3, 4>& bends);

/// 1 for an adult.
float figureSize(const Model& rig);

}  // namespace mavu::pack
