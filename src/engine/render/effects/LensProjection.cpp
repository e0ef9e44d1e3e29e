/*
 * Works out which way a wide lens looks at each point of the picture. A viewport point is scaled
 * by half the picture's extent into the units of the projection, and the inverse of that
 * projection then gives a direction, or none outside the image.
 */
#include "engine/render/effects/LensProjection.h"

namespace mavu {
namespace {

// Relies on the order of LensKind: the maps stand after the round lenses.
bool isMap(LensKind kind) { return kind >= LensKind::Geographic; }

/// How far from the centre a round lens shows what lies `angle` off its axis.
float radiusAt(LensKind kind, float angle) {
    switch (kind) {
        // The tangent runs to infinity towards 180 degrees; held at 170, the radius ends near
        // 22.9.
        case LensKind::Stereographic: return 2 * std::tan(std::min(angle, 170 * Deg2Rad) / 2);
        case LensKind::Equisolid: return 2 * std::sin(angle / 2);
        case LensKind::Orthographic: return std::sin(std::min(angle, Pi / 2));
        default: return angle;
    }
}

/// The inverse; more than pi, or no number, outside the image.
float angleAt(LensKind kind, float radius) {
    switch (kind) {
        case LensKind::Stereographic: return 2 * std::atan(radius / 2);
        case LensKind::Equisolid: return 2 * std::asin(radius / 2);
        case LensKind::Orthographic: return std::asin(radius);
        default: return radius;
    }
}

}  // namespace

void LensProjection::describe(Class<LensProjection>& c) {
    c.field("kind", &LensProjection::kind);
    c.field("fieldOfView", &LensProjection::fieldOfView);
}

Vector2 LensProjection::halfExtent(float aspect) const {
    const float half = clamp(fieldOfView, 10, 360) * Deg2Rad / 2;
    if (isMap(kind)) return {half, half / aspect};
    // At 180 degrees, stereographic, with aspect 2, the radius is 2 * tan(45°) = 2, so the extent
    // is (4, 2).
    return (aspect >= 1 ? Vector2(aspect, 1) : Vector2(1, 1 / aspect)) * radiusAt(kind, half);
}

std::optional<Vector3> LensProjection::direction(Vector2 viewportPoint, float aspect) const {
    const Vector2 at = (viewportPoint * 2 - Vector2::one) * halfExtent(aspect);
    if (!isMap(kind)) {
        const float angle = angleAt(kind, at.length());
        // Negated so that it also turns away NaN, which asin gives for a radius past the rim.
        if (!(angle <= Pi)) return {};
        return Vector3(at.normalized() * std::sin(angle), std::cos(angle));
    }
    if (kind == LensKind::Cassini) {
        if (std::abs(at.y) > Pi) return {};
        return Vector3(std::sin(at.x), std::cos(at.x) * std::sin(at.y), std::cos(at.x) * std::cos(at.y));
    }
    const float latitude = kind == LensKind::Miller ? 1.25f * std::atan(std::sinh(0.8f * at.y)) : at.y;
    if (std::abs(latitude) > Pi / 2) return {};
    return Vector3(std::cos(latitude) * std::sin(at.x), std::sin(latitude), std::cos(latitude) * std::cos(at.x));
}

}  // namespace mavu
