#pragma once

#include "engine/core/Component.h"

namespace mavu::Lumbrix::Utils {

struct GOUtil {
    /// Its rotation and scale too.
    static void ResetLocalPosition(const Ref<SceneNode>& node) {
        const Ref<Transform> transform = node->transform();
        transform->setLocalPosition(Vector3::zero);
        transform->setLocalRotation(Quaternion::identity);
        transform->setLocalScale(Vector3::one);
    }
};

}  // namespace mavu::Lumbrix::Utils
