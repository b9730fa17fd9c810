/*
 * Checks which listeners an event reaches, in what order, and what happens when one throws or
 * removes itself. Listeners append a line with their name, the event's number and its arguments to
 * one shared journal, so a single comparison covers order, count and arguments. A listener is a
 * receiver paired with a member function, and the same pair is given again to remove it. Each test
 * has its own world, bus and journal.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/events/mod_event_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace GameClient {
namespace {

// Writes one journal line per call, such as "a:8,12,3" for name a, event 8 and arguments 12 and 3.
// The journal is not owned and must outlive the listener.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    bool throws = false;

    void OnEvent(EventEnum id, const EventArgs& args) {
        std::string line = name + ":" + std::to_string(static_cast<int>(id));
        // std::any_cast throws if the stored type is not exactly int, so tests using this listener
        // may send only int arguments.
        for (const std::any& a : args) line += "," + std::to_string(std::any_cast<int>(a));
        // Recorded before the throw, so a failing listener still shows that it was called.
        journal->push_back(line);
        if (throws) throw std::runtime_error("listener " + name + " failed");
    }
};

class EventBusTest : public ::testing::Test {
protected:
    // Declared before bus, whose initializer creates an object in this world.
    engine::World world;
    ModEventManager& bus = world.create_object("Client").add_component<ModEventManager>();
    std::vector<std::string> journal;
    Listener a{"a", &journal};
    Listener b{"b", &journal};
};

TEST_F(EventBusTest, NoneAndAllEventAreNeverDelivered) {
    // Registering under these two ids is accepted, but sending them reaches nobody. AllEvent is a
    // subscription to other events, not an event to send.
    bus.RegisterListener(EventEnum::None, {&a, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::AllEvent, {&a, &Listener::OnEvent});
    bus.SendEvent(EventEnum::None);
    bus.SendEvent(EventEnum::AllEvent);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, ChainThenAllEventChainWithTheSameArguments) {
    bus.RegisterListener(EventEnum::AllEvent, {&b, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::Game_KillEnemy, {&a, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::Game_KillEnemy, {&b, &Listener::OnEvent});
    bus.SendEvent(EventEnum::Game_KillEnemy, {12, 3});
    // The AllEvent listener was registered first yet runs last, because the event's own chain goes
    // first. Listener b is in both chains and is therefore called twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:8,12,3", "b:8,12,3", "b:8,12,3"}));
}

TEST_F(EventBusTest, TwiceRegisteredIsCalledTwiceAndRemovedOneAtATime) {
    bus.RegisterListener(EventEnum::Game_Win, {&a, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::Game_Win, {&a, &Listener::OnEvent});
    bus.SendEvent(EventEnum::Game_Win);
    EXPECT_EQ(journal.size(), 2u);
    journal.clear();
    // One removal takes one of the two equal entries, so each registration needs its own removal.
    bus.RemoveListener(EventEnum::Game_Win, {&a, &Listener::OnEvent});
    bus.SendEvent(EventEnum::Game_Win);
    EXPECT_EQ(journal.size(), 1u);
    // Another receiver with the same method is another listener.
    bus.RemoveListener(EventEnum::Game_Win, {&b, &Listener::OnEvent});
    // Listener b was never registered, so removing it changes nothing and the remaining entry of a
    // stays.
    EXPECT_EQ(bus.ListenerCount(EventEnum::Game_Win), 1u);
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    engine::LogCapture cap;
    a.throws = true;
    bus.RegisterListener(EventEnum::Game_Failed, {&a, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::Game_Failed, {&b, &Listener::OnEvent});
    bus.RegisterListener(EventEnum::AllEvent, {&b, &Listener::OnEvent});
    bus.SendEvent(EventEnum::Game_Failed);
    // The exception stops neither the next listener in the chain nor the AllEvent chain after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "b:5", "b:5"}));
    EXPECT_TRUE(cap.contains("listener a failed"));
}

TEST_F(EventBusTest, ResetDataEmptiesEveryChain) {
    bus.RegisterListener(EventEnum::Player_LevelUp, {&a, &Listener::OnEvent});
    bus.ResetData();
    bus.SendEvent(EventEnum::Player_LevelUp);
    EXPECT_TRUE(journal.empty());
}

// A listener that removes itself while the event runs does not disturb the delivery.
struct SelfRemover {
    ModEventManager* bus;
    int calls = 0;
    void OnEvent(EventEnum id, const EventArgs&) {
        ++calls;
        // Changes the chain while the bus is still delivering from it. The pair must equal the
        // registered one for the removal to find it.
        bus->RemoveListener(id, {this, &SelfRemover::OnEvent});
    }
};

TEST_F(EventBusTest, ListenersMayRemoveThemselvesDuringDelivery) {
    SelfRemover r{&bus};
    bus.RegisterListener(EventEnum::Game_Start, {&r, &SelfRemover::OnEvent});
    bus.RegisterListener(EventEnum::Game_Start, {&a, &Listener::OnEvent});
    bus.SendEvent(EventEnum::Game_Start);
    bus.SendEvent(EventEnum::Game_Start);
    EXPECT_EQ(r.calls, 1);
    // Listener a ran in both sends, so removing the entry before it in the first one did not make
    // the bus skip it.
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace GameClient
