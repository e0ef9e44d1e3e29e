#pragma once

#include "engine/render/pipeline/ShadowMap.h"

namespace mavu {

/// The soft darkness under things that stand on a floor or hover close above it, as a small map seen from above.
class ContactShadow {
public:
    void update(float floorHeight, const Casters& casters);

    Ref<Texture2D> map;
    Rect area;  ///< world x and z that the map covers
    /// Corners of the rows of cells that darken the floor at all, widened by the cell that filtering blends in.
    std::vector<Vector2> darkened;

private:
    uint64_t madeFor_ = 0;
};

}  // namespace mavu
