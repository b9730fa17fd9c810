/*
 * Pins down the rotation convention and checks the quaternion functions against it. A table fixes
 * the axes, the signs and the Euler order by turning known vectors; the later tests build on that
 * through round trips, look directions, interpolation and axis-angle forms. Results are mostly
 * compared by their effect on a vector or with same_rotation, because different Euler triples, or
 * a quaternion and its negative, can stand for the same rotation.
 */
#include "tests/engine/math/math_test_util.h"

namespace engine {
namespace {

// One row of the table: rotating input by euler, given in degrees as pitch, yaw and roll, must
// give expected.
struct RotationCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// The convention table: left-handed, Y up, Z forward; Euler applied Z, X, Y.
TEST(Rotation, ConventionTable) {
    const RotationCase cases[] = {
        {"yaw +90 turns forward to right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        {"yaw +90 turns right to back", {0, 90, 0}, Vector3::right(), Vector3::back()},
        {"pitch +90 turns forward to down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        {"pitch +90 turns up to forward", {90, 0, 0}, Vector3::up(), Vector3::forward()},
        {"roll +90 turns right to up", {0, 0, 90}, Vector3::right(), Vector3::up()},
        // Z first, then X, then Y: roll right->up, pitch up->forward, yaw forward->right.
        {"order Z then X then Y", {90, 90, 90}, Vector3::right(), Vector3::right()},
        // Pitch first then yaw: forward pitched down stays down under yaw.
        {"pitch then yaw", {90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Yaw is applied last, so it turns the pitched forward around the world up.
        {"pitch 45 then yaw 90", {45, 90, 0}, Vector3::forward(), Vector3(0.70710678f, -0.70710678f, 0)},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure, since the check below reports the same expression for
        // all rows.
        SCOPED_TRACE(c.name);
        EXPECT_VEC3_NEAR(Quaternion::euler(c.euler) * c.input, c.expected, 1e-5f);
    }
}

TEST(Rotation, EulerAnglesRoundTrip) {
    const Vector3 samples[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {89, 45, 12}, {300, 120, 60}};
    for (const Vector3& e : samples) {
        const Quaternion q = Quaternion::euler(e);
        const Vector3 back = q.euler_angles();
        // Compares rotations rather than angles, as the conversion may return another triple that
        // means the same turn.
        EXPECT_TRUE(same_rotation(Quaternion::euler(back), q, 0.01f)) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    EXPECT_VEC3_NEAR(Quaternion::euler(10, 20, 30).euler_angles(), Vector3(10, 20, 30), 1e-3f);
    // Angles come back in the range from 0 up to 360, so -90 returns as 270.
    EXPECT_VEC3_NEAR(Quaternion::euler(0, -90, 0).euler_angles(), Vector3(0, 270, 0), 1e-3f);
    // Gimbal: straight down keeps the direction even though roll folds into yaw.
    const Quaternion down = Quaternion::euler(90, 30, 40);
    // At pitch 90, yaw and roll turn about the same vertical line in opposite senses, so only
    // their difference counts: (90, 30, 40) is the same rotation as (90, -10, 0). The separate
    // angles cannot be recovered, hence no check on them.
    EXPECT_TRUE(same_rotation(Quaternion::euler(down.euler_angles()), down, 0.05f));
}

TEST(Rotation, LookRotation) {
    // A zero vector has no direction, so the result is no rotation.
    EXPECT_EQ(Quaternion::look_rotation(Vector3::zero()), Quaternion::identity());
    EXPECT_VEC3_NEAR(Quaternion::look_rotation(Vector3::right()).euler_angles(), Vector3(0, 90, 0), 1e-3f);
    EXPECT_VEC3_NEAR(Quaternion::look_rotation(Vector3::back()) * Vector3::forward(), Vector3::back(), 1e-5f);
    // Looking back is a half turn about the vertical; pitching over instead would also face back
    // but leave up pointing down.
    EXPECT_VEC3_NEAR(Quaternion::look_rotation(Vector3::back()) * Vector3::up(), Vector3::up(), 1e-5f);
    const Quaternion q = Quaternion::look_rotation({1, 1, 0});
    EXPECT_VEC3_NEAR(q * Vector3::forward(), Vector3(1, 1, 0).normalized(), 1e-5f);
    EXPECT_NEAR(dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f) << "right stays level";
    // Forward parallel to up still looks that way.
    EXPECT_VEC3_NEAR(Quaternion::look_rotation(Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-5f);
    // Along the up axis, forward and up have a zero cross product, which gives no right axis, so
    // this direction needs its own handling just as straight up does.
    EXPECT_VEC3_NEAR(Quaternion::look_rotation(Vector3::down()) * Vector3::forward(), Vector3::down(), 1e-5f);
}

TEST(Rotation, InterpolationClampsT) {
    const Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    // The clamped forms stop at the ends: 2 acts as 1 and -1 acts as 0.
    EXPECT_TRUE(same_rotation(slerp(a, b, 2.0f), b));
    EXPECT_TRUE(same_rotation(slerp(a, b, -1.0f), a));
    EXPECT_TRUE(same_rotation(lerp(a, b, 5.0f), b));
    EXPECT_NEAR(angle(a, slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // Without clamping, t = 2 carries the 90 degree turn on to 180.
    EXPECT_NEAR(angle(a, slerp_unclamped(a, b, 2.0f)), 180.0f, 1e-2f);
    // Shorter arc even when the target is given with its sign flipped.
    const Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    // Blending towards nb without first flipping its sign would go the long way round and be 135
    // degrees from a at the halfway point.
    EXPECT_NEAR(angle(a, slerp(a, nb, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(angle(a, rotate_towards(a, b, 30.0f)), 30.0f, 1e-3f);
    // The limit of 300 exceeds the 90 degrees left, so the turn stops on b and does not overshoot.
    EXPECT_TRUE(same_rotation(rotate_towards(a, b, 300.0f), b));
}

TEST(Rotation, FromToAndAngleAxis) {
    EXPECT_VEC3_NEAR(Quaternion::from_to_rotation(Vector3::forward(), Vector3::up()) * Vector3::forward(),
                     Vector3::up(), 1e-5f);
    // Opposite vectors leave the turning axis open, as their cross product is zero. The test
    // therefore checks only where forward ends up, not which way it turned.
    EXPECT_VEC3_NEAR(Quaternion::from_to_rotation(Vector3::forward(), Vector3::back()) * Vector3::forward(),
                     Vector3::back(), 1e-5f);
    EXPECT_VEC3_NEAR(Quaternion::angle_axis(90, Vector3::up()) * Vector3::forward(), Vector3::right(), 1e-5f);
    // A zero axis cannot be normalised and yields the identity.
    EXPECT_EQ(Quaternion::angle_axis(90, Vector3::zero()), Quaternion::identity());
    float deg;
    Vector3 axis;
    // The axis has length 2 on purpose: it is normalised on the way in, so a unit axis comes back.
    // Both arguments of to_angle_axis are outputs.
    Quaternion::angle_axis(60, {0, 0, 2}).to_angle_axis(deg, axis);
    EXPECT_NEAR(deg, 60.0f, 1e-3f);
    EXPECT_VEC3_NEAR(axis, Vector3::forward(), 1e-5f);
    const Quaternion q = Quaternion::euler(20, 40, 60);
    EXPECT_TRUE(same_rotation(q * q.inverse(), Quaternion::identity()));
}

}  // namespace
}  // namespace engine
