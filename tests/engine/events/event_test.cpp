/*
 * Pins down how Event calls its listeners and how a registration ends, either by token or through
 * a Subscription that owns it. Several tests record calls in a vector, so the expected contents
 * fix both who ran and in what order. Changes made in the middle of a dispatch, nested dispatch
 * and listeners that throw are covered as well.
 */
#include "engine/events/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, CallsListenersInAddOrderWithTypedArguments) {
    Event<void(int, const std::string&)> event;
    std::vector<std::string> calls;
    event.add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RemoveByToken) {
    Event<void()> event;
    int a = 0, b = 0;
    auto ta = event.add([&] { ++a; });
    auto tb = event.add([&] { ++b; });
    EXPECT_TRUE(event.remove(ta));
    EXPECT_FALSE(event.remove(ta));  // already gone
    EXPECT_FALSE(event.remove({}));
    event();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(event.contains(tb));
    EXPECT_EQ(event.size(), 1u);

    // A token of another event does not remove anything here.
    Event<void()> other;
    // This is the first token other hands out, just as ta was for event, so a plain counter in
    // each event could not tell the two apart.
    auto foreign = other.add([] {});
    EXPECT_FALSE(event.remove(foreign));
    EXPECT_EQ(event.size(), 1u);
    // A null listener is not stored: the token comes back invalid and the size stays the same.
    EXPECT_FALSE(event.add(nullptr).valid());
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, DispatchUsesTheListenersPresentWhenItBegan) {
    Event<void()> event;
    std::vector<std::string> calls;
    // Declared before the lambdas because the first one captures both by reference. It reads them
    // only during dispatch, when victim has been assigned.
    ListenerToken self, victim;
    self = event.add([&] {
        calls.push_back("self");
        event.remove(self);                            // removes itself while running
        event.remove(victim);                          // and a later one, which must then not run
        event.add([&] { calls.push_back("added"); });  // waits for the next dispatch
    });
    event.add([&] { calls.push_back("keeper"); });
    victim = event.add([&] { calls.push_back("victim"); });
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "keeper"}));
    calls.clear();
    // The first listener removed itself in the previous round, so it adds nothing more, and the
    // one it added now runs last.
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"keeper", "added"}));
}

TEST(Event, NestedDispatchAndClearDuringDispatch) {
    Event<void(int)> event;
    std::vector<int> calls;
    event.add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) event(1);
    });
    event.add([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0) event.clear();
    });
    event(0);
    // The first listener records 0 and dispatches 1 at once, which runs both listeners and records
    // 1 and 11. Only then does the second listener run for depth 0, record 10 and clear the event.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
    EXPECT_TRUE(event.empty());
    event(0);
    EXPECT_EQ(calls.size(), 4u);
}

TEST(Event, ThrowingListenerIsLoggedAndTheRestRun) {
    LogCapture cap;
    Event<void()> event;
    int after = 0;
    event.add([] { throw std::runtime_error("boom"); });
    // A thrown int is not a std::exception and has no what() text, yet it must be caught and
    // logged too.
    event.add([] { throw 42; });
    event.add([&] { ++after; });
    event();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.contains("boom"));
    EXPECT_EQ(cap.count("event listener threw"), 2u);
    auto entries = cap.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Subscription, DroppedSubscriptionStopsItsListener) {
    Event<void()> event;
    int calls = 0;
    {
        Subscription held = event.subscribe([&] { ++calls; });
        EXPECT_TRUE(held.active());
        event();
    }
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.empty());
}

TEST(Subscription, OutlivingItsEventIsHarmless) {
    Subscription held;
    {
        Event<void()> event;
        // The holder lives in the outer scope, so the event is destroyed first and active() has to
        // notice.
        held = event.subscribe([] {});
        EXPECT_TRUE(held.active());
    }
    EXPECT_FALSE(held.active());
    held.reset();  // nothing left to remove; must not touch the dead event
}

TEST(Subscription, MoveHandsOverTheListenerAndResetRemovesIt) {
    Event<void()> event;
    int calls = 0;
    Subscription first = event.subscribe([&] { ++calls; });
    // Moving leaves first empty, so only second can still remove the listener.
    Subscription second = std::move(first);
    EXPECT_FALSE(first.active());
    event();
    second.reset();
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.subscribe(nullptr).active());
}

}  // namespace
}  // namespace engine
