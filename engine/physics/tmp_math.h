/*
 * Supplies single-precision vector and quaternion values with the arithmetic that positions,
 * directions and rotations need. Quaternion::angle_axis makes a rotation from degrees, and
 * multiplying a quaternion by a vector applies it.
 */
#pragma once
// Stand-in for engine/math until it lands (same names and signatures); replaced by it.
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr float squared_length() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squared_length()); }
    // A vector no longer than 1e-5 gives zero instead of a division by almost nothing, so the
    // result is not always of unit length.
    Vector3 normalized() const {
        float l = length();
        return l > 1e-5f ? Vector3{x / l, y / l, z / l} : Vector3{};
    }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Exact comparison without tolerance: results that differ by rounding are unequal, and a NaN
    // component makes a vector unequal to itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: (1, 0, 0) x (0, 1, 0) is (0, 0, 1), and swapping them
// gives (0, 0, -1).
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static Quaternion angle_axis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        // Half the angle, in radians: 90 degrees gives about 0.785. A zero axis leaves x, y and z
        // at 0, which rotates nothing.
        float h = degrees * 3.14159265f / 360.0f;
        return {n.x * std::sin(h), n.y * std::sin(h), n.z * std::sin(h), std::cos(h)};
    }
    // Rotates v without building a matrix; q must have unit length. For 90 degrees about Y, q is
    // about (0, 0.707, 0, 0.707); with v = (0, 0, 1), t is (1.414, 0, 0), and the sum (0, 0, 1) +
    // (1, 0, 0) + (0, 0, -1) gives (1, 0, 0).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * cross(u, v);
        return v + q.w * t + cross(u, t);
    }
    // Compares components, not rotations: q and -q turn vectors alike but are unequal here.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

}  // namespace engine
