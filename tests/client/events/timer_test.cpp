/*
 * Drives one-shot and repeating timers frame by frame and records which actions ran and in what
 * order. A fixed wall clock and the world's frame time advance together, so no test waits for real
 * time. One-shot timers are given a time in Unix seconds, repeating ones a period in seconds.
 * Timers are looked at only in periodic checks, and only while Client::Inited is true, so an
 * action can run somewhat later than its due time.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/events/utility.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"

namespace {

constexpr std::int64_t kStart = 1714560000;  // Unix seconds

struct Recorder {
    std::vector<std::string>* journal;
    void A() { journal->push_back("A"); }
    void B() { journal->push_back("B"); }
    void Throw() {
        journal->push_back("throw");
        throw std::runtime_error("timer action broke");
    }
};

class TimerTest : public ::testing::Test {
protected:
    // Inited is shared by the whole process, so the destructor clears it again to keep it from
    // affecting other tests.
    TimerTest() { GameClient::Client::Inited = true; }
    ~TimerTest() override { GameClient::Client::Inited = false; }

    // Runs frames of 0.25 s, the wall clock moving with them.
    void Run(float seconds) {
        // 0.25 has an exact binary form, so the sum does not drift: Run(1.5f) is exactly six
        // frames.
        for (float t = 0; t < seconds; t += 0.25f) {
            // The clock moves before the step, so the frame already sees the new time.
            clock->advance(250);
            world.step(0.25f);
        }
    }

    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>(kStart * 1000);
    // Installed before the world is created and removed after it is destroyed, so timers never
    // meet the real clock.
    engine::ScopedClock scoped{clock};
    engine::World world;
    Utility& timers = world.create_object("Timers").add_component<Utility>();
    std::vector<std::string> journal;
    Recorder r{&journal};
};

TEST_F(TimerTest, IsTheSingleInstance) { EXPECT_EQ(Utility::Ins(), &timers); }

TEST_F(TimerTest, OneShotTimersDueInOneCheckFireEarliestFirst) {
    // Added in the reverse of their due order, so the result shows sorting by time and not by
    // registration.
    timers.AddTimer(kStart + 1, {&r, &Recorder::B});
    timers.AddTimer(kStart, {&r, &Recorder::A});
    Run(1.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(timers.TimerCount(), 0u);
}

TEST_F(TimerTest, OneShotFiresAtTheFirstCheckAfterItsTime) {
    timers.AddTimer(kStart + 10, {&r, &Recorder::A});
    // Still 0.25 s short of the due time. The next run is long enough to contain a check past it,
    // and the last one shows that the timer is gone after firing.
    Run(9.75f);
    EXPECT_TRUE(journal.empty());
    Run(1.5f);
    EXPECT_EQ(journal.size(), 1u);
    Run(5);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TimerTest, RemovedTimersNeverFire) {
    timers.AddTimer(kStart, {&r, &Recorder::A});
    timers.AddTimer(kStart, {&r, &Recorder::B});
    // Removal needs both the time and the action: B has the same time and stays.
    timers.RemoveTimer(kStart, {&r, &Recorder::A});
    timers.AddUpdateTimer(1, {&r, &Recorder::A});
    timers.RemoveUpdateTimer(1, {&r, &Recorder::A});
    EXPECT_EQ(timers.UpdateTimerCount(), 0u);
    Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(TimerTest, RepeatingTimerAddedLateFiresAtTheNextCheck) {
    Run(5);
    timers.AddUpdateTimer(2, {&r, &Recorder::A});
    // With frames of 0.25 s, checks lie 1.25 s apart, so this run contains one. The timer fires
    // without first waiting out its period of 2.
    Run(1.25f);
    EXPECT_EQ(journal.size(), 1u);
    // Then once per more than two seconds.
    Run(2);
    EXPECT_EQ(journal.size(), 1u);
    // A check 1.25 s after the first firing is too early for a period of 2 s; the one at 2.5 s
    // fires.
    Run(1.5f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TimerTest, ShortPeriodsFireOncePerCheck) {
    timers.AddUpdateTimer(0.1f, {&r, &Recorder::A});
    Run(4.5f);
    // Checks run when more than a second has passed since the last one.
    EXPECT_GE(journal.size(), 3u);
    EXPECT_LE(journal.size(), 4u);
}

TEST_F(TimerTest, NothingFiresBeforeStartUpHasCompleted) {
    GameClient::Client::Inited = false;
    // Already overdue by 100 s. It is held back, not lost, and fires at the first check once
    // Inited is true, ahead of the repeating timer.
    timers.AddTimer(kStart - 100, {&r, &Recorder::A});
    timers.AddUpdateTimer(0.5f, {&r, &Recorder::B});
    Run(5);
    EXPECT_TRUE(journal.empty());
    GameClient::Client::Inited = true;
    Run(1.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
}

TEST_F(TimerTest, AThrowingOneShotIsLoggedAndDroppedWhileTheRestRun) {
    engine::LogCapture cap;
    timers.AddTimer(kStart, {&r, &Recorder::Throw});
    timers.AddTimer(kStart, {&r, &Recorder::A});
    timers.AddUpdateTimer(0.5f, {&r, &Recorder::B});
    Run(1.5f);
    // The exception is contained to its own action: the other one-shot and the repeating timer run
    // in the same check.
    EXPECT_EQ(journal, (std::vector<std::string>{"throw", "A", "B"}));
    EXPECT_TRUE(cap.contains("timer action broke"));
    journal.clear();
    Run(3);
    // A one-shot that threw is not tried again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "throw"), 0);
}

}  // namespace
