#include "battle/ai/hero_ai.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using AI::StateName;

struct AiWorld : CharacterWorld {
    CharacterHealth* leader = nullptr;
    CharacterHealth* bot = nullptr;
    std::unique_ptr<AI::HeroAI> ai;
    AiWorld(float leaderRange, engine::Vector3 leaderAt) {
        leader = &Spawn(leaderAt, RoleType::Hero, 100, CharacterTeam::Team1);
        bot = &Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        leader->characterAttack->AttackRange = leaderRange;
        Frames(2);
        ai = std::make_unique<AI::HeroAI>(*bot);
    }
    void Step() {
        ai->UpdateState(kFrame);
        ai->UpdatePreception();
    }
};

TEST(HeroAI, IdleTransitions) {
    struct Row {
        const char* what;
        bool follow;
        float leaderZ;
        StateName expect;
    };
    const Row rows[] = {
        {"no follow target stays idle", false, 8, StateName::Idle},
        {"3 units with range 10 stays idle", true, 3, StateName::Idle},
        {"6 units with range 10 follows", true, 6, StateName::Follow},
    };
    for (const Row& r : rows) {
        AiWorld w(10, {0, 0, r.leaderZ});
        if (r.follow) w.bot->characterMove->FollowTarget = w.leader;
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, r.expect) << r.what;
    }
}

// A companion without a leader waits whatever enemies are near; the main hero
// follows nobody, so handed to the AI it goes after them, wave after wave.
TEST(HeroAI, OnlyTheMainHeroLeadsWithoutAFollowTarget) {
    AiWorld w(10, {0, 0, -3});
    w.bot->characterAttack->EnemyLockRange = 20;
    w.bot->characterAttack->AttackRange = 5;
    CharacterHealth* foe = &w.Spawn({0, 0, 10}, RoleType::Monster);
    w.Frames(2);
    w.ai->UpdatePreception();
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle) << "a companion without a leader";

    Hero::Heros[Hero::mainHeroIndex] = w.bot;
    for (int wave = 0; wave < 2; ++wave) {
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Search) << "wave " << wave;
        w.Step();
        ASSERT_TRUE(w.bot->characterAttack->Target.get());
        EXPECT_EQ(&w.bot->characterAttack->Target.get()->object(), &foe->object()) << "wave " << wave;
        w.bot->characterAttack->AttackRange = 30;
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Attack) << "wave " << wave;
        EXPECT_TRUE(w.bot->characterAttack->IsAttacking) << "wave " << wave;
        foe->Hurt(nullptr, 1000, false, false);
        w.Frames(1);
        w.ai->UpdatePreception();
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle) << "wave " << wave;
        // The next wave.
        w.bot->characterAttack->AttackRange = 5;
        foe = &w.Spawn({0, 0, 12}, RoleType::Monster);
        w.Frames(2);
        w.ai->UpdatePreception();
    }
    Hero::Clear();
}

TEST(HeroAI, AFollowerRunsAtItsRunSpeed) {
    AiWorld w(2, {0, 0, 12});
    w.bot->characterMove->FollowTarget = w.leader;
    w.leader->characterMove->DisableAgent();
    w.Step();
    ASSERT_EQ(w.ai->CurrentStateName, StateName::Follow);
    const float z0 = w.bot->Position().z;
    for (int i = 0; i < 60; ++i) {  // the follow refreshes its destination every frame
        w.Step();
        w.Frames(1);
    }
    // Run speed 5: most of 5 m in a second, not one frame's acceleration each frame.
    EXPECT_GT(w.bot->Position().z - z0, 3.0f);
}

TEST(HeroAI, SearchKeepsItsTargetAndAttackStopsWithoutEnemies) {
    AiWorld w(10, {0, 0, -3});
    w.bot->characterMove->FollowTarget = w.leader;
    w.bot->characterAttack->EnemyLockRange = 20;
    w.bot->characterAttack->AttackRange = 1;
    CharacterHealth& far = w.Spawn({0, 0, 12}, RoleType::Monster);
    CharacterHealth& near = w.Spawn({0, 0, 8}, RoleType::Monster);
    w.Frames(2);
    // Idle -> Search: the followed hero is shooting at something.
    w.leader->characterAttack->IsAttacking = true;
    w.leader->characterAttack->Target = &near;
    w.bot->characterAttack->Target = &far;
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Search);
    w.Step();
    EXPECT_EQ(w.bot->characterAttack->Target.get(), &far);  // a set target is kept

    // Attack with no enemy left: back to idle, shooting stops.
    w.bot->characterAttack->AttackRange = 30;
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Attack);
    EXPECT_TRUE(w.bot->characterAttack->IsAttacking);
    far.Hurt(nullptr, 1000, false, false);
    near.Hurt(nullptr, 1000, false, false);
    w.Frames(1);
    w.ai->UpdatePreception();
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle);
    EXPECT_FALSE(w.bot->characterAttack->IsAttacking);
}

TEST(HeroAI, AZeroSteeringSumLeavesTheHeroAsItIs) {
    AiWorld w(10, {0, 0, -2});
    w.bot->characterAttack->AttackRange = 30;
    w.bot->characterAttack->EnemyLockRange = 20;
    CharacterHealth& foe = w.Spawn({0, 0, 10}, RoleType::Monster);
    w.Frames(2);
    w.ai->UpdatePreception();
    AI::AttackState& attack = static_cast<AI::AttackState&>(*w.ai->StateDict.at(StateName::Attack));
    attack.OnStateEnter();
    w.bot->characterAttack->IsAttacking = false;  // no turn term
    // In range, not too close, no followed hero: every term is zero.
    w.bot->characterMove->MoveDir = {0, 0, 1};
    attack.OnStateUpdate(w.kFrame);
    const engine::Vector3 d = w.bot->characterMove->MoveDir;
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.z));
    EXPECT_FLOAT_EQ(d.z, 1);
    (void)foe;
}

}  // namespace
}  // namespace Game::testing
