#pragma once

#include "engine/physics/Physics.h"

namespace mavu {

/// Makes the colliders on and below its object one body that can be swept. Nothing is simulated.
class Rigidbody : public Component {
public:
    Vector3 position() const { return transform()->position(); }
    void setPosition(Vector3 position) { transform()->setPosition(position); }

    /// What the body would run into on its way.
    std::optional<RaycastHit> sweepTest(Vector3 direction, float maxDistance = Physics::unlimited) const;
    std::vector<RaycastHit> sweepTestAll(Vector3 direction, float maxDistance = Physics::unlimited) const;
};

}  // namespace mavu
