/*
 * Builds, combines, inverts and applies 4x4 float transforms. The translation, rotation, scaling
 * and projection builders start from a default matrix, which is the identity, and write just the
 * entries that differ, so they depend on that default. look_at chains translation, rotation, the
 * matrix product and inverse, while inverse and determinant share one adjugate helper. The raw
 * indices assume column-major storage: m[12] to m[14] hold the translation, and m[3], m[7], m[11],
 * m[15] form the projective row.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::translation(Vector3 t) {
    Matrix4x4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

// Normalizes first because these formulas give a pure rotation for unit quaternions only; other
// lengths would add distortion. For a 90 degree yaw, q is about (0, 0.7071, 0, 0.7071), so yy and
// wy are 0.5, at(0, 2) becomes 1 and at(2, 0) becomes -1: +Z lands on +X.
Matrix4x4 Matrix4x4::rotation(Quaternion q) {
    q = q.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.at(0, 0) = 1.0f - 2.0f * (yy + zz);
    r.at(0, 1) = 2.0f * (xy - wz);
    r.at(0, 2) = 2.0f * (xz + wy);
    r.at(1, 0) = 2.0f * (xy + wz);
    r.at(1, 1) = 1.0f - 2.0f * (xx + zz);
    r.at(1, 2) = 2.0f * (yz - wx);
    r.at(2, 0) = 2.0f * (xz - wy);
    r.at(2, 1) = 2.0f * (yz + wx);
    r.at(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::scaling(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = rotation(q);
    // Multiplying whole columns equals rotation * scaling without a full matrix product. Scaling
    // rows instead would apply the scale after the turn, along the parent's axes.
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= s.x;
        r.m[4 + i] *= s.y;
        r.m[8 + i] *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

// Puts view-space z into clip w, so the later divide by w shrinks distant things. With near 1 and
// far 3, m[10] is 2 and m[14] is -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
// The aspect must not be zero and the two planes must differ.
Matrix4x4 Matrix4x4::perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane) {
    const float f = 1.0f / std::tan(fov_y_degrees * kDegToRad * 0.5f);
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (far_plane + near_plane) / (far_plane - near_plane);
    r.m[11] = 1.0f;
    r.m[14] = -2.0f * far_plane * near_plane / (far_plane - near_plane);
    // Clears the identity's 1; left in place, w would be z + 1 and the depth mapping would be off.
    r.m[15] = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float near_plane, float far_plane) {
    Matrix4x4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = 2.0f / (far_plane - near_plane);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(far_plane + near_plane) / (far_plane - near_plane);
    return r;
}

// Places the camera in the world, then inverts that to go from world to view. When target equals
// eye, look_rotation returns identity and the result just moves the world by -eye.
Matrix4x4 Matrix4x4::look_at(Vector3 eye, Vector3 target, Vector3 up) {
    const Quaternion q = Quaternion::look_rotation(target - eye, up);
    return (translation(eye) * rotation(q)).inverse();
}

Matrix4x4 Matrix4x4::transposed() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.at(row, c) = at(c, row);
    return r;
}

namespace {

// Cofactor expansion; fills `inv` with the adjugate and returns the determinant.
float adjugate(const float* m, float* inv) {
    // Each entry is a signed 3x3 minor stored at its transposed place. inv must not overlap m,
    // because later entries still read elements of m that earlier writes would have replaced.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
    // Expands along the first column of m, whose cofactors are already in inv[0], inv[4], inv[8]
    // and inv[12].
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

// Computes the full adjugate and drops it, so a caller that also needs the inverse pays for that
// work twice.
float Matrix4x4::determinant() const {
    float inv[16];
    return adjugate(m, inv);
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    const float det = adjugate(m, r.m);
    // Compares with exact zero because small determinants can be valid: a uniform scale of 0.001
    // has a determinant of about 1e-9 and still inverts. The finite check catches NaN and
    // overflow.
    if (det == 0.0f || !std::isfinite(det)) {
        // r already holds the adjugate here, so it has to be cleared by hand.
        for (float& v : r.m) v = 0.0f;
        return r;
    }
    const float inv_det = 1.0f / det;
    for (float& v : r.m) v *= inv_det;
    return r;
}

Vector3 Matrix4x4::multiply_point(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1.0f};
    // A w of zero, such as a point at view z = 0 under perspective(), is treated as 1, so the
    // coordinates come back undivided.
    const float w = r.w == 0.0f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

// Matches multiply_point when the bottom row is 0, 0, 0, 1. With a perspective matrix the two
// differ, as no divide happens here.
Vector3 Matrix4x4::multiply_point3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Same as transforming with w = 0. Scale still applies, so a unit vector may not stay unit.
Vector3 Matrix4x4::multiply_vector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Column c of the result is a applied to column c of b, so in a * b the transform b acts first.
// Writing to a local keeps both operands intact while they are read.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] + a.m[8 + row] * b.m[c * 4 + 2] +
                               a.m[12 + row] * b.m[c * 4 + 3];
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// Exact comparison without tolerance: matrices reached by different arithmetic can differ, and one
// holding NaN does not even equal itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
