#pragma once

#include "engine/packages/Model.h"
#include "packer/Node.h"

namespace mavu::pack {

/// Adds below an actor's "model" what posing needs: the IK nodes, every handle and the missing bind points.
void addHandles(Node& model, const Model& rig);

/// 1 for an adult.
float figureSize(const Model& rig);

}  // namespace mavu::pack
