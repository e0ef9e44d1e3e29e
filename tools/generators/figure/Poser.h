#pragma once

#include "sculpt/Model.h"

namespace mavu::sculpt {

/// What poses are worked out on: a mannequin as it was sculpted, upright with its limbs hanging straight.
struct Rig {
    const Model& model;
    const Source& hands;  ///< the list of hand shapes that poses name
    float unit;           ///< metres per length unit of a pose
};

/// The posture that an entry of a pose or animation file describes, `phase` (0..1) of the way through its loop.
/// The notation is explained in assets/content/README.md.
Posture posed(const Rig& rig, const Source& pose, float phase = 0);

/// Bends the fingers of both hands to an entry of the hand file.
void shapeHands(const Model& model, const Source& hand, Posture& posture);

/// Where the node "camera" stands to look at the figure from (yaw, pitch, metres).
Placement cameraPlacement(vec3 orbit);

}  // namespace mavu::sculpt
