#pragma once
// 4x4 float matrix, column-major storage (m[column * 4 + row]) so it can be
// handed to OpenGL as is. Points are column vectors: M * p.
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 translation(Vector3 t);
    static Matrix4x4 rotation(Quaternion q);
    static Matrix4x4 scaling(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
    // Projection for a view space looking down +Z (left-handed), mapping depth
    // near..far to OpenGL clip z -1..1. fov_y in degrees.
    static Matrix4x4 perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float near_plane, float far_plane);
    // World-to-view matrix of a camera at `eye` looking at `target` (+Z forward in view space).
    static Matrix4x4 look_at(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

    constexpr float& at(int row, int column) { return m[column * 4 + row]; }
    constexpr float at(int row, int column) const { return m[column * 4 + row]; }
    Vector4 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    Vector4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }

    Matrix4x4 transposed() const;
    float determinant() const;
    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;

    // Full projective transform (divides by w).
    Vector3 multiply_point(Vector3 p) const;
    // Affine transform of a point (ignores the projective row).
    Vector3 multiply_point3x4(Vector3 p) const;
    // Transforms a direction (no translation).
    Vector3 multiply_vector(Vector3 v) const;
    Vector3 get_translation() const { return {m[12], m[13], m[14]}; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
