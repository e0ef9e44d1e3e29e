/*
 * Describes flat rectangles, rays, planes and axis-aligned boxes as small values. A Rect is kept
 * as a corner and a size, a Bounds as a centre and half sizes, and both can be built from two
 * corners with between(). The hit() methods answer with a distance along the ray, which Ray::at
 * turns back into a point.
 */
#pragma once

#include <optional>

#include "engine/math/Matrix4.h"

namespace mavu {

/// Contains its minimum and not its maximum.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect between(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }
    // Written as a negation so that negative and NaN sizes count as empty too.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // Rects that only share an edge don't overlap, unlike Bounds::intersects, which counts
    // touching.
    constexpr bool overlaps(const Rect& o) const { return !intersection(o).empty(); }
    constexpr Rect intersection(const Rect& o) const {
        // The prefix is needed because the members min() and max() hide the free functions.
        Vector2 low = mavu::max(min(), o.min());
        // Holding the far corner at low or above gives disjoint rects a size of 0 on the axis that
        // parts them: spans 0..2 and 5..6 give low 5 and high 5.
        return between(low, mavu::max(low, mavu::min(max(), o.max())));
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;  ///< Unit length.

    Vector3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = Vector3::up;
    float offset = 0;

    static Plane through(Vector3 point, Vector3 normal);
    /// Positive on the side of the normal.
    float distanceTo(Vector3 p) const { return dot(normal, p) + offset; }
    /// The distance along the ray; none when it runs parallel or away.
    std::optional<float> hit(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    // A default box is a point at the origin, so include() on it keeps the origin inside; start
    // from the first point instead to enclose only what is added.
    Vector3 center, extents;

    static Bounds between(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2; }
    void include(Vector3 p) { *this = between(mavu::min(min(), p), mavu::max(max(), p)); }
    void include(const Bounds& o) { *this = between(mavu::min(min(), o.min()), mavu::max(max(), o.max())); }
    bool intersects(const Bounds& o) const;
    /// The distance at which the ray enters; 0 from inside.
    std::optional<float> hit(const Ray& ray) const;
    Bounds transformed(const Matrix4& m) const;
};

}  // namespace mavu
