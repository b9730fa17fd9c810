/*
 * Converts rotations between quaternions, axis and angle, Euler angles and directions, and
 * measures or blends them. Much of the code passes its input or result through normalized(), so
 * slightly drifted quaternions are accepted there. Since q and -q describe the same turn,
 * measuring and blending handle the sign of the dot product first. look_rotation falls back on
 * from_to_rotation, which uses angle_axis for half turns, and rotate_towards combines angle with
 * slerp_unclamped.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Quaternion from an orthonormal basis given as the images of +X, +Y, +Z.
Quaternion from_basis(Vector3 right, Vector3 up, Vector3 forward) {
    // The three vectors are the columns of the rotation matrix. They must form a proper rotation,
    // not a mirrored basis, which no quaternion can express.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component whose magnitude is at least about 0.5, so s, four
    // times that component, never gets near zero as a divisor. For a half turn about +Y the
    // diagonal is -1, 1, -1 and the trace -1; the m11 branch gives s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float wrap_degrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign of its input, so -90 becomes 270 here.
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay inside
    // [0, 360).
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::angle_axis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(Vector3 degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f;
    const float hy = degrees.y * kDegToRad * 0.5f;
    const float hz = degrees.z * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, giving roll, pitch, then yaw. euler_angles() solves for
    // this very order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::look_rotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = cross(up, f);
    if (r.squared_length() < 1e-12f) return from_to_rotation(Vector3::forward(), f);
    r = r.normalized();
    // Rebuilding up from forward and right makes the basis orthogonal even when `up` is tilted.
    // Forward (0, 0, 1) with up (0, 1, 1) gives right (1, 0, 0) and u = (0, 1, 0).
    const Vector3 u = cross(f, r);
    return from_basis(r, u, f);
}

Quaternion Quaternion::from_to_rotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions both the cross product and 1 + d shrink to zero, so the general
    // formula below has no axis to offer.
    if (d <= -1.0f + 1e-6f) {
        // Half turn about any axis perpendicular to `from`; prefer +Y so a turned-around forward stays upright.
        Vector3 axis = cross(Vector3::up(), a);
        if (axis.squared_length() < 1e-12f) axis = cross(Vector3::right(), a);
        return angle_axis(180.0f, axis);
    }
    // The cross product has length sin(angle) and w is 1 + cos(angle); normalizing that pair
    // yields the half-angle sine and cosine without trigonometry. At 90 degrees both are 1 and
    // become 0.7071.
    const Vector3 c = cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Vector3 Quaternion::euler_angles() const {
    const Quaternion q = normalized();
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sx = clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near vertical pitch, cos(pitch) approaches zero and scales down both arguments of each
    // atan2, so yaw and roll can't be told apart.
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: roll folds into yaw.
        ex = sx > 0.0f ? kPi * 0.5f : -kPi * 0.5f;
        // With roll fixed at 0, m00 is cos(yaw) and m20 is -sin(yaw). The angles may differ from
        // those given to euler() yet describe the same turn: (90, 30, 10) comes back as about (90,
        // 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {wrap_degrees(ex * kRadToDeg), wrap_degrees(ey * kRadToDeg), wrap_degrees(ez * kRadToDeg)};
}

void Quaternion::to_angle_axis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing the sign with w >= 0 keeps the angle within 180: 270 degrees about +Y is reported
    // as 90 about -Y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(clamp(q.w, -1.0f, 1.0f)) * kRadToDeg;
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

// Dividing by the squared length also inverts non-unit quaternions; for unit ones this equals
// conjugate(). A near-zero quaternion gives identity.
Quaternion Quaternion::inverse() const {
    const float sq = dot(*this, *this);
    if (sq < kZeroLengthSquared) return identity();
    const float inv = 1.0f / sq;
    return {-x * inv, -y * inv, -z * inv, w * inv};
}

Quaternion Quaternion::normalized() const {
    const float sq = dot(*this, *this);
    // Already unit to float precision (stored rotations are): nothing to divide.
    if (std::fabs(sq - 1.0f) <= 4.0f * std::numeric_limits<float>::epsilon()) return *this;
    if (sq < kZeroLengthSquared) return identity();
    const float inv = 1.0f / std::sqrt(sq);
    return {x * inv, y * inv, z * inv, w * inv};
}

float angle(Quaternion a, Quaternion b) {
    const float d = std::fabs(dot(a.normalized(), b.normalized()));
    // acos is steep near 1: one float step below it already reads as about 0.04 degrees. The
    // cutoff turns such rounding noise into an exact 0, which rotate_towards tests for.
    return d >= 1.0f - 1e-7f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quaternion lerp_unclamped(Quaternion a, Quaternion b, float t) {
    // Negating b keeps its rotation but puts it on the nearer side of a, so the blend takes the
    // short way round.
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion lerp(Quaternion a, Quaternion b, float t) { return lerp_unclamped(a, b, clamp01(t)); }

Quaternion slerp_unclamped(Quaternion a, Quaternion b, float t) {
    a = a.normalized();
    b = b.normalized();
    float d = dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero and the weights below would lose
    // precision; the straight blend is almost identical there.
    if (d > 0.9995f) return lerp_unclamped(a, b, t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion slerp(Quaternion a, Quaternion b, float t) { return slerp_unclamped(a, b, clamp01(t)); }

Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees) {
    const float a = angle(from, to);
    if (a <= 0.0f) return to;
    // Converts the step to a fraction of the whole angle: 30 of 90 degrees gives t = 1/3. The cap
    // at 1 prevents overshoot, while a negative max_degrees gives a negative t and turns away from
    // `to`.
    return slerp_unclamped(from, to, std::min(1.0f, max_degrees / a));
}

bool same_rotation(Quaternion a, Quaternion b, float tolerance_degrees) { return angle(a, b) <= tolerance_degrees; }

}  // namespace engine
