#pragma once

#include "engine/core/Data.h"
#include "engine/packages/Model.h"

namespace mavu::pack {

inline constexpr std::string_view restPose = "p_default";
inline const std::array<std::string, 2> sides{"Left", "Right"};
inline const std::array<std::string, 5> fingers{"Thumb", "Index", "Middle", "Ring", "Pinky"};

/// Brings any exporter's figure into the form that actors have: the biped's names, "Hips" at the top, upright on
/// y = 0 and facing +z, in metres, unit scales, hinges along x, and a rest pose that is the clip "p_default".
/// `actor` is the description's; its `bones` and `height` are read.
Model makeRig(Model model, const Data& actor);

/// Each node's matrix in the model's space.
std::vector<Matrix4> placements(const std::vector<Model::Node>& nodes);

}  // namespace mavu::pack
