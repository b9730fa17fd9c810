/*
 * Checks the values Curve and Gradient give between their keys, beyond them and with no keys at
 * all.
 */
#include "tests/engine/math/math_test_util.h"

namespace engine {
namespace {

TEST(CurveTest, HermiteWithClampedEnds) {
    const Curve linear = Curve::linear(0, 0, 2, 10);
    EXPECT_NEAR(linear.evaluate(1.0f), 5.0f, 1e-5f);
    EXPECT_EQ(linear.evaluate(-5.0f), 0.0f);
    EXPECT_EQ(linear.evaluate(50.0f), 10.0f);
    const Curve ease = Curve::ease_in_out(0, 0, 1, 1);
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-5f);
    // With flat ends the value at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028, well under the straight
    // line.
    EXPECT_LT(ease.evaluate(0.1f), 0.1f) << "flat start";
    EXPECT_EQ(Curve().evaluate(3.0f), 0.0f);
    EXPECT_EQ(Curve({{1, 7, 0, 0}}).evaluate(0.0f), 7.0f);
    // Keys are sorted on construction; a step tangent holds the left value.
    const Curve step({{1, 5, 0, kInfinity}, {0, 0, 0, 0}, {2, 9, kInfinity, 0}});
    EXPECT_EQ(step.keys().front().time, 0.0f);
    EXPECT_EQ(step.evaluate(1.5f), 5.0f);
    // Tangents shape the segment: an out-tangent of 4 over a unit segment.
    const Curve shaped({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // Halfway, the start tangent weighs 0.125 and the end value 0.5, so the result is 0.5 + 0.5 =
    // 1.
    EXPECT_NEAR(shaped.evaluate(0.5f), 0.125f * 4 + 0.5f, 1e-5f);
}

TEST(GradientTest, BlendAndFixed) {
    const Gradient g({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
    const Color mid = g.evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_EQ(g.evaluate(-1.0f), Color(0, 0, 0, 1));
    EXPECT_EQ(g.evaluate(2.0f), Color(1, 1, 1, 0));
    const Gradient fixed({{Color::red(), 0.3f}, {Color::blue(), 0.6f}}, {{1, 0}}, GradientMode::Fixed);
    // Fixed mode takes the colour of the next key without blending: 0.4 is past red at 0.3, so it
    // reads blue from 0.6.
    EXPECT_EQ(fixed.evaluate(0.4f).b, 1.0f);
    EXPECT_EQ(fixed.evaluate(0.1f).r, 1.0f);
    EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
}

}  // namespace
}  // namespace engine
