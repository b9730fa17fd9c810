#pragma once
// Unit quaternions for rotations. Convention (left-handed, Y up, Z forward):
// Euler angles (x, y, z) in degrees are applied Z first, then X, then Y; a
// positive yaw (about +Y) turns +Z toward +X, a positive pitch (about +X) turns
// +Z toward -Y, a positive roll (about +Z) turns +X toward +Y.
#include "engine/math/vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
    static Quaternion angle_axis(float degrees, Vector3 axis);
    // Euler angles in degrees, applied Z, X, Y.
    static Quaternion euler(Vector3 degrees);
    static Quaternion euler(float x, float y, float z) { return euler({x, y, z}); }
    // The rotation whose +Z is `forward` and whose +Y is as close to `up` as possible.
    // A zero forward gives identity; forward parallel to up falls back to the shortest turn from +Z.
    static Quaternion look_rotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation turning `from` onto `to`.
    static Quaternion from_to_rotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in [0, 360), such that euler(result) == *this.
    Vector3 euler_angles() const;
    // Angle (degrees, [0, 180]) and unit axis; identity gives 0 and +X.
    void to_angle_axis(float& degrees, Vector3& axis) const;

    constexpr Quaternion conjugate() const { return {-x, -y, -z, w}; }
    Quaternion inverse() const;
    Quaternion normalized() const;

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates a vector.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * cross(u, v);
        return v + q.w * t + cross(u, t);
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Angle in degrees between two rotations, [0, 180].
float angle(Quaternion a, Quaternion b);
// Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
Quaternion lerp(Quaternion a, Quaternion b, float t);
Quaternion lerp_unclamped(Quaternion a, Quaternion b, float t);
// Spherical interpolation along the shorter arc; t clamped to [0, 1].
Quaternion slerp(Quaternion a, Quaternion b, float t);
Quaternion slerp_unclamped(Quaternion a, Quaternion b, float t);
// Turns `from` toward `to` by at most max_degrees.
Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees);
// True when both describe the same rotation within a small tolerance (q and -q are equal).
bool same_rotation(Quaternion a, Quaternion b, float tolerance_degrees = 0.01f);

}  // namespace engine
