#pragma once

#include <future>

#include "engine/render/pipeline/ShadowMap.h"

namespace mavu {

/// The soft darkness under things that stand on a floor or hover close above it, as a small map seen from above.
class ContactShadow {
public:
    ContactShadow() = default;
    ContactShadow(const ContactShadow&) = delete;
    ~ContactShadow() { settle(); }

    /// Starts working the map out on a worker, if the casters or the floor have changed. Their meshes must stay as
    /// they are until `finish`, which puts the map in place.
    void start(float floorHeight, const Casters& casters);
    void finish();
    /// Waits for the worker, if it is busy, and drops what it makes.
    void settle();

    Ref<Texture2D> map;
    Rect area;  ///< world x and z that the map covers
    /// Corners of the rows of cells that darken the floor at all, widened by the cell that filtering blends in.
    std::vector<Vector2> darkened;

    struct Made {
        int width = 1, height = 1;
        std::vector<uint8_t> cells;
        Rect area;
        std::vector<Vector2> darkened;
    };

private:
    uint64_t madeFor_ = 0;
    std::future<Made> coming_;
};

}  // namespace mavu
