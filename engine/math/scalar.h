#pragma once
// Scalar helpers shared by the vector types, curves and game code: clamping,
// interpolation, wrapping, damping and saturating float-to-int conversion.
// Angles are in degrees unless a name says otherwise.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
// Below this squared length a vector counts as zero (it normalises to zero).
inline constexpr float kZeroLengthSquared = 1e-10f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// t is clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverse_lerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// Wraps t into [0, length).
inline float repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Bounces t between 0 and length.
inline float ping_pong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Moves current toward target by at most max_delta (a negative max_delta moves away).
inline float move_towards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

// Shortest signed difference between two angles, in (-180, 180].
inline float delta_angle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }
inline float move_towards_angle(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    if (-max_delta < d && d < max_delta) return target;
    return move_towards(current, current + d, max_delta);
}

// Hermite ease between from and to; t clamped.
constexpr float smooth_step(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring toward target. velocity is carried between calls;
// smooth_time (s) is roughly the time to reach the target; dt in seconds.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                  float max_speed = kInfinity);

inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Saturating conversions: NaN gives 0, values beyond the int range give INT_MIN/INT_MAX.
int to_int_saturating(double v);  // truncates toward zero
inline int round_to_int(float v) { return to_int_saturating(std::nearbyint(static_cast<double>(v))); }
inline int floor_to_int(float v) { return to_int_saturating(std::floor(static_cast<double>(v))); }
inline int ceil_to_int(float v) { return to_int_saturating(std::ceil(static_cast<double>(v))); }

}  // namespace engine
