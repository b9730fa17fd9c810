/*
 * Checks when the coroutine routines and timed calls of a component run, wait and end. The tests
 * drive one Runner by stepping the world and compare the words that its hooks and routines put in
 * a shared journal, so word order shows where in the frame a routine resumed. Reading with take
 * empties the journal, so each expected string covers just the time since the last take. Starting
 * a routine runs it up to its first wait before start_routine returns.
 */
#include "tests/engine/scene/recorder.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::join;
using testing::Journal;
using testing::kFrame;
using testing::take;

// A component whose routines write to a journal.
struct Runner : Component {
    Journal* j = nullptr;
    int counter = 0;
    bool flag = false;

    // With n = 2 it writes f0 while being started, f1 on the first resume, and done on the second
    // resume, when the loop ends.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            j->push_back("f" + std::to_string(i));
            co_await next_frame();
        }
        j->push_back("done");
    }
    Routine scaled(float s) {
        co_await wait_seconds(s);
        j->push_back("scaled");
    }
    Routine real(float s) {
        co_await wait_real_seconds(s);
        j->push_back("real");
    }
    Routine until() {
        co_await wait_until([this] { return flag; });
        j->push_back("until");
    }
    Routine inner() {
        j->push_back("inner-begin");
        co_await next_frame();
        j->push_back("inner-end");
    }
    Routine outer() {
        j->push_back("outer-begin");
        co_await inner();
        j->push_back("outer-end");
    }
    Routine eof() {
        co_await end_of_frame();
        j->push_back("eof");
    }
    Routine throws() {
        co_await next_frame();
        throw std::runtime_error("bad routine");
    }
    // Has no end of its own and must be stopped from outside. The counter rises once at the start
    // and once per resume, which tells how many copies are still alive.
    Routine forever() {
        for (;;) {
            ++counter;
            co_await next_frame();
        }
    }
    void on_update() override { j->push_back("update"); }
    void on_late_update() override { j->push_back("late"); }
};

struct RoutineFixture : ::testing::Test {
    Journal j;
    World world;
    // Members are built in declaration order, so world has to stand before runner, whose
    // initializer calls make().
    Runner& runner = make();
    Runner& make() {
        Runner& r = world.create_object("R").add_component<Runner>();
        r.j = &j;
        return r;
    }
};

TEST_F(RoutineFixture, RunsAtOnceThenResumesAfterUpdate) {
    runner.start_routine(runner.frames(2));
    EXPECT_EQ(take(j), "f0");
    world.step(kFrame);
    EXPECT_EQ(take(j), "update f1 late");
    world.step(kFrame);
    EXPECT_EQ(take(j), "update done late");
}

TEST_F(RoutineFixture, ScaledAndRealWaitsUnderTimeScaleZero) {
    world.time().set_time_scale(0.0f);
    runner.start_routine(runner.scaled(0.1f));
    runner.start_routine(runner.real(0.1f));
    // Twelve steps are 0.2 s of real time, past the 0.1 s wait, while scaled time stands still.
    for (int i = 0; i < 12; ++i) world.step(kFrame);
    EXPECT_NE(join(j).find("real"), std::string::npos);
    EXPECT_EQ(join(j).find("scaled"), std::string::npos);
    take(j);
    world.time().set_time_scale(2.0f);
    for (int i = 0; i < 2; ++i) world.step(kFrame);
    EXPECT_EQ(take(j), "update late update late") << "0.067 scaled s so far";
    // At scale 2 a step adds 1/30 s, so the third one reaches the 0.1 s waited for.
    world.step(kFrame);
    EXPECT_EQ(take(j), "update scaled late");
}

TEST_F(RoutineFixture, WaitUntilNestedAndEndOfFrame) {
    runner.start_routine(runner.until());
    world.step(kFrame);
    runner.flag = true;
    take(j);
    world.step(kFrame);
    EXPECT_EQ(take(j), "update until late");

    runner.start_routine(runner.outer());
    EXPECT_EQ(take(j), "outer-begin inner-begin");
    world.step(kFrame);
    EXPECT_EQ(take(j), "update inner-end outer-end late");

    runner.start_routine(runner.eof());
    world.step(kFrame);
    EXPECT_EQ(take(j), "update late eof") << "same frame, after rendering";
}

TEST_F(RoutineFixture, AwaitAnotherRoutineByHandle) {
    RoutineHandle first = runner.start_routine(runner.frames(2));
    // What the routine needs comes in as parameters, which are copied into the coroutine frame;
    // captures would stay in the lambda object and depend on its lifetime.
    auto waiter = [](Runner* r, RoutineHandle h) -> Routine {
        co_await h;
        r->j->push_back("after-first");
    };
    runner.start_routine(waiter(&runner, first));
    take(j);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_FALSE(first.is_running());
    EXPECT_EQ(take(j), "update f1 late update done after-first late");
}

TEST_F(RoutineFixture, StoppedByHandleAllOrDisable) {
    RoutineHandle a = runner.start_routine(runner.forever());
    RoutineHandle b = runner.start_routine(runner.forever());
    EXPECT_EQ(runner.counter, 2);
    runner.stop_routine(a);
    EXPECT_FALSE(a.is_running());
    EXPECT_TRUE(b.is_running());
    // Just b resumes here, taking the count from 2 to 3. Enabling the component again further down
    // does not revive b, so the count stays at 3.
    world.step(kFrame);
    EXPECT_EQ(runner.counter, 3);
    runner.set_enabled(false);
    EXPECT_FALSE(b.is_running()) << "disable stops every routine of the component";
    runner.set_enabled(true);
    world.step(kFrame);
    EXPECT_EQ(runner.counter, 3);

    runner.start_routine(runner.forever());
    runner.start_routine(runner.forever());
    runner.stop_all_routines();
    EXPECT_EQ(world.routines().running_count(), 0u);

    RoutineHandle c = runner.start_routine(runner.forever());
    runner.object().set_active(false);
    EXPECT_FALSE(c.is_running()) << "deactivating the object stops them too";
    LogCapture cap;
    EXPECT_FALSE(runner.start_routine(runner.forever()).is_running());
    EXPECT_TRUE(cap.contains("routine not started"));
}

TEST_F(RoutineFixture, RoutineStoppingItselfAndDestroyedOwner) {
    auto self_stop = [](Runner* r) -> Routine {
        r->j->push_back("a");
        // Stopping from inside does not cut the body off at this call: it runs on to the next
        // co_await and is not resumed after it.
        r->stop_all_routines();
        co_await next_frame();
        r->j->push_back("never");
    };
    runner.start_routine(self_stop(&runner));
    world.step(kFrame);
    EXPECT_EQ(take(j), "a update late");
    RoutineHandle h = runner.start_routine(runner.forever());
    runner.object().destroy();
    world.step(kFrame);
    EXPECT_FALSE(h.is_running());
    world.step(kFrame);
}

TEST_F(RoutineFixture, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture cap;
    RoutineHandle h = runner.start_routine(runner.throws());
    world.step(kFrame);
    EXPECT_FALSE(h.is_running());
    EXPECT_TRUE(cap.contains("bad routine"));
}

TEST_F(RoutineFixture, TimedCallsSurviveDeactivationAndEndAtDestroy) {
    int once = 0, repeats = 0;
    runner.call_later(0.05f, [&] { ++once; });
    CallHandle rep = runner.call_repeating(0.0f, 0.1f, [&] { ++repeats; });
    runner.object().set_active(false);
    for (int i = 0; i < 30; ++i) world.step(kFrame);  // 0.5 s
    EXPECT_EQ(once, 1);
    // Calls near 0, 0.1, 0.2, 0.3 and 0.4 s make 5; whether one near 0.5 s still fits depends on
    // rounding, hence a range.
    EXPECT_GE(repeats, 5);
    EXPECT_LE(repeats, 6);
    EXPECT_TRUE(runner.has_pending_calls());
    runner.cancel_call(rep);
    EXPECT_FALSE(runner.has_pending_calls());
    runner.call_repeating(0.0f, 0.1f, [&] { ++repeats; });
    const int before = repeats;
    runner.object().destroy();
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    // The owner goes away during a step, not at destroy(), so the new call with no delay may still
    // fire once.
    EXPECT_LE(repeats, before + 1);
    EXPECT_EQ(world.timed_calls().pending_count(), 0u);
}

}  // namespace
}  // namespace engine
