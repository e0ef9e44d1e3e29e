#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The generators stand apart from the engine, so that content is not rebuilt when the engine changes.
/// They work in glTF's space: right-handed, y up, a model faces +z and its own left is +x.
namespace mavu::sculpt {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline const quat unturned{1, 0, 0, 0};
inline const vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};

inline quat about(vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

/// Euler angles in degrees, applied z, then x, then y.
inline quat euler(vec3 degrees) { return about(axisY, degrees.y) * about(axisX, degrees.x) * about(axisZ, degrees.z); }

/// The rotation that takes +y to `y` and +z as near to `z` as it can.
inline quat frameOf(vec3 y, vec3 z) {
    y = glm::normalize(y);
    vec3 x = glm::cross(y, z);
    x = glm::normalize(glm::length(x) > 1e-5f ? x : glm::cross(y, vec3(0.6f, 0.8f, 0)));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

inline vec3 mirrored(vec3 v) { return {-v.x, v.y, v.z}; }
inline quat mirrored(quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// A rigid transform; `a * b` applies b first.
struct Placement {
    vec3 position{0};
    quat rotation = unturned;

    vec3 operator*(vec3 point) const { return position + rotation * point; }
    Placement operator*(const Placement& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Placement inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
};

struct Extent {
    vec3 min{1e9f}, max{-1e9f};

    void add(vec3 point, vec3 reach = vec3(0)) {
        min = glm::min(min, point - reach);
        max = glm::max(max, point + reach);
    }
    void add(const Extent& other) { add(other.center(), other.size() / 2.f); }
    Extent grown(float by) const { return {min - by, max + by}; }
    vec3 center() const { return (min + max) / 2.f; }
    vec3 size() const { return max - min; }
    vec3 corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
    float distance(vec3 point) const { return glm::length(point - glm::clamp(point, min, max)); }
};

}  // namespace mavu::sculpt
