/*
 * Grows rectangles, reads the axes of a rotation and tests points against triangles, with plain
 * functions that keep no state. The quaternion formulas hold for unit quaternions only.
 */
#include "foundation/helpers/GeometryEx.h"

namespace mavu {
namespace {

// Handles one axis. From start 2 and length 3, the value 7 gives length 5, and the value 0 gives
// start 0 and length 5.
void grow(float& start, float& length, float value) {
    if (value > start + length) length = value - start;
    if (value < start) {
        // Needs the old `start`, so it comes before the assignment.
        length = start + length - value;
        start = value;
    }
}

}  // namespace

Rect RectEx::encapsulate(Rect rect, Vector2 point) {
    grow(rect.x, rect.width, point.x);
    grow(rect.y, rect.height, point.y);
    return rect;
}

Vector3 QuaternionEx::xAxis(Quaternion q) {
    const auto [x, y, z, w] = q;
    return {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
}

Vector3 QuaternionEx::yAxis(Quaternion q) {
    const auto [x, y, z, w] = q;
    return {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
}

Vector3 QuaternionEx::zAxis(Quaternion q) {
    const auto [x, y, z, w] = q;
    return {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
}

void QuaternionEx::ToAxes(Quaternion q, Vector3& xaxis, Vector3& yaxis, Vector3& zaxis) {
    xaxis = xAxis(q);
    yaxis = yAxis(q);
    zaxis = zAxis(q);
}

bool Triangle::isPointIn(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
    // Zero counts as not negative, so a point on an edge passes only if the other two signs are
    // not negative.
    const bool side = sign(pt, v1, v2) < 0;
    return (sign(pt, v2, v3) < 0) == side && (sign(pt, v3, v1) < 0) == side;
}

bool Triangle::sameSide(Vector3 p1, Vector3 p2, Vector3 a, Vector3 b) {
    return dot(cross(b - a, p1 - a), cross(b - a, p2 - a)) >= 0;
}

bool Triangle::isPointIn(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    return sameSide(point, a, b, c) && sameSide(point, b, a, c) && sameSide(point, c, a, b);
}

}  // namespace mavu
