#pragma once

#include "sculpt/Model.h"
#include "sculpt/Picture.h"

#include <optional>

namespace mavu::sculpt {

struct Shot {
    int width = 192, height = 192;
    float yaw = 30;               ///< degrees round the model from its front towards its left
    float pitch = 10;             ///< degrees above the level
    float margin = 0.05f;         ///< of the picture, on each side
    bool floor = true;            ///< whether the ground at y = 0 catches a shadow
    std::optional<Extent> frame;  ///< what must be in the picture; otherwise all there is
};

/// Photographs models as matt clay under a key light, without a graphics context.
class Studio {
public:
    Studio() = default;
    explicit Studio(const Model& model) { add(model); }

    /// Sets up what is shown of a model, as it rests.
    void add(const Model& model);
    void add(Surface surface, vec3 color);
    Extent extent() const { return _surface.extent(); }
    /// An anti-aliased picture on a clear ground.
    Picture shoot(const Shot& shot) const;

private:
    Surface _surface;  ///< its tints include the paint
};

}  // namespace mavu::sculpt
