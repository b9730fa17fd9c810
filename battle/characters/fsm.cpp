/*
 * Applies events to the current state by looking them up in a fixed table, then runs the leave and
 * enter handlers around the change. The table is indexed by the numeric values of State and Event,
 * so the enums and the table must change together.
 */
#include "battle/characters/fsm.h"

namespace Game {

namespace {

using S = FSM::State;
constexpr int kNone = -1;

// Rows: current state (Attack, Dead, Hited, Idle, Rolling, Run, Skill);
// columns: event (Attack, Back_To_Idle, Death, Hit, Revive, Roll, Run, Run_To_Pos, Use_Skill).
constexpr int A = static_cast<int>(S::Attack), D = static_cast<int>(S::Dead), H = static_cast<int>(S::Hited),
              I = static_cast<int>(S::Idle), R = static_cast<int>(S::Rolling), N = static_cast<int>(S::Run),
              K = static_cast<int>(S::Skill), _ = kNone;
// Dead accepts only Revive, and Rolling only Back_To_Idle, so even Death is dropped during a roll.
// Run with Run_To_Pos yields Run again, which still counts as a transition.
constexpr int kTable[FSM::kStateCount][FSM::kEventCount] = {
    /* Attack  */ {_, I, D, H, _, R, N, N, K},
    /* Dead    */ {_, _, _, _, I, _, _, _, _},
    /* Hited   */ {_, I, D, _, _, _, _, _, _},
    /* Idle    */ {A, _, D, H, _, R, N, N, K},
    /* Rolling */ {_, I, _, _, _, _, _, _, _},
    /* Run     */ {A, I, D, H, _, R, _, N, K},
    /* Skill   */ {_, I, D, _, _, _, _, _, _},
};

}  // namespace

bool FSM::next(State from, Event e, State& to) {
    const int s = static_cast<int>(from), ev = static_cast<int>(e);
    // Guards the table lookup against values cast from outside the enums. On false, `to` is left
    // unwritten.
    if (s < 0 || s >= kStateCount || ev < 0 || ev >= kEventCount) return false;
    const int n = kTable[s][ev];
    if (n == kNone) return false;
    to = static_cast<State>(n);
    return true;
}

void FSM::processEvent(Event events, const FsmArg& obj) {
    State to;
    if (!next(_currentState, events, to)) return;
    // Leave handlers still see the old state as current; enter handlers see the new one, with the
    // old in _lastState.
    leave_[static_cast<std::size_t>(_currentState)].invoke(obj);
    _lastState = _currentState;
    _currentState = to;
    enter_[static_cast<std::size_t>(to)].invoke(obj);
}

std::string FSM::stateName(State state) {
    switch (state) {
        case State::Attack: return "Attack";
        case State::Dead: return "Dead";
        case State::Hited: return "Hited";
        case State::Idle: return "Idle";
        case State::Rolling: return "Rolling";
        case State::Run: return "Run";
        case State::Skill: return "Skill";
    }
    return "Unknown";
}

}  // namespace Game
