/*
 * Checks the character state machine on its own, without a world or a character. A recorder hangs
 * a handler on the enter and leave list of each state, drives the machine to a starting state and
 * then compares the calls made by one more event with a full transition table. Further tests cover
 * the argument handed to handlers and the names of states. The order of the state and event arrays
 * is shared with the table, so the three must change together.
 */
#include "battle/characters/fsm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Game {
namespace {

using S = FSM::State;
using E = FSM::Event;

// The position here is the row in the transition table, and the order also matches the numeric
// values checked in the StateNames test.
constexpr S kStates[] = {S::Attack, S::Dead, S::Hited, S::Idle, S::Rolling, S::Run, S::Skill};
// The position here is the column in the transition table.
constexpr E kEvents[] = {E::Attack, E::Back_To_Idle, E::Death,      E::Hit,      E::Revive,
                         E::Roll,   E::Run,          E::Run_To_Pos, E::Use_Skill};

// A machine with a recording handler on every list.
struct Recorder {
    FSM fsm;
    std::vector<std::string> calls;
    // The handlers capture this, so a Recorder must stay where it was built: a copy's handlers
    // would still write to the first one's calls.
    Recorder() {
        for (S s : kStates) {
            fsm.OnEnter(s).add([this, s](const FsmArg&) { calls.push_back("enter " + FSM::stateName(s)); });
            fsm.OnLeave(s).add([this, s](const FsmArg&) { calls.push_back("leave " + FSM::stateName(s)); });
        }
    }
    // Drives the machine into `s` through legal events.
    void Reach(S s) {
        switch (s) {
            // A new machine already rests in Idle, so there is nothing to send. The other cases
            // rely on Idle accepting their event, so Reach must be called on a fresh Recorder.
            case S::Idle: break;
            case S::Attack: fsm.processEvent(E::Attack); break;
            case S::Dead: fsm.processEvent(E::Death); break;
            case S::Hited: fsm.processEvent(E::Hit); break;
            case S::Rolling: fsm.processEvent(E::Roll); break;
            case S::Run: fsm.processEvent(E::Run); break;
            case S::Skill: fsm.processEvent(E::Use_Skill, 2); break;
        }
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_EQ(fsm.currentState(), s);
        // The calls made on the way here are dropped, so a test sees only those of its own event.
        calls.clear();
    }
};

TEST(FSM, ANewMachineIsIdleWithoutAnyHandlerRun) {
    Recorder r;
    EXPECT_EQ(r.fsm.currentState(), S::Idle);
    EXPECT_EQ(r.fsm.lastState(), S::Idle);
    EXPECT_EQ(r.fsm.getBackState(), S::Attack);
    EXPECT_TRUE(r.calls.empty());
}

TEST(FSM, EveryEventInEveryState) {
    // The full table: the state each event leads to, or nothing when it is ignored.
    const std::optional<S> _;
    // Staying in a state and re-entering it differ: Run with Run_To_Pos gives Run, which leaves
    // and enters it again, while Run with Run is empty and calls nothing. Dead answers to Revive
    // alone, and Rolling to Back_To_Idle alone, so not even Death interrupts a roll.
    const std::optional<S> table[7][9] = {
        //          Attack     BackToIdle Death     Hit        Revive     Roll         Run     RunToPos Use_Skill
        /* Attack */ {_, S::Idle, S::Dead, S::Hited, _, S::Rolling, S::Run, S::Run, S::Skill},
        /* Dead   */ {_, _, _, _, S::Idle, _, _, _, _},
        /* Hited  */ {_, S::Idle, S::Dead, _, _, _, _, _, _},
        /* Idle   */ {S::Attack, _, S::Dead, S::Hited, _, S::Rolling, S::Run, S::Run, S::Skill},
        /* Rolling*/ {_, S::Idle, _, _, _, _, _, _, _},
        /* Run    */ {S::Attack, S::Idle, S::Dead, S::Hited, _, S::Rolling, _, S::Run, S::Skill},
        /* Skill  */ {_, S::Idle, S::Dead, _, _, _, _, _, _},
    };
    for (int s = 0; s < 7; ++s) {
        for (int e = 0; e < 9; ++e) {
            // Each of the 63 pairs gets a new machine, so no earlier event can influence the
            // result.
            Recorder r;
            r.Reach(kStates[s]);
            r.fsm.processEvent(kEvents[e]);
            const std::string where = FSM::stateName(kStates[s]) + " + event " + std::to_string(e);
            if (const auto& to = table[s][e]) {
                EXPECT_EQ(r.fsm.currentState(), *to) << where;
                EXPECT_EQ(r.fsm.lastState(), kStates[s]) << where;
                // The order is part of the rule: the old state's leave handlers run before the new
                // state's enter handlers, and nothing else is called.
                const std::vector<std::string> expected = {"leave " + FSM::stateName(kStates[s]),
                                                           "enter " + FSM::stateName(*to)};
                EXPECT_EQ(r.calls, expected) << where;
            } else {
                EXPECT_EQ(r.fsm.currentState(), kStates[s]) << where;
                EXPECT_TRUE(r.calls.empty()) << where;
            }
        }
    }
}

TEST(FSM, HandlersGetTheEventsArgument) {
    FSM fsm;
    std::vector<engine::Vector3> targets;
    fsm.OnEnter(S::Run).add([&](const FsmArg& a) {
        // The argument is a variant, and an event sent without a position holds no Vector3, so a
        // handler has to test before it reads.
        if (auto* p = std::get_if<engine::Vector3>(&a)) targets.push_back(*p);
    });
    fsm.processEvent(E::Run_To_Pos, engine::Vector3{1, 0, 2});
    fsm.processEvent(E::Run);  // ignored while running: the old destination stays
    fsm.processEvent(E::Run_To_Pos, engine::Vector3{3, 0, 4});
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].x, 3);
}

TEST(FSM, StateNames) {
    const std::pair<int, const char*> names[] = {{0, "Attack"}, {1, "Dead"},    {2, "Hited"},
                                                 {3, "Idle"},   {4, "Rolling"}, {5, "Run"},
                                                 {6, "Skill"},  {7, "Unknown"}, {-1, "Unknown"}};
    // The values 7 and -1 lie just outside the enum and must give a name rather than index past a
    // table.
    for (const auto& [value, name] : names) EXPECT_EQ(FSM::stateName(static_cast<S>(value)), name) << value;
}

}  // namespace
}  // namespace Game
