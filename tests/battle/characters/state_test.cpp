/*
 * Checks how state machine events show up in the animator, the move component and the attack flag.
 * A test sends an event to a unit, steps a few frames, and reads back the animator's parameters
 * and current clip. Some parameters change within the event call, while clip changes are read only
 * after a frame has run. Several tests repeat the same steps for a hero and a monster, because the
 * two roles animate an attack differently.
 */
#include "battle/characters/character_state.h"

#include <gtest/gtest.h>

#include "battle/characters/character_move.h"
#include "battle/characters/state_behaviours.h"
#include "battle/combat/character_attack.h"
#include "engine/animation/animator.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using S = FSM::State;
using E = FSM::Event;

// Normalised time counts loops, so only its fraction matters: 1.05 is early in the second loop and
// switches the flag on, 2.96 is late in the third and switches it off. In the middle, as at 0.5,
// the flag keeps the value it had.
TEST(AttackState, FlagByNormalisedTime) {
    struct Row {
        double t;
        bool before, after;
    };
    const Row rows[] = {{0.0, false, true},  {0.5, true, true},   {0.5, false, false},
                        {0.97, true, false}, {1.05, false, true}, {2.96, true, false}};
    for (const Row& r : rows) EXPECT_EQ(AttackState::AttackingAt(r.t, r.before), r.after) << r.t;
}

TEST(CharacterState, AnAttackSetsTheClipCountNotAnIndex) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    w.Frames(2);
    CharacterState& s = *h.characterState;
    // The parameter is read straight after the event, with no frame in between, and the clip only
    // after three frames. A zero in the parameter means no attack, as the return to idle below
    // shows.
    s.ProcessEvent(E::Attack);
    EXPECT_EQ(s.Anim()->get_int("attack"), 2);
    w.Frames(3);
    EXPECT_TRUE(s.Anim()->is_current_state("attack"));
    EXPECT_TRUE(h.characterAttack->IsAttacking);  // early in the loop
    s.ProcessEvent(E::Attack);                    // ignored while attacking
    EXPECT_EQ(s.Anim()->get_int("attack"), 2);
    s.ProcessEvent(E::Back_To_Idle);
    EXPECT_EQ(s.Anim()->get_int("attack"), 0);
    EXPECT_FALSE(h.characterAttack->IsAttacking);
}

TEST(CharacterState, OnlyAnAttackingHeroShowsTheStandingShotOnIdle) {
    for (RoleType role : {RoleType::Hero, RoleType::Monster}) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, role);
        w.Frames(2);
        CharacterState& s = *h.characterState;
        s.ProcessEvent(E::Run);
        w.Frames(2);
        // The flag is set directly, with no attack event, so the unit counts as attacking while
        // its state is still Run. That is the case in which going idle has to choose between the
        // standing shot and plain idle.
        h.characterAttack->IsAttacking = true;
        s.ProcessEvent(E::Back_To_Idle);
        w.Frames(1);
        const bool hero = role == RoleType::Hero;
        EXPECT_EQ(s.Anim()->get_bool("shoot"), hero);
        EXPECT_EQ(s.Anim()->is_current_state("shoot0"), hero);
        EXPECT_FALSE(s.Anim()->get_bool("walk"));
    }
}

TEST(CharacterState, RunToPosWhileRunningTakesTheNewDestination) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    w.Frames(2);
    CharacterState& s = *h.characterState;
    // Run and Run_To_Pos lead to the same running state, but only the one with a position may
    // replace the destination while the unit is already running.
    s.ProcessEvent(E::Run_To_Pos, engine::Vector3{5, 0, 0});
    EXPECT_EQ(h.characterMove->target.x, 5);
    s.ProcessEvent(E::Run);  // ignored: the old destination stays
    EXPECT_EQ(h.characterMove->target.x, 5);
    s.ProcessEvent(E::Run_To_Pos, engine::Vector3{-5, 0, 3});
    EXPECT_EQ(h.characterMove->target.x, -5);
    EXPECT_TRUE(s.Anim()->get_bool("run"));
    EXPECT_EQ(h.characterMove->moveState, MoveState::Running);
    s.ProcessEvent(E::Back_To_Idle);
    EXPECT_FALSE(s.Anim()->get_bool("run"));
    EXPECT_EQ(h.characterMove->moveState, MoveState::Stop);
}

TEST(CharacterState, StrafeBlendOfAnAttackingHeroWithoutTarget) {
    for (RoleType role : {RoleType::Hero, RoleType::Monster}) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, role);
        w.Frames(2);
        engine::Animator& a = *h.characterState->Anim();
        h.characterState->ProcessEvent(E::Run);
        h.characterAttack->IsAttacking = true;
        // Marker values that differ from what the blend writes. A hero without a target gets angle
        // 0 and direction 1 in their place; a monster keeps the markers, which shows that its
        // blend is not touched.
        a.set_float("angle", 0.7f);
        a.set_float("direction", -0.3f);
        w.Frames(1);
        if (role == RoleType::Hero) {
            EXPECT_EQ(a.get_float("angle"), 0.0f);
            EXPECT_EQ(a.get_float("direction"), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(a.get_float("angle"), 0.7f);  // nothing at all for monsters
        }
    }
}

TEST(CharacterState, DeathPlaysFlyOnlyWithTheFlag) {
    for (bool fly : {false, true}) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Boss);
        w.Frames(2);
        // The event's payload is the flag that picks the clip: true for fly, false for death. The
        // state is Dead either way.
        h.characterState->ProcessEvent(E::Death, fly);
        w.Frames(1);
        EXPECT_TRUE(h.characterState->Anim()->is_current_state(fly ? "fly" : "death"));
        h.characterState->ProcessEvent(E::Roll);  // dead stays dead until revived
        EXPECT_EQ(h.characterState->CurrentState(), S::Dead);
    }
}

}  // namespace
}  // namespace Game::testing
