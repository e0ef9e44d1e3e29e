#pragma once

#include "drawing/Lumbrix.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace mavu::Lumbrix::Tools {

/// One point of a stroke.
struct Point {
    /// That of the input point which it is or comes from, counted from 0; -1 in the pool.
    int id = -1;
    /// Pixels from the centre of the paper.
    Vector2 position;
    /// Pixels a second.
    float velocity = 0;
    /// Degrees.
    float rotation = 0;
    float scale = 1;
    /// From 0 to 1.
    float pressure = 1;
    /// Real seconds since the stroke began.
    float time = 0;
    Color color = Color::white;

    bool isFirstPoint() const { return id == 0; }
    void copyFrom(const Point& other) { *this = other; }
    void copyFromWithoutId(const Point& other) { id = std::exchange(*this, other).id; }
    void reset() { *this = {}; }

    /// Sets all but the id. `blend` is given a pointer to each member in turn.
    template <class Blend>
    void setEach(Blend blend) {
        position = blend(&Point::position);
        velocity = blend(&Point::velocity);
        rotation = blend(&Point::rotation);
        scale = blend(&Point::scale);
        pressure = blend(&Point::pressure);
        time = blend(&Point::time);
        color = blend(&Point::color);
    }
};

}  // namespace mavu::Lumbrix::Tools
