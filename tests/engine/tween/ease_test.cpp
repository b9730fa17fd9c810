/*
 * Checks the easing curves, which map progress from 0 to 1 onto eased progress. Some tests check
 * rules that hold for whole groups of curves, such as exact endpoints and mirrored pairs; others
 * compare single points with known values. Failure messages name the curve through to_string,
 * whose names are themselves checked by the round trip at the end.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kept by hand: a new curve gets the endpoint and name checks only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EndpointsAreExactAndOutsideIsClamped) {
    for (Ease e : kAll) {
        // Compared exactly because a bare formula can miss the end: 2^(10(t - 1)) gives about
        // 0.001 at t = 0, not 0.
        EXPECT_EQ(ease(e, 0.0f), 0.0f) << to_string(e);
        EXPECT_EQ(ease(e, 1.0f), 1.0f) << to_string(e);
        EXPECT_EQ(ease(e, -0.5f), 0.0f) << to_string(e);
        EXPECT_EQ(ease(e, 1.5f), 1.0f) << to_string(e);
        // Every curve starts near 0 and ends near 1 (no jump at either end; circ is steepest).
        EXPECT_NEAR(ease(e, 0.001f), 0.0f, 0.05f) << to_string(e);
        // InCirc comes closest to the limit: 1 - sqrt(1 - 0.999^2) is about 0.955, which is 0.045
        // short of 1.
        EXPECT_NEAR(ease(e, 0.999f), 1.0f, 0.05f) << to_string(e);
    }
}

TEST(Ease, MidpointsAndQuarterPoints) {
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // Power curves follow t^n and 1 - (1 - t)^n: cubic at 0.5 gives 0.125 and 0.875. Back and
    // elastic curves leave the range 0 to 1 on the way, so results between the endpoints must not
    // be assumed to lie within it.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InElastic, 0.5f, -0.01563f}, {Ease::OutElastic, 0.5f, 1.01563f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases) {
        // The table holds values rounded to five decimals, so the tolerance has to be wider than
        // that rounding.
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-4f) << to_string(c.curve) << " @" << c.t;
    }
    // Every in-out curve passes through its middle.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f) << to_string(e);
    }
}

TEST(Ease, OutCurvesMirrorInCurves) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InQuad, Ease::OutQuad}, {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InSine, Ease::OutSine}, {Ease::InExpo, Ease::OutExpo},       {Ease::InCirc, Ease::OutCirc},
        {Ease::InBack, Ease::OutBack}, {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (auto [in, out] : pairs) {
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) {
            // An out curve is its in curve turned half round. For quad at 0.3, in(0.7) is 0.49,
            // and out(0.3) is 1 - 0.49 = 0.51.
            EXPECT_NEAR(ease(out, t), 1.0f - ease(in, 1.0f - t), 1e-5f) << to_string(out) << " @" << t;
        }
    }
}

TEST(Ease, NamesRoundTrip) {
    for (Ease e : kAll) EXPECT_EQ(ease_from_string(to_string(e)), e);
    // An unknown name gives an empty result, not a default curve.
    EXPECT_FALSE(ease_from_string("Wobbly").has_value());
}

}  // namespace
}  // namespace engine
