/*
 * Builds, inverts and takes apart 4x4 matrices, handing projections, inverse, transpose and
 * determinant to GLM. Values cross over through toGlm and fromGlm, both column by column, so no
 * transposing is needed. trs and decompose work on the columns directly and are counterparts: one
 * scales the turned axes, the other measures their lengths.
 */
#include "engine/math/Matrix4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace mavu {
namespace {

glm::mat4 toGlm(const Matrix4& m) { return glm::make_mat4(m.data()); }

Matrix4 fromGlm(const glm::mat4& m) {
    Matrix4 result;
    for (int i = 0; i < 4; ++i) result[i] = {m[i].x, m[i].y, m[i].z, m[i].w};
    return result;
}

}  // namespace

// Columns 0 to 2 are the turned axes times their scale, so scale applies first, then rotation,
// then position; q must have unit length.
Matrix4 Matrix4::trs(Vector3 position, Quaternion q, Vector3 scale) {
    float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z, xy = 2 * q.x * q.y, xz = 2 * q.x * q.z;
    float yz = 2 * q.y * q.z, wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
    return {{Vector4{1 - yy - zz, xy + wz, xz - wy, 0} * scale.x, Vector4{xy - wz, 1 - xx - zz, yz + wx, 0} * scale.y,
             Vector4{xz + wy, yz - wx, 1 - xx - yy, 0} * scale.z, Vector4{position, 1}}};
}

Matrix4 Matrix4::perspective(float verticalDegrees, float aspect, float near, float far) {
    float radians = clamp(verticalDegrees, 1e-3f, 179.9f) * Deg2Rad;
    return fromGlm(glm::perspectiveLH_NO(radians, aspect > 1e-4f ? aspect : 1e-4f, near, far));
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float near, float far) {
    // An empty range would divide by 0; the answer is then the identity.
    if (left == right || bottom == top || near == far) return {};
    return fromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::inverse() const {
    // Interface scales of 1/1000 in three axes leave a determinant that single precision handles badly.
    glm::dmat4 wide(toGlm(*this));
    return fromGlm(glm::determinant(wide) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(wide)));
}

Matrix4 Matrix4::transposed() const { return fromGlm(glm::transpose(toGlm(*this))); }

float Matrix4::determinant() const { return glm::determinant(toGlm(*this)); }

void Matrix4::decompose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
    Vector3 x = columns[0].xyz(), y = columns[1].xyz(), z = columns[2].xyz();
    position = columns[3].xyz();
    // A mirrored matrix has its flip put on x: scale (1, -1, 1) comes back as (-1, 1, 1) with a
    // half turn about z.
    scale = {x.length() * sign(dot(cross(x, y), z)), y.length(), z.length()};
    // Only y and z are needed, so a zero x scale still yields a rotation.
    rotation = scale.y > 0 && scale.z > 0 ? Quaternion::lookRotation(z / scale.z, y / scale.y) : Quaternion{};
}

}  // namespace mavu
