#pragma once
// A character's action state machine: seven states, nine events and a fixed
// transition table. An event that does not apply in the current state is
// dropped; one that does runs the leave handlers of the current state, then
// the enter handlers of the new one, each given the event's argument.
// Plain object, owned by the character's CharacterState; main thread only.
#include <array>
#include <string>
#include <variant>

#include "engine/events/event.h"
#include "engine/math/vector.h"

namespace Game {

// An event's argument: nothing, a position (Run_To_Pos), an animator value
// (Use_Skill) or a flag (Death of a non-hero: die by being thrown away).
using FsmArg = std::variant<std::monostate, engine::Vector3, int, bool>;

class FSM {
public:
    enum class State : int { Attack = 0, Dead = 1, Hited = 2, Idle = 3, Rolling = 4, Run = 5, Skill = 6 };
    enum class Event : int {
        Attack = 0,
        Back_To_Idle = 1,
        Death = 2,
        Hit = 3,
        Revive = 4,
        Roll = 5,
        Run = 6,
        Run_To_Pos = 7,
        Use_Skill = 8,
    };
    static constexpr int kStateCount = 7;
    static constexpr int kEventCount = 9;

    using Handlers = engine::Event<void(const FsmArg&)>;

    // Starts in Idle (also the last state); no enter handler runs for it.
    FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    void processEvent(Event events, const FsmArg& obj = {});
    State currentState() const { return _currentState; }
    State lastState() const { return _lastState; }
    State setBackState(State stat) { return _backState = stat; }
    State getBackState() const { return _backState; }
    // "Attack" ... "Skill" for 0..6, "Unknown" otherwise.
    static std::string stateName(State state);
    // The state an event leads to from `from`, or nothing (the table's dash).
    static bool next(State from, Event e, State& to);

    Handlers& OnEnter(State state) { return enter_[static_cast<std::size_t>(state)]; }
    Handlers& OnLeave(State state) { return leave_[static_cast<std::size_t>(state)]; }

private:
    std::array<Handlers, kStateCount> enter_;
    std::array<Handlers, kStateCount> leave_;
    State _currentState = State::Idle;
    State _lastState = State::Idle;
    State _backState = State::Attack;
};

}  // namespace Game
