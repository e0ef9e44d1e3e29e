#pragma once

#include "sculpt/Field.h"

namespace mavu::sculpt {

struct Point {
    vec3 position{0}, normal{0};
    vec3 tint{1};           ///< multiplies the paint; darker in hollows, which little light would reach
    glm::u16vec4 nodes{0};  ///< the model's nodes that move it
    vec4 weights{1, 0, 0, 0};
};

/// Triangles, counter-clockwise seen from outside.
struct Surface {
    std::vector<Point> points;
    std::vector<unsigned> indices;

    void append(const Surface& other);
    void move(const Placement& by);
    void mirror();
    Extent extent() const;
};

struct Meshing {
    float cell = 1;        ///< the sampling grid; nothing thinner than two cells survives
    int triangles = 1000;  ///< the most that are kept
    float crease = 0;      ///< degrees; above 0, edges sharper than this are shaded hard and flat faces stay flat
};

/// The closed surface of a solid.
Surface surfaceOf(const Field& field, const Meshing& meshing);

}  // namespace mavu::sculpt
