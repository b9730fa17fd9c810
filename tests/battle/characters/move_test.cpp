/*
 * Drives a unit's movement in a small simulated world and checks where it ends up. Orders go in
 * either as state machine events, such as a run to a position or a roll, or as direct calls on the
 * move component, such as a push or manual steering. Frames are then stepped, and the outcome is
 * read from the position, the navigation agent and the current state. The tests that move a unit
 * let two frames pass after the spawn before the first order.
 */
#include "battle/characters/character_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/characters/character_state.h"
#include "battle/characters/navmesh_agent_extension.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using E = FSM::Event;
using S = FSM::State;

TEST(CharacterMove, RunToPosArrives) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({-8, 0, -8}, RoleType::Monster);
    w.Frames(2);
    // The destination travels as the event's payload. The way is about 19 m, from (-8, -8) to (6,
    // 5), to be covered in the 6 s below; ending within 1 m counts as there.
    h.characterState->ProcessEvent(E::Run_To_Pos, engine::Vector3{6, 0, 5});
    EXPECT_TRUE(h.characterMove->IsAutoRun);
    w.Run(6);
    EXPECT_TRUE(NavmeshAgentExtension::IsArrive(*h.characterMove->Agent()));
    EXPECT_LT(engine::distance(h.Position(), {6, 0, 5}), 1.0f);
}

TEST(CharacterMove, RunToPosOffTheMeshGoesToTheNearestMeshPoint) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    w.Frames(2);
    // 4 m beyond the floor's edge at x = 15: no path to it, but a mesh point within 10.
    h.characterMove->RunToPos({19, 0, 0});
    w.Run(6);
    // The unit should stop near the edge at x = 15. The bound of 13 leaves room for where exactly
    // the agent comes to rest.
    EXPECT_GT(h.Position().x, 13.0f);
    // 40 m away there is no mesh point within 10: no new path, the agent only resumes.
    const engine::Vector3 before = h.Position();
    h.characterMove->RunToPos({55, 0, 0});
    w.Run(1);
    EXPECT_LT(engine::distance(h.Position(), before), 0.5f);
}

TEST(CharacterMove, RollRestoresTheAgentAndCoolsDownOnlyWhilePlaying) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    w.Frames(2);
    engine::NavMeshAgent& agent = *h.characterMove->Agent();
    // The roll shrinks the radius to almost nothing, so the normal value is kept here to compare
    // with afterwards.
    const float radius = agent.radius();
    // Set by hand to something other than the 2 used during the roll, so the later check shows
    // that the earlier priority came back.
    agent.set_avoidance_priority(7);
    h.characterMove->MoveDir = {1, 0, 0};
    h.characterState->ProcessEvent(E::Roll);
    w.Frames(2);
    EXPECT_EQ(h.characterState->CurrentState(), S::Rolling);
    EXPECT_TRUE(h.IsInvincible());
    EXPECT_EQ(agent.avoidance_priority(), 2);  // the roll's movement frames
    EXPECT_LT(agent.radius(), 0.001f);
    EXPECT_TRUE(h.characterMove->IsRollCD());
    w.Run(0.8f);
    EXPECT_EQ(h.characterState->CurrentState(), S::Idle);
    EXPECT_FLOAT_EQ(agent.radius(), radius);
    EXPECT_EQ(agent.avoidance_priority(), 7);
    EXPECT_FALSE(h.IsInvincible());
    EXPECT_GT(h.Position().x, 2.0f);  // rolled along MoveDir at 7 m/s

    // The percentage is the share still to wait, not the share elapsed: it is high shortly after
    // the roll and falls to 0 when the next roll is allowed.
    const float left = h.characterMove->RollCDPercentage();
    EXPECT_GT(left, 0.7f);
    EXPECT_LT(left, 0.9f);
    w.level->started = false;  // paused: the cool-down stands still
    w.Run(2);
    EXPECT_FLOAT_EQ(h.characterMove->RollCDPercentage(), left);
    w.level->started = true;
    w.Run(4.5f);
    EXPECT_FALSE(h.characterMove->IsRollCD());
    EXPECT_EQ(h.characterMove->RollCDPercentage(), 0.0f);
    // With a cool-down length of 0 there is nothing to take a share of. The result must be a plain
    // 0; a NaN from 0 / 0 would fail this comparison.
    h.characterMove->RollCD = 0;
    EXPECT_EQ(h.characterMove->RollCDPercentage(), 0.0f);
}

TEST(CharacterMove, APushStopsAtWalls) {
    CharacterWorld w(true);
    CharacterHealth& h = w.Spawn({-3, 0, 0}, RoleType::Monster);
    w.Frames(2);
    // Unhindered, the push would carry the unit from x = -3 to x = 3. Staying below -1 means the
    // wall in this world stopped it.
    h.characterMove->Push({6, 0, 0});
    w.Frames(2);
    EXPECT_LT(h.Position().x, -1.0f);
    // Without an agent the push slides along the mesh surface the same way.
    h.characterMove->DisableAgent();
    h.characterMove->Push({6, 0, 0});
    EXPECT_LT(h.Position().x, -1.0f);
}

TEST(CharacterMove, ManualMoveRunsAndTurns) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    w.Frames(2);
    // Move is a steering input and not an order that lasts, so it is repeated before every frame,
    // like a stick held down.
    for (int i = 0; i < 60; ++i) {
        h.characterMove->Move({0, 0, -1});
        w.Frames(1);
    }
    EXPECT_EQ(h.characterState->CurrentState(), S::Run);
    EXPECT_LT(h.Position().z, -3.0f);
    EXPECT_LT(h.transform().forward().z, -0.9f);
}

TEST(CharacterMove, WalkableAreas) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterMove& m = *h.characterMove;
    // The mask has one bit per area: 7 is areas 0, 1 and 2. Adding 4 and removing 1 gives 0b10101.
    // Area 35 becomes 35 - 32 = 3, which sets bit 3 and gives 0b11101.
    EXPECT_EQ(m.Agent()->area_mask(), 7u);
    m.AddWalkAbleLayer(4);
    m.RemoveWalkAbleLayer(1);
    EXPECT_EQ(m.Agent()->area_mask(), 0b10101u);
    m.AddWalkAbleLayer(35);  // taken modulo 32
    EXPECT_EQ(m.Agent()->area_mask(), 0b11101u);
    m.ResetWalkAbleLayer();
    EXPECT_EQ(m.Agent()->area_mask(), 7u);
}

}  // namespace
}  // namespace Game::testing
