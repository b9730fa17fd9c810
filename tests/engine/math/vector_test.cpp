/*
 * Checks vectors, scalar helpers, matrices, simple shapes and colours against values worked out by
 * hand. Many cases sit on edges where a plain formula would divide by zero, overshoot or overflow,
 * such as zero vectors, equal range ends and singular matrices. Exact comparison is used where a
 * result must be exactly a limit or a copied value, and a tolerance where rounding is expected.
 */
#include "tests/engine/math/math_test_util.h"

#include <climits>
#include <limits>

namespace engine {
namespace {

TEST(Vector, ZeroNormalisesToZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_EQ(Vector4::zero().normalized(), Vector4::zero());
    // A length of 1e-7 counts as zero, since dividing by it would turn rounding noise into a
    // direction.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    EXPECT_VEC3_NEAR(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f), 1e-6f);
}

TEST(Vector, CrossFollowsLeftHandedAxes) {
    EXPECT_EQ(cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector, Angles) {
    EXPECT_NEAR(angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-3f);
    EXPECT_NEAR(angle(Vector3::forward(), Vector3(1, 0, 1)), 45.0f, 1e-4f);
    // The angle to a zero vector is defined as 0, where the plain formula would divide by zero.
    EXPECT_EQ(angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Positive means the turn from forward to right about up, the same sense as a positive yaw.
    EXPECT_NEAR(signed_angle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(signed_angle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(angle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(signed_angle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
}

TEST(Vector, MoveTowardsAndClamp) {
    EXPECT_EQ(move_towards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // Only 1 unit is left, less than the step of 3, so the result is the target itself.
    EXPECT_EQ(move_towards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_VEC3_NEAR(clamp_length(Vector3(0, 10, 0), 2), Vector3(0, 2, 0), 1e-6f);
    // Removes the part along the normal, here the 2 in y.
    EXPECT_VEC3_NEAR(project_on_plane(Vector3(1, 2, 3), Vector3::up()), Vector3(1, 0, 3), 1e-6f);
    EXPECT_VEC3_NEAR(reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0), 1e-6f);
    EXPECT_VEC3_NEAR(slerp(Vector3::forward(), Vector3::right(), 0.5f), Vector3(1, 0, 1).normalized(), 1e-5f);
}

TEST(Scalar, ClampLerpRepeatPingPong) {
    EXPECT_EQ(clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(clamp01(-2.0f), 0.0f);
    EXPECT_EQ(lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(lerp_unclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(inverse_lerp(10.0f, 20.0f, 15.0f), 0.5f);
    // Equal ends would mean dividing by zero; the answer is 0.
    EXPECT_EQ(inverse_lerp(1.0f, 1.0f, 5.0f), 0.0f);
    EXPECT_NEAR(repeat(7.5f, 3.0f), 1.5f, 1e-6f);
    // The result stays in the range from 0 to 3 for negative input too, where a plain remainder
    // would give -1.
    EXPECT_NEAR(repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    // The value runs up to 3 and back down with a period of 6: 4 is one past the top, giving 2,
    // and 7 is one into the next round, giving 1.
    EXPECT_NEAR(ping_pong(4.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(ping_pong(7.0f, 3.0f), 1.0f, 1e-6f);
    EXPECT_EQ(move_towards(0.0f, 5.0f, 2.0f), 2.0f);
    EXPECT_EQ(move_towards(4.5f, 5.0f, 2.0f), 5.0f);
    // Takes the short way across 360: from 350 to 10 is +20, not -340.
    EXPECT_NEAR(delta_angle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(delta_angle(10.0f, 350.0f), -20.0f, 1e-4f);
}

TEST(Scalar, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // The velocity v is read and updated by the call, so the same variable has to be passed on
        // each step of one motion.
        x = smooth_damp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    Vector3 vel, p;
    // With the speed limited to 3, the 5 units take at least 1.7 seconds; 300 steps of 1/60 give 5
    // seconds.
    for (int i = 0; i < 300; ++i) p = smooth_damp(p, Vector3(0, 0, 5), vel, 0.2f, 1.0f / 60.0f, 3.0f);
    EXPECT_VEC3_NEAR(p, Vector3(0, 0, 5), 1e-3f);
    // max_speed caps the approach speed.
    vel = {};
    p = smooth_damp(Vector3::zero(), Vector3(0, 0, 100), vel, 0.1f, 0.1f, 1.0f);
    // A speed of 1 for 0.1 seconds covers 0.1, so the bound of 0.2 leaves some room while still
    // failing if the cap is ignored.
    EXPECT_LE(p.z, 0.2f);
}

TEST(Scalar, SaturatingFloatToInt) {
    EXPECT_EQ(round_to_int(2.5f), 2);  // to nearest even
    EXPECT_EQ(round_to_int(-1.6f), -2);
    EXPECT_EQ(floor_to_int(-0.5f), -1);
    EXPECT_EQ(ceil_to_int(0.1f), 1);
    // Converting an out-of-range float to int is undefined in C++, so the limits have to be
    // applied before the cast; NaN becomes 0.
    EXPECT_EQ(round_to_int(1e20f), INT_MAX);
    EXPECT_EQ(round_to_int(-1e20f), INT_MIN);
    EXPECT_EQ(floor_to_int(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(round_to_int(std::numeric_limits<float>::quiet_NaN()), 0);
    // Cuts towards zero, unlike floor, which would give -4.
    EXPECT_EQ(to_int_saturating(-3.9), -3);
}

TEST(Matrix, TrsInverseAndTransforms) {
    const Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotation, then translation: forward becomes (0, 0, 2), the yaw turns it to (2,
    // 0, 0), and adding (1, 2, 3) gives (3, 2, 3). As a vector, below, it skips the translation.
    EXPECT_VEC3_NEAR(m.multiply_point3x4(Vector3::forward()), Vector3(3, 2, 3), 1e-5f);
    EXPECT_VEC3_NEAR(m.multiply_vector(Vector3::forward()), Vector3(2, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(m.inverse().multiply_point3x4(Vector3(3, 2, 3)), Vector3::forward(), 1e-5f);
    const Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Matrix4x4::identity().m[i], 1e-5f);
    // The determinant is the product of the scales, 2 * 2 * 2, as rotation and translation do not
    // change volume.
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    Matrix4x4 singular = Matrix4x4::scaling({1, 0, 1});
    // A zero scale cannot be undone; the inverse holds 0 here instead of an infinity or NaN.
    EXPECT_EQ(singular.inverse().m[0], 0.0f);
}

TEST(Matrix, PerspectiveMapsNearAndFar) {
    const Matrix4x4 p = Matrix4x4::perspective(60, 1.5f, 0.5f, 100.0f);
    // Depth runs from -1 at the near plane to 1 at the far plane, after the divide by w that
    // multiply_point does.
    EXPECT_NEAR(p.multiply_point({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.multiply_point({0, 0, 100.0f}).z, 1.0f, 1e-4f);
    EXPECT_GT(p.multiply_point({1, 0, 10}).x, 0.0f) << "+X is right on screen";
    const Matrix4x4 view = Matrix4x4::look_at({0, 0, -10}, Vector3::zero());
    // The camera looks along +Z in view space, so a target 10 units ahead has z = +10.
    EXPECT_VEC3_NEAR(view.multiply_point3x4(Vector3::zero()), Vector3(0, 0, 10), 1e-5f);
}

TEST(Shapes, RectBoundsRayPlane) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.contains({0, 0}));
    // The low edges belong to the rectangle and the high edges do not, so rectangles that only
    // touch do not overlap.
    EXPECT_FALSE(r.contains({10, 2}));
    EXPECT_TRUE(r.overlaps(Rect(9, 4, 3, 3)));
    EXPECT_FALSE(r.overlaps(Rect(10, 0, 3, 3)));
    // Built from centre and full size, so this box runs from -1 to 1 and, unlike Rect, contains
    // its upper corner.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.contains({1, 1, 1}));
    b.encapsulate(Vector3(3, 0, 0));
    EXPECT_VEC3_NEAR(b.max(), Vector3(3, 1, 1), 1e-6f);
    float d = 0;
    EXPECT_TRUE(Bounds({0, 0, 5}, {2, 2, 2}).intersect_ray(Ray({0, 0, 0}, Vector3::forward()), d));
    // The box at z = 5 is 2 deep, so its near face is at 4.
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(Bounds({5, 0, 5}, {2, 2, 2}).intersect_ray(Ray({0, 0, 0}, Vector3::forward()), d));
    EXPECT_TRUE(Plane(Vector3::up(), Vector3::zero()).raycast(Ray({0, 10, 0}, {0, -1, 1}), d));
    // Checks the point rather than d, which depends on whether the ray keeps its direction's
    // length.
    EXPECT_VEC3_NEAR(Ray({0, 10, 0}, {0, -1, 1}).point_at(d), Vector3(0, 0, 10), 1e-4f);
}

TEST(ColorTest, HexAndLerp) {
    // Six digits mean full alpha, and the leading # is optional on input but written on output.
    EXPECT_EQ(Color::from_hex("#FF8000")->to_hex(), "#FF8000FF");
    EXPECT_EQ(Color::from_hex("00000080")->to_hex(), "#00000080");
    // Five digits or a non-hex letter give no colour at all.
    EXPECT_FALSE(Color::from_hex("#12345").has_value());
    EXPECT_FALSE(Color::from_hex("#GG0000").has_value());
    EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace engine
