/*
 * Checks how a Timeline turns elapsed seconds into progress and into the started, moved and
 * finished flags that advance returns. A test builds a timeline from settings, starts it with a
 * play call, feeds it steps and reads progress back. No clock is involved, so the step lengths
 * fully decide the outcome. State carries over between calls: a step that outlasts the delay
 * spends its remainder on movement, and a change of direction continues from the progress reached.
 */
#include "engine/tween/timeline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Returns the timeline already started forward, because a stopped one ignores advance. Tests that
// need another first call, such as a backward start, construct their own.
Timeline playing(TimelineSettings s) {
    Timeline t(s);
    t.play_forward();
    return t;
}

TEST(Timeline, DelayThenMoveWithTheRemainderOfTheStep) {
    Timeline t = playing({.duration = 1.0f, .delay = 0.5f});
    auto step = t.advance(0.25f);
    EXPECT_FALSE(step.started);
    EXPECT_EQ(t.progress(), 0.0f);
    step = t.advance(0.5f);  // 0.25 s of delay left, 0.25 s of movement
    EXPECT_TRUE(step.started);
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);
    step = t.advance(0.25f);
    EXPECT_FALSE(step.started);
    EXPECT_FLOAT_EQ(t.progress(), 0.5f);
}

TEST(Timeline, OnceFinishesExactlyOnceAndStops) {
    // OutBack overshoots on its way, so the exact 1.0 expected from eased() shows that the curve
    // ends on its target. The third step reaches 0.6 s of the 0.5 s duration and finishes; the
    // other seven must report nothing.
    Timeline t = playing({.duration = 0.5f, .curve = Ease::OutBack});
    int finishes = 0;
    for (int i = 0; i < 10; ++i) finishes += t.advance(0.2f).finished ? 1 : 0;
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(t.progress(), 1.0f);
    EXPECT_EQ(t.eased(), 1.0f);
    EXPECT_FALSE(t.playing());
}

TEST(Timeline, BackwardFromTheCurrentProgress) {
    Timeline t = playing({.duration = 1.0f});
    t.advance(0.6f);
    t.play_backward();
    t.advance(0.2f);
    EXPECT_FLOAT_EQ(t.progress(), 0.4f);
    // Reversing again carries on from 0.4, not from an end.
    t.play_forward();
    t.advance(0.1f);
    EXPECT_FLOAT_EQ(t.progress(), 0.5f);
    t.play_backward();
    // Going back from 0.5, a step of 0.4 leaves 0.1, so the play is not over yet. The next step of
    // 0.2 passes the start and progress stops at exactly 0.
    EXPECT_FALSE(t.advance(0.4f).finished);
    EXPECT_TRUE(t.advance(0.2f).finished);
    EXPECT_EQ(t.progress(), 0.0f);
}

TEST(Timeline, BackwardFromTheStartEndsAtOnce) {
    Timeline t({.duration = 0.2f, .delay = 1.0f});
    t.rewind();
    t.play_backward();
    // The delay still runs first, then the play ends in the same step.
    EXPECT_FALSE(t.advance(0.5f).finished);
    auto step = t.advance(0.6f);
    EXPECT_TRUE(step.started);
    EXPECT_TRUE(step.finished);
}

TEST(Timeline, PingPongFoldsEverySecondCycle) {
    Timeline t = playing({.duration = 1.0f, .loop = LoopMode::PingPong, .cycles = 3});
    t.advance(0.25f);
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);
    t.advance(1.0f);  // 1.25: on the way back
    EXPECT_FLOAT_EQ(t.progress(), 0.75f);
    t.advance(1.0f);  // 2.25: out again
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);
    // From 2.25 this reaches 7.25, well past the three cycles, so the surplus has to be cut off
    // rather than folded.
    auto step = t.advance(5.0f);
    EXPECT_TRUE(step.finished);
    EXPECT_EQ(t.progress(), 1.0f);  // three legs end at the far side

    Timeline two = playing({.duration = 1.0f, .loop = LoopMode::PingPong, .cycles = 2});
    EXPECT_TRUE(two.advance(3.0f).finished);
    EXPECT_EQ(two.progress(), 0.0f);  // there and back
}

TEST(Timeline, LoopForeverNeverFinishes) {
    Timeline t = playing({.duration = 1.0f, .loop = LoopMode::Loop});
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(t.advance(0.3f).finished);
    EXPECT_NEAR(t.progress(), 0.0f, 1e-4f);  // 30 cycles exactly
    t.advance(0.5f);
    EXPECT_NEAR(t.progress(), 0.5f, 1e-4f);
    t.jump_to_end();  // no end to jump to
    EXPECT_TRUE(t.playing());
}

TEST(Timeline, RewindRestoresTheDelayAndStops) {
    Timeline t = playing({.duration = 1.0f, .delay = 0.3f});
    t.advance(1.0f);
    t.rewind();
    EXPECT_FALSE(t.playing());
    EXPECT_EQ(t.progress(), 0.0f);
    EXPECT_FALSE(t.advance(1.0f).moved);
    t.play_forward();
    EXPECT_FALSE(t.advance(0.2f).started);
    EXPECT_TRUE(t.advance(0.2f).started);
    EXPECT_FLOAT_EQ(t.progress(), 0.1f);
}

TEST(Timeline, ZeroDurationJumpsToTheEnd) {
    Timeline t = playing({.duration = 0.0f});
    // Even a step of zero seconds finishes here, so a zero duration must not be used as a divisor.
    auto step = t.advance(0.0f);
    EXPECT_TRUE(step.finished);
    EXPECT_EQ(t.progress(), 1.0f);
}

TEST(Timeline, PlayingAgainAtTheEndFinishesAgain) {
    Timeline t = playing({.duration = 0.1f});
    EXPECT_TRUE(t.advance(1.0f).finished);
    EXPECT_FALSE(t.advance(1.0f).finished);  // stopped
    t.play_forward();
    // Progress already stands at 1, so a zero step is enough to finish a second time.
    EXPECT_TRUE(t.advance(0.0f).finished);
}

}  // namespace
}  // namespace engine
