#pragma once

#include "engine/render/View.h"

/// Six views around a point, laid out in one texture as "shaders/include/cube.glsl" expects them.
namespace mavu::CubeViews {

constexpr int across = 3, up = 2;
/// The tangent of half a face's angle of view.
constexpr float overscan = 1.06f;

inline Rect tile(int face, int size) { return Rect(face % across * size, face / across * size, size, size); }

inline View face(int face, int size, Vector3 position, Quaternion rotation, float near, float far) {
    static constexpr Vector3 turns[]{{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    View view = View::looking(position, rotation * Quaternion::euler(turns[face]),
                              Matrix4::perspective(2 * std::atan(overscan) * Rad2Deg, 1, near, far));
    view.width = view.height = size;
    return view;
}

}  // namespace mavu::CubeViews
