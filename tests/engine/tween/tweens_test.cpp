/*
 * Checks the Tweens container and its Tween handles on plain floats, without a world. A tween
 * reads its start through a getter, writes through a setter and moves when update is called with a
 * scaled and a real time step. The handle sets ease, delay, loops and callbacks after creation and
 * can later replay, kill or complete the tween. Finished tweens leave the container unless they
 * are kept, and handles to gone tweens turn into no-ops.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"

namespace engine {
namespace {

// A float property with a getter and setter, as a component would expose.
struct Prop {
    float v = 0.0f;
    std::function<float()> get() {
        return [this] { return v; };
    }
    std::function<void(const float&)> set() {
        return [this](const float& x) { v = x; };
    }
};

TEST(Tweens, RunsToTheEndFiresFinishOnceAndIsDropped) {
    Tweens tweens;
    Prop p{2.0f};
    int finished = 0;
    // Without a from value the start is read through the getter, so this runs from 2 to 4. OutQuad
    // at half time is 1 - 0.5 * 0.5 = 0.75, which gives 3.5.
    Tween t = tweens.value<float>(p.get(), p.set(), {.to = 4.0f}, 1.0f);
    t.ease(Ease::OutQuad).on_finished([&] { ++finished; });
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.v, 2.0f + 2.0f * 0.75f);
    tweens.update(0.6f, 0.6f);
    EXPECT_EQ(p.v, 4.0f);  // lands exactly
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(tweens.size(), 0u);
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST(Tweens, DelayReadsTheStartWhenItRunsOut) {
    Tweens tweens;
    Prop p{0.0f};
    // The end of a relative tween is worked out from the start, so it must be fixed after the
    // delay too: 5 + 10 = 15 rather than 10.
    tweens.value<float>(p.get(), p.set(), {.to = 10.0f, .relative = true}, 1.0f).delay(0.5f);
    tweens.update(0.4f, 0.4f);
    EXPECT_EQ(p.v, 0.0f);
    p.v = 5.0f;                 // moved by someone else during the delay
    tweens.update(0.2f, 0.2f);  // 0.1 s past the delay
    EXPECT_FLOAT_EQ(p.v, 5.0f + 10.0f * 0.1f);
    tweens.update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.v, 15.0f);
}

TEST(Tweens, FromShowsAtOnceAndReturnsToTheCurrentValue) {
    Tweens tweens;
    Prop p{1.0f};
    // With only a from value, the value found at creation, 1.0, becomes the end. It must be read
    // before 0.5 is written over it. After the delay, 0.25 s of the 0.5 s remain in the step,
    // giving 0.5 + 0.5 * 0.5 = 0.75.
    tweens.value<float>(p.get(), p.set(), {.from = 0.5f}, 0.5f).delay(1.0f);
    EXPECT_EQ(p.v, 0.5f);  // before any update
    tweens.update(1.25f, 1.25f);
    EXPECT_FLOAT_EQ(p.v, 0.75f);  // half way back to the value it replaced
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(p.v, 1.0f);
}

TEST(Tweens, KeptTweenPlaysBackwardFromWhereItStands) {
    Tweens tweens;
    // Starts outside the fade's range of 0 to 1, so a setter that was not called would show.
    float alpha = -1.0f;
    int finished = 0;
    Tween t = tweens.fade([&](float a) { alpha = a; }, 0.0f, 1.0f, 1.0f).keep_after_finish();
    t.on_finished([&] { ++finished; });
    tweens.update(0.6f, 0.6f);
    EXPECT_FLOAT_EQ(alpha, 0.6f);
    t.play_backward();
    tweens.update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(alpha, 0.4f);  // continued from 0.6, not from the end
    // Only 0.4 s of the way back is left, and the rest of the step is discarded so that alpha
    // lands on exactly 0.
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(finished, 1);  // returning to the start is a finish too
    EXPECT_TRUE(t.alive());
    // A backward play from the start ends at once.
    t.play_backward();
    tweens.update(0.01f, 0.01f);
    EXPECT_EQ(finished, 2);
    // Rewind then forward replays from the start.
    t.play_forward();
    tweens.update(2.0f, 2.0f);
    EXPECT_EQ(alpha, 1.0f);
    t.rewind();
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_FALSE(t.playing());
    t.play_forward();
    tweens.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    EXPECT_EQ(finished, 3);
}

TEST(Tweens, PingPongGoesThereAndBack) {
    Tweens tweens;
    Prop p{0.0f};
    int finished = 0;
    tweens.value<float>(p.get(), p.set(), {.from = 0.0f, .to = 1.0f}, 1.0f)
        .loop(LoopMode::PingPong, 2)
        .on_finished([&] { ++finished; });
    tweens.update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(p.v, 0.75f);
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.v, 0.75f);  // 1.25: coming back
    EXPECT_EQ(finished, 0);
    // Reaches 2.25 s, past the two legs, so the value stays at 0 where the second leg ended.
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(p.v, 0.0f);
    EXPECT_EQ(finished, 1);
}

TEST(Tweens, IgnoreTimeScaleUsesRealTime) {
    Tweens tweens;
    Prop scaled, real;
    tweens.value<float>(scaled.get(), scaled.set(), {.to = 1.0f}, 1.0f);
    tweens.value<float>(real.get(), real.set(), {.to = 1.0f}, 1.0f).ignore_time_scale();
    // The first argument is the scaled step and the second the real one.
    tweens.update(0.0f, 0.5f);  // the game is paused with time scale 0
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_FLOAT_EQ(real.v, 0.5f);
}

TEST(Tweens, KillByTargetWithAndWithoutCompleting) {
    Tweens tweens;
    int owner_a = 0, owner_b = 0;
    Prop a1, a2, b;
    int finished = 0;
    tweens.value<float>(a1.get(), a1.set(), {.to = 3.0f}, 1.0f, &owner_a).on_finished([&] { ++finished; });
    tweens.value<float>(a2.get(), a2.set(), {.to = 3.0f}, 1.0f, &owner_a).delay(5.0f);
    tweens.value<float>(b.get(), b.set(), {.to = 3.0f}, 1.0f, &owner_b).on_finished([&] { ++finished; });
    tweens.update(0.5f, 0.5f);
    // Completing writes the end value and fires the finish callback. The count covers both tweens
    // of owner_a, but finished rises by one because a2 has no callback.
    EXPECT_EQ(tweens.kill(&owner_a, true), 2);
    EXPECT_EQ(a1.v, 3.0f);
    EXPECT_EQ(a2.v, 3.0f);  // completed though still in its delay
    EXPECT_EQ(finished, 1);
    // A plain kill neither writes the end value nor calls back, so b stays at 3 * 0.5 = 1.5.
    EXPECT_EQ(tweens.kill(&owner_b), 1);
    EXPECT_FLOAT_EQ(b.v, 1.5f);  // left where it stood
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST(Tweens, DeadTargetDropsTheTweenSilently) {
    Tweens tweens;
    Prop p;
    bool exists = true;
    int finished = 0;
    // The last argument is asked whether the target still exists. It works without a target
    // address, which is null here, and once it returns false neither the setter nor the callback
    // may run.
    tweens.value<float>(p.get(), p.set(), {.to = 1.0f}, 1.0f, nullptr, [&] { return exists; }).on_finished([&] {
        ++finished;
    });
    tweens.update(0.5f, 0.5f);
    exists = false;
    tweens.update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.v, 0.5f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST(Tweens, CallbacksMayStartAndKillTweens) {
    Tweens tweens;
    Prop first, second, victim;
    Tween victim_tween = tweens.value<float>(victim.get(), victim.set(), {.to = 1.0f}, 10.0f);
    Tween chained;
    // The callback changes the container while update is going through it, by adding one tween and
    // killing another. The lambda captures by reference, so chained and victim_tween are declared
    // before it and outlive the updates.
    tweens.value<float>(first.get(), first.set(), {.to = 1.0f}, 0.1f).on_finished([&] {
        chained = tweens.value<float>(second.get(), second.set(), {.to = 1.0f}, 1.0f);
        victim_tween.kill();
    });
    // `victim` comes first, so it moved before the callback killed it.
    tweens.update(0.2f, 0.2f);
    EXPECT_EQ(first.v, 1.0f);
    EXPECT_EQ(second.v, 0.0f);  // the new tween waits for the next update
    EXPECT_FALSE(victim_tween.alive());
    // The victim keeps the 0.2 / 10 = 0.02 it had reached in the first update, which shows that a
    // killed tween is not advanced again.
    tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(second.v, 0.5f);
    EXPECT_FLOAT_EQ(victim.v, 0.02f);
}

TEST(Tweens, ThrowingCallbackIsLoggedAndOthersRun) {
    LogCapture cap;
    Tweens tweens;
    Prop p;
    int after = 0;
    // The second on_finished adds to the first instead of replacing it. The exception must not
    // leave update, nor stop the callback after it.
    tweens.value<float>(p.get(), p.set(), {.to = 1.0f}, 0.1f)
        .on_finished([] { throw std::runtime_error("bad callback"); })
        .on_finished([&] { ++after; });
    tweens.update(1.0f, 1.0f);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.contains("bad callback"));
}

TEST(Tweens, BackEaseOvershoots) {
    Tweens tweens;
    Prop p;
    float peak = 0.0f;
    tweens.value<float>(p.get(), p.set(), {.to = 100.0f}, 1.0f).ease(Ease::OutBack);
    // Small steps sample the curve closely enough to catch the stretch above 100; a single long
    // step would go straight to the end.
    for (int i = 0; i < 20; ++i) {
        tweens.update(0.05f, 0.05f);
        peak = std::max(peak, p.v);
    }
    EXPECT_GT(peak, 105.0f);
    EXPECT_EQ(p.v, 100.0f);
}

TEST(Tweens, HandleOfAGoneTweenDoesNothing) {
    // A default handle refers to no tween. The chained calls still have to return a usable handle,
    // and progress falls back to 0.
    Tween none;
    EXPECT_FALSE(none.alive());
    none.play_forward().rewind().ease(Ease::InQuad);
    none.kill();
    none.complete();
    EXPECT_EQ(none.progress(), 0.0f);
}

}  // namespace
}  // namespace engine
