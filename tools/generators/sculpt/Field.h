#pragma once

#include "sculpt/Space.h"

#include <functional>
#include <vector>

namespace mavu::sculpt {

/// A solid, given by the distance to its surface (negative inside). The distance need only be true near the surface.
struct Field {
    std::function<float(vec3)> distance;
    Extent extent;

    /// The slope of the distance, measured across `span`; it points out of the solid.
    vec3 gradient(vec3 point, float span) const;
    /// The place on the surface that is reached from `point` by going down the slope.
    vec3 nearest(vec3 point) const;
};

/// One level of a loft: at height `y` the outline fills the rectangle x from, x to, z from, z to.
struct Section {
    float y;
    vec4 sides;
};

Field ellipsoid(vec3 radii);
Field roundedBox(vec3 size, float rounding);
/// Spheres (x, y, z, radius) and the cones between them.
Field rod(std::vector<vec4> beads);
/// A smooth skin over sections in rising order, closed by domes as high as `caps` (bottom, top).
/// `squareness` 0 gives elliptic sections, 1 rounded rectangles.
Field loft(const std::vector<Section>& sections, vec2 caps, float squareness);
/// A closed outline (radius, y) turned about the y axis.
Field lathe(std::vector<vec2> outline);
/// A closed outline (x, y) drawn out to `depth` along z.
Field prism(std::vector<vec2> outline, float depth);
/// A torus about the y axis.
Field ring(float radius, float thickness);

Field placed(Field field, Placement placement, vec3 stretch = vec3(1));
Field mirrored(Field field);
Field grown(Field field, float by);
Field hollowed(Field field, float wall);

/// One step of sculpting: a solid is added, cut away or kept, with a fillet `blend` wide.
struct Step {
    enum class Action { Add, Cut, Keep };
    Field field;
    Action action = Action::Add;
    float blend = 0;
};
Field combined(std::vector<Step> steps);

}  // namespace mavu::sculpt
