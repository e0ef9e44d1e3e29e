#pragma once

#include "engine/math/Quaternion.h"

namespace mavu {

/// Four columns, laid out as GL expects them. `a * b` applies b first.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 trs(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::one);
    /// Both look along +z and give GL's clip space.
    static Matrix4 perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 orthographic(float left, float right, float bottom, float top, float near, float far);

    Vector4& operator[](int column) { return columns[column]; }
    const Vector4& operator[](int column) const { return columns[column]; }
    const float* data() const { return &columns[0].x; }

    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Matrix4 operator*(const Matrix4& o) const { return {{*this * o[0], *this * o[1], *this * o[2], *this * o[3]}}; }
    /// Without the perspective division.
    Vector3 point(Vector3 p) const { return (*this * Vector4(p, 1)).xyz(); }
    Vector3 vector(Vector3 v) const { return (*this * Vector4(v, 0)).xyz(); }

    /// All zero for a matrix that has none.
    Matrix4 inverse() const;
    Matrix4 transposed() const;
    float determinant() const;
    void decompose(Vector3& position, Quaternion& rotation, Vector3& scale) const;
};

}  // namespace mavu
