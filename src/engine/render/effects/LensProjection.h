#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <optional>

namespace mavu {

enum class LensKind { Stereographic, Equidistant, Equisolid, Orthographic, Geographic, Miller, Cassini };

/// While enabled, the camera at or above its object looks all around and shows that through a wide lens.
class LensProjection : public Component {
public:
    static void describe(Class<LensProjection>& c);

    LensKind kind = LensKind::Stereographic;
    /// Degrees, up to 360: across the shorter side for the four round lenses, across the width for the three maps.
    float fieldOfView = 180;

    /// The direction, in the camera's space, that a viewport point shows. None outside the lens's image.
    std::optional<Vector3> direction(Vector2 viewportPoint, float aspect) const;
    /// Half the picture's width and height in the units of the projection.
    Vector2 halfExtent(float aspect) const;
};

}  // namespace mavu
