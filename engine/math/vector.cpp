/*
 * Angle, movement, projection and interpolation functions for 2-D and 3-D vectors. Templates hold
 * the stepping and length-limiting logic that both sizes share, and the 2-D smooth_damp runs
 * through the 3-D one. The 3-D rotate_towards combines angle, the scalar move_towards and slerp,
 * treating direction and length separately.
 */
#include "engine/math/vector.h"

#include <algorithm>

namespace engine {
namespace {

// Rounding can take the cosine slightly outside [-1, 1], where acos returns NaN.
float angle_from_cos(float cos_angle) { return std::acos(clamp(cos_angle, -1.0f, 1.0f)) * kRadToDeg; }

template <class V>
V move_towards_any(V current, V target, float max_distance) {
    const V d = target - current;
    const float sq = d.squared_length();
    // The zero test avoids dividing by a zero length. The sign test lets a negative max_distance
    // move away: at distance 1 with -2, comparing squares alone (1 <= 4) would jump to the target.
    if (sq == 0.0f || (max_distance >= 0.0f && sq <= max_distance * max_distance)) return target;
    return current + d / std::sqrt(sq) * max_distance;
}

template <class V>
V clamp_length_any(V v, float max_length) {
    // Comparing squares avoids a square root for vectors already short enough, which are returned
    // unchanged.
    return v.squared_length() > max_length * max_length ? v.normalized() * max_length : v;
}

}  // namespace

float angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.squared_length() * to.squared_length());
    // A zero vector has no direction, so the angle is defined as 0 rather than 0 / 0.
    if (denom < 1e-15f) return 0.0f;
    return angle_from_cos(dot(from, to) / denom);
}

float signed_angle(Vector2 from, Vector2 to) {
    const float a = angle(from, to);
    // The sign comes from the 2-D cross product: (1, 0) to (0, 1) gives +90 and the reverse -90.
    // Opposite vectors with a zero cross product give +180.
    return from.x * to.y - from.y * to.x < 0.0f ? -a : a;
}

Vector2 move_towards(Vector2 current, Vector2 target, float max_distance) {
    return move_towards_any(current, target, max_distance);
}

Vector2 clamp_length(Vector2 v, float max_length) { return clamp_length_any(v, max_length); }

Vector2 smooth_damp(Vector2 current, Vector2 target, Vector2& velocity, float smooth_time, float dt, float max_speed) {
    // z starts at 0 in position, target and velocity and stays there, so the speed limit acts on
    // the 2-D length, not on each axis.
    Vector3 v{velocity.x, velocity.y, 0.0f};
    const Vector3 r = smooth_damp(Vector3{current.x, current.y, 0.0f}, Vector3{target.x, target.y, 0.0f}, v,
                                  smooth_time, dt, max_speed);
    velocity = {v.x, v.y};
    return {r.x, r.y};
}

float angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.squared_length() * to.squared_length());
    if (denom < 1e-15f) return 0.0f;
    return angle_from_cos(dot(from, to) / denom);
}

float signed_angle(Vector3 from, Vector3 to, Vector3 axis) {
    const float a = angle(from, to);
    // The axis decides just the sign; the size is the full angle between the vectors, not one
    // measured around the axis.
    return dot(axis, cross(from, to)) < 0.0f ? -a : a;
}

Vector3 move_towards(Vector3 current, Vector3 target, float max_distance) {
    return move_towards_any(current, target, max_distance);
}

Vector3 clamp_length(Vector3 v, float max_length) { return clamp_length_any(v, max_length); }

// Dividing by the squared length means on_normal need not be unit. A near-zero one gives zero, so
// project_on_plane then returns v unchanged.
Vector3 project(Vector3 v, Vector3 on_normal) {
    const float sq = on_normal.squared_length();
    if (sq < kZeroLengthSquared) return Vector3::zero();
    return on_normal * (dot(v, on_normal) / sq);
}

Vector3 project_on_plane(Vector3 v, Vector3 plane_normal) { return v - project(v, plane_normal); }

// Needs a unit normal, since its length enters twice. Direction (1, -1, 0) on normal (0, 1, 0)
// gives (1, 1, 0).
Vector3 reflect(Vector3 direction, Vector3 normal) { return direction - 2.0f * dot(normal, direction) * normal; }

Vector3 slerp(Vector3 a, Vector3 b, float t) {
    t = clamp01(t);
    const float la = a.length(), lb = b.length();
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    const Vector3 na = a / la, nb = b / lb;
    const float cos_angle = clamp(dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(cos_angle) * t;
    // Removes the part of nb along na, leaving the perpendicular direction in which to turn.
    Vector3 rel = nb - na * cos_angle;
    // Nothing is left when the vectors are parallel or opposite. Parallel ones need no turn, so a
    // plain lerp is enough.
    if (rel.squared_length() < kZeroLengthSquared) {
        if (cos_angle > 0.0f) return lerp(a, b, t);
        // Opposite directions: turn about any perpendicular axis.
        rel = std::fabs(na.x) < 0.9f ? cross(na, Vector3::right()) : cross(na, Vector3::up());
    }
    rel = rel.normalized();
    // Length is blended apart from direction: lengths 1 and 3 at t = 0.5 give 2, where a straight
    // lerp would cut the corner.
    return (na * std::cos(theta) + rel * std::sin(theta)) * lerp_unclamped(la, lb, t);
}

Vector3 rotate_towards(Vector3 current, Vector3 target, float max_radians, float max_length_delta) {
    const float lc = current.length(), lt = target.length();
    if (lc < 1e-6f || lt < 1e-6f) return move_towards(current, target, max_length_delta);
    // angle() returns degrees, while max_radians is in radians.
    const float angle_rad = angle(current, target) * kDegToRad;
    const float new_length = move_towards(lc, lt, max_length_delta);
    if (angle_rad <= 1e-6f) return target.normalized() * new_length;
    // With the vectors pi/2 apart and max_radians at pi/6, t is 1/3. Tiny angles have already
    // returned, so the divisor is not zero.
    const float t = std::min(1.0f, max_radians / angle_rad);
    return slerp(current.normalized(), target.normalized(), t).normalized() * new_length;
}

Vector3 smooth_damp(Vector3 current, Vector3 target, Vector3& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 original_target = target;
    // Limits the length of the whole offset, so the speed cap keeps its direction; capping each
    // axis would bend the path.
    change = clamp_length(change, max_speed * smooth_time);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    Vector3 result = target + (change + temp) * exp;
    // A positive dot product means the result lies beyond the target as seen from the start, so it
    // is pulled back onto the target.
    if (dot(original_target - current, result - original_target) > 0.0f) {
        result = original_target;
        velocity = dt > 0.0f ? (result - original_target) / dt : Vector3::zero();
    }
    return result;
}

}  // namespace engine
