#pragma once

#include "engine/core/Layers.h"
#include "engine/math/Math.h"

namespace mavu {

class Camera;

/// One picture being taken: a camera's, a face of a cube map, or the overlay above all cameras.
struct View {
    Ref<Camera> camera;  ///< none for the overlay and the reflection probe
    bool overlay = false;
    LayerMask cullingMask;
    int width = 0, height = 0;  ///< of the viewport, in pixels
    Vector3 position, right, up, forward;
    bool orthographic = false;
    Vector2 spread{1, 1};  ///< tangents of half the angles of view
    Vector2 shift;         ///< tangents of the angles by which its centre lies off `forward`
    Matrix4 worldToClip;   ///< GL's clip space; in the overlay the world is the screen's pixels

    static View looking(Vector3 position, Quaternion rotation, const Matrix4& projection);
    /// The view of one tile of this one.
    View part(Rect pixels) const;

    /// Left, right, bottom, top, near, far; the normals point inwards.
    std::array<Plane, 6> planes() const;
    bool seesLayer(int layer) const { return cullingMask.has(layer); }
    /// False when the box is certainly outside.
    bool sees(const Bounds& bounds) const;
    /// What transparent things are sorted by.
    float distanceTo(Vector3 point) const;
    /// Unit vector from a point towards the eye.
    Vector3 towardsEye(Vector3 point) const;
};

}  // namespace mavu
