#include "ui/animators/animators.h"

#include <gtest/gtest.h>

namespace UI {
namespace {

// The per-frame steps of the animators, one row each.
TEST(Animators, StepsAsTheTableSays) {
    // Scaling lasts as many seconds as the curve has keys.
    EXPECT_EQ(ScaleAnimation::Seconds(engine::Curve::linear(0, 0, 1, 1)), 2.0f);
    EXPECT_EQ(ScaleAnimation::Seconds(engine::Curve()), 0.0f);

    // The pingpong adds the curve's value at timer / Time, turning at the end.
    MoveByCurvePingpong move;
    move.curveX = engine::Curve::linear(-1, -2, 1, 2);  // x offset 2t
    move.Time = 1;
    move.speed = 1;
    EXPECT_FLOAT_EQ(move.Advance(0.5f), 0.0f);   // t 0, then the timer runs
    EXPECT_FLOAT_EQ(move.Advance(0.5f), 1.0f);   // t 0.5
    EXPECT_FLOAT_EQ(move.Advance(0.5f), -2.0f);  // t 1: turned, the value at -1
    EXPECT_EQ(move.right, -1.0f);
    EXPECT_EQ(move.timer, 0.0f);

    // The flare rises to Interval, then falls to MiniTime and rises again.
    FlareEffect flare;
    flare.Interval = 1;
    flare.MiniTime = 0.5f;
    EXPECT_FLOAT_EQ(flare.Advance(0.6f), 0.6f);
    EXPECT_FLOAT_EQ(flare.Advance(0.6f), 1.2f);
    EXPECT_LT(flare.Advance(0.1f), 0.0f);  // at the top: turns, no change this frame
    EXPECT_FALSE(flare.flag);
    EXPECT_FLOAT_EQ(flare.Advance(0.4f), 0.8f);
    EXPECT_FLOAT_EQ(flare.Advance(0.4f), 0.4f);
    EXPECT_LT(flare.Advance(0.1f), 0.0f);
    EXPECT_TRUE(flare.flag);

    // The two-step move goes on to its target near the overshoot, from either side.
    const struct {
        engine::Vector3 pos, init, max, target;
        bool second;
    } moves[] = {
        {{0, 9.995f, 0}, {0, 0, 0}, {0, 10, 0}, {0, 8, 0}, true},  // up: within 0.01 below the overshoot
        {{0, 9.98f, 0}, {0, 0, 0}, {0, 10, 0}, {0, 8, 0}, false},
        {{0, -9.995f, 0}, {0, 0, 0}, {0, -10, 0}, {0, -8, 0}, true},  // down: within 0.01 above it
        {{0, -9.98f, 0}, {0, 0, 0}, {0, -10, 0}, {0, -8, 0}, false},
        {{5, 0, 0}, {0, 0, 0}, {5, 6, 0}, {0, 3, 0}, false},  // x does not move: not looked at
    };
    for (const auto& m : moves) EXPECT_EQ(LerpPosAnimation::ReachedOvershoot(m.pos, m.init, m.max, m.target), m.second);

    EXPECT_TRUE(HeroUnlockChecker().Check());
}

}  // namespace
}  // namespace UI
