/*
 * Plain value arithmetic: a vector is just its components and is copied freely. The three structs
 * follow one pattern, in which components default to zero, operators work component by component,
 * and length() and normalized() build on squared_length(). Free functions overloaded on the vector
 * type add products, distances, interpolation and bounds, written with those operators where that
 * helps. Indexing and division check nothing, so valid indices and non-zero divisors are up to the
 * caller.
 */
#pragma once
// 2-, 3- and 4-component float vectors. World convention: X right, Y up,
// Z forward (left-handed). Zero-length vectors normalise to zero.
#include "engine/math/scalar.h"

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Index 0 gives x and every other value gives y, even -1 or 7, as there is no range check. The
    // reference lets v[1] = 3 write y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    // Leaves out the square root, so a range test can compare it with a squared limit: (3, 4)
    // gives 25, which is within a reach of 6 because 25 < 36.
    constexpr float squared_length() const { return x * x + y * y; }
    float length() const { return std::sqrt(squared_length()); }
    Vector2 normalized() const {
        const float sq = squared_length();
        // Tested before the root and the division, so a tiny vector becomes exactly zero instead
        // of being blown up to infinity or NaN. Callers that need a unit vector must handle the
        // zero result.
        if (sq < kZeroLengthSquared) return zero();
        // One division, then multiplications: (3, 4) has sq = 25, inv = 0.2 and the result (0.6,
        // 0.8).
        const float inv = 1.0f / std::sqrt(sq);
        return {x * inv, y * inv};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // s is a copy, which matters for v *= v.x: (2, 3) becomes (4, 6). Taken by reference, s would
    // already be 4 when y is scaled.
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // No test for zero: with IEEE floats a zero divisor yields infinities, or NaN for a zero
    // component.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Exact comparison without tolerance: results of different calculations can differ in the last
    // bit, and a vector holding NaN is unequal even to itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D value cannot slip into 3D arithmetic unnoticed. The 2D y stays y, which is
    // the up axis here, not the ground's z.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr float squared_length() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squared_length()); }
    Vector3 normalized() const {
        const float sq = squared_length();
        if (sq < kZeroLengthSquared) return zero();
        // sq overflows to infinity once components pass about 1.8e19; inv is then 0 and finite
        // components give the zero vector.
        const float inv = 1.0f / std::sqrt(sq);
        return {x * inv, y * inv, z * inv};
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr float squared_length() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(squared_length()); }
    // The length covers all four components, w included, so this is not a divide by w: (0, 0, 3,
    // 4) becomes (0, 0, 0.6, 0.8).
    Vector4 normalized() const {
        const float sq = squared_length();
        if (sq < kZeroLengthSquared) return zero();
        const float inv = 1.0f / std::sqrt(sq);
        return {x * inv, y * inv, z * inv, w * inv};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// --- Vector2 ---
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// clamp01 holds t in 0..1, so the result stays between a and b; t = 1 computes a + (b - a), which
// rounding can leave a hair away from b.
constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * clamp01(t); }
// Values of t outside 0..1 extrapolate: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
constexpr Vector2 lerp_unclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
// Chosen for each component on its own, so the result can be neither input: (1, 5) and (3, 2) give
// (1, 2). A NaN makes the comparison false, which picks b's component.
constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
// Unsigned angle in degrees, 0 when either vector is zero.
float angle(Vector2 from, Vector2 to);
// Signed angle in degrees, positive counter-clockwise (from +X toward +Y).
float signed_angle(Vector2 from, Vector2 to);
Vector2 move_towards(Vector2 current, Vector2 target, float max_distance);
Vector2 clamp_length(Vector2 v, float max_length);
Vector2 smooth_damp(Vector2 current, Vector2 target, Vector2& velocity, float smooth_time, float dt,
                    float max_speed = kInfinity);

// --- Vector3 ---
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Component formula (y*z' - z*y', ...): cross(right, up) = forward in this left-handed frame.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    // Trace for right (1, 0, 0) and up (0, 1, 0): the last component is 1 * 1 - 0 * 0 = 1 and the
    // others are 0, which is forward. Swapping the arguments flips the signs and gives back;
    // parallel inputs give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vector3 lerp_unclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
// Unsigned angle in degrees in [0, 180]; 0 when either vector is zero.
float angle(Vector3 from, Vector3 to);
// Angle in degrees, signed by which side of `axis` the turn from `from` to `to` lies.
float signed_angle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 move_towards(Vector3 current, Vector3 target, float max_distance);
Vector3 clamp_length(Vector3 v, float max_length);
Vector3 project(Vector3 v, Vector3 on_normal);
Vector3 project_on_plane(Vector3 v, Vector3 plane_normal);
Vector3 reflect(Vector3 direction, Vector3 normal);
// Spherical interpolation of directions (lengths interpolated linearly), t clamped.
Vector3 slerp(Vector3 a, Vector3 b, float t);
// Rotates current toward target by at most max_radians and changes its length by at most max_length_delta.
Vector3 rotate_towards(Vector3 current, Vector3 target, float max_radians, float max_length_delta);
Vector3 smooth_damp(Vector3 current, Vector3 target, Vector3& velocity, float smooth_time, float dt,
                    float max_speed = kInfinity);

// --- Vector4 ---
constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Interpolates the components in a straight line and does not renormalise, so halfway between two
// different unit vectors the result is shorter than 1.
constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace engine
