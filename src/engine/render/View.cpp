/*
 * Derives culling planes, box tests, sorting distances and tile views from one world-to-clip
 * matrix and the eye's axes. `looking` fills in the geometry and leaves size, layers and camera at
 * their defaults; `part` divides by the size, so that must be set first.
 */
#include "engine/render/View.h"

namespace mavu {

View View::looking(Vector3 position, Quaternion rotation, const Matrix4& projection) {
    View view;
    view.position = position;
    view.right = rotation * Vector3::right;
    view.up = rotation * Vector3::up;
    view.forward = rotation * Vector3::forward;
    // The third column's w is 0 when there is no perspective divide; `spread` then stays at {1,
    // 1}.
    view.orthographic = projection[2].w == 0;
    if (!view.orthographic) view.spread = {1 / projection[0].x, 1 / projection[1].y};
    view.worldToClip = projection * Matrix4::trs({}, rotation.inverse()) * Matrix4::trs(-position);
    return view;
}

std::array<Plane, 6> View::planes() const {
    const Matrix4 rows = worldToClip.transposed();
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        // A point is inside the left plane when w + x >= 0 and inside the right when w - x >= 0; i
        // / 2 picks x, y or z.
        const Vector4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
        const float length = std::max(plane.xyz().length(), 1e-20f);
        planes[i] = {plane.xyz() / length, plane.w / length};
    }
    return planes;
}

bool View::sees(const Bounds& bounds) const {
    const Vector4 center = worldToClip * Vector4(bounds.center, 1);
    for (int i = 0; i < 5; ++i) {  // the far plane is left to GL: in floats it is too inexact
        const auto inside = [&](Vector4 v) { return v.w + v[i / 2] * (i % 2 ? -1.f : 1.f); };
        float reach = inside(center);
        // Adds the most that a corner can gain over the centre; below 0, even the best corner is
        // outside.
        for (int axis = 0; axis < 3; ++axis) reach += std::abs(inside(worldToClip[axis])) * bounds.extents[axis];
        if (reach < 0) return false;
    }
    return true;
}

float View::distanceTo(Vector3 point) const {
    return orthographic ? dot(point - position, forward) : distance(point, position);
}

Vector3 View::towardsEye(Vector3 point) const { return orthographic ? -forward : (position - point).normalized(); }

View View::part(Rect pixels) const {
    // The left 400 of 800 pixels give scale 2 and centre -0.5, so clip x from -1 to 0 becomes -1
    // to 1.
    const Vector2 scale(width / pixels.width, height / pixels.height);
    const Vector2 center = pixels.center() * Vector2(2.f / width, 2.f / height) - Vector2::one;
    View part = *this;
    part.worldToClip = Matrix4::trs(Vector3(-center * scale), {}, Vector3(scale, 1)) * worldToClip;
    part.shift = center * spread;
    part.spread = {spread.x / scale.x, spread.y / scale.y};
    part.width = int(pixels.width);
    part.height = int(pixels.height);
    return part;
}

}  // namespace mavu
