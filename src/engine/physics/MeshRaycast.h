#pragma once

#include "engine/core/Component.h"

#include <limits>
#include <optional>
#include <span>

namespace mavu {

class Renderer;

struct MeshHit {
    Ref<Renderer> renderer;
    Vector3 point;   ///< World space.
    Vector3 normal;  ///< Of the triangle, facing the ray.
    float distance = 0;
};

/// The nearest triangle of what these renderers draw, skinned ones in their last pose. It needs no colliders.
std::optional<MeshHit> raycastMeshes(const Ray& ray, std::span<const Ref<Renderer>> renderers,
                                     float maxDistance = std::numeric_limits<float>::max());

}  // namespace mavu
