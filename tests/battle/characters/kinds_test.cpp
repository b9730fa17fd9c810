// The monster, boss and hero kinds: target draws, chase and attack, the
// boss's timed skill tries, and the death, revive, hurt and cure handlers.
#include "battle/characters/boss.h"
#include "battle/characters/enemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/character_skill.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// A pure function is tested here: the random draw is passed in as an argument, so each row is
// exact and needs no world.
TEST(Kinds, AMonsterTakesADrawnHeroByItsChance) {
    struct Row {
        const char* what;
        bool hasTarget;
        float distance;
        float draw;
        bool takes;
    };
    // The draws sit on both sides of each limit. A draw equal to the chance still counts, so
    // inside a lock range of 5 a draw of 0.3 passes and 0.31 fails. The last row uses 0.2 on
    // purpose: it lies between 0.05 and 0.3, so it passes only if a distance of exactly 5 gets the
    // near chance.
    const Row rows[] = {
        {"no target: always, even at the top draw", false, 50, 1.0f, true},
        {"within the lock range: 0.3", true, 4, 0.3f, true},
        {"within, a higher draw", true, 4, 0.31f, false},
        {"beyond the lock range: 0.05", true, 6, 0.05f, true},
        {"beyond, a higher draw", true, 6, 0.06f, false},
        {"at the lock range counts as within", true, 5, 0.2f, true},
    };
    for (const Row& r : rows) EXPECT_EQ(Enemy::TakesCandidate(r.hasTarget, r.distance, 5, r.draw), r.takes) << r.what;
}

// Follows one hunt from start to end: both units register, the monster picks the hero, runs to it,
// attacks, and drops the target once the hero is dead. The units start 16 m apart, well outside
// the attack range of 1.5, so the monster has to run before it can strike.
TEST(Kinds, AMonsterChasesTheHeroAttacksItAndLetsGoOfItsBody) {
    CharacterWorld w;
    CharacterHealth& hero = w.Spawn({0, 0, 8}, RoleType::Hero, 100, CharacterTeam::Team1);
    hero.object().add_component<Hero>();
    CharacterHealth& m = w.Spawn({0, 0, -8}, RoleType::Monster);
    m.object().add_component<Enemy>();
    m.characterAttack->UseAi = true;
    m.characterAttack->AttackRange = 1.5f;
    w.Frames(1);
    EXPECT_TRUE(CharacterManager::Contains(CharacterManager::Heros, &hero)) << "registered on its first frame";
    EXPECT_TRUE(CharacterManager::Contains(CharacterManager::Enemies, &m));
    // Registration and targeting take separate frames here: the first frame puts both units in the
    // registry, and the target and the Run state are checked after the second.
    w.Frames(1);
    EXPECT_EQ(m.characterAttack->GetTarget(), static_cast<CharacterBase*>(&hero));
    EXPECT_EQ(m.characterState->CurrentState(), FSM::State::Run);
    bool attacked = false;
    // Steps one frame at a time and stops at the first sight of the Attack state, because a longer
    // run could step over it. The limit of 480 frames ends the test if the monster never arrives.
    for (int f = 0; f < 60 * 8 && !attacked; ++f) {
        w.Frames(1);
        attacked = m.characterState->CurrentState() == FSM::State::Attack;
    }
    EXPECT_TRUE(attacked);

    // 1000 damage against 100 health kills in one blow. The registry is checked with no frame in
    // between, so the hero has to leave it within the Hurt call itself; the monster is given two
    // frames to let go.
    hero.Hurt(nullptr, 1000, true, false);
    EXPECT_FALSE(CharacterManager::Contains(CharacterManager::Heros, &hero)) << "a dead hero leaves the registry";
    w.Frames(2);
    EXPECT_EQ(m.characterAttack->GetTarget(), nullptr);
    EXPECT_NE(m.characterState->CurrentState(), FSM::State::Attack);
}

// Covers what one death changes: registry, event, the killer's target, the unit's team and its
// agent. It then checks that a revive turns the agent back on and makes the unit follow whoever
// revived it.
TEST(Kinds, AMonstersDeathRaisesTheEnemyDeadEventOnce) {
    CharacterWorld w;
    CharacterHealth& hero = w.Spawn({0, 0, 8}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& m = w.Spawn({0, 0, 0}, RoleType::Monster, 50, CharacterTeam::Team3);
    m.object().add_component<Enemy>();
    w.Frames(1);
    // Set by hand, as this hero has no AI switched on to pick a target. Without it the later check
    // that the killer lets go would pass with nothing to let go of.
    hero.characterAttack->Target = &m;
    int deaths = 0;
    auto sub = CharacterManager::Ins()->OnEnemyDead.subscribe([&](CharacterBase* c) {
        EXPECT_EQ(c, static_cast<CharacterBase*>(&m));
        ++deaths;
    });
    // The first 80 already exceeds the 50 health. The second blow lands on a dead body and must
    // not raise the event again, which is why the count stays at 1.
    m.Hurt(&hero, 80, true, false);
    m.Hurt(&hero, 80, true, false);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(CharacterManager::Contains(CharacterManager::Enemies, &m));
    EXPECT_EQ(hero.characterAttack->GetTarget(), nullptr) << "the killer lets go";
    // The unit was spawned on Team3, so finding Team2 here shows that its team was rewritten along
    // the way.
    EXPECT_EQ(m.Team, CharacterTeam::Team2);
    EXPECT_FALSE(m.characterMove->Agent()->enabled());

    m.Revive(&hero, -1, false);
    EXPECT_TRUE(m.characterMove->Agent()->enabled());
    EXPECT_EQ(m.characterMove->FollowTarget.get(), static_cast<CharacterBase*>(&hero));
}

// Shared setup for the boss's skill tries: a world, a clock moved by hand, and the rows behind the
// skill records. The clock is declared before the scope that installs it, because members are
// initialised in order of declaration.
class BossTries : public ::testing::Test {
protected:
    // Builds a skill record with the given cool-down in seconds. Its prefab name, Zap, has to
    // match the template file that the test writes before any boss uses the skill.
    std::shared_ptr<GameClient::SkillInfo> Record(float cd) {
        auto row = std::make_unique<GameClient::SkillData>();
        row->Prefab = "Zap";
        row->Type = GameClient::SkillType::EnemySkill;
        row->AnimationIndex = -1;  // spawns and ends at once
        row->CDTime = cd;
        auto info = std::make_shared<GameClient::SkillInfo>(*row, 1);
        // Moving the unique_ptr into the vector moves only the pointer. The row stays at the
        // address the info was built from, also when the vector grows, and lives as long as the
        // fixture.
        rows.push_back(std::move(row));
        return info;
    }
    CharacterWorld w;
    std::vector<std::unique_ptr<GameClient::SkillData>> rows;
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>(1'700'000'000'000);
    engine::ScopedClock scoped{clock};
};

TEST_F(BossTries, ABossTriesASkillEveryFiveSeconds) {
    test::write_file(w.dir / "resources/skill/Zap.template.json",
                     R"({"name": "Zap", "components": [{"type": "SkillBase", "SpawnPostion": "User"}]})");
    // The hero is only a target: 3 m away, inside the boss's lock range of 10, with enough health
    // to outlast both cases, and with its agent off.
    CharacterHealth& hero = w.Spawn({0, 0, 3}, RoleType::Hero, 100000, CharacterTeam::Team1);
    hero.characterMove->DisableAgent();
    struct Case {
        const char* what;
        float cd;
        int minUses;  // in 21 s
    };
    const Case cases[] = {{"ready skills are used", 0, 3}, {"cooling skills are not, the interval restarts", 1000, 1}};
    for (const Case& k : cases) {
        CharacterHealth& b = w.Spawn({0, 0, 0}, RoleType::Boss);
        b.characterMove->CanMove = false;
        b.characterAttack->UseAi = true;
        b.characterAttack->EnemyLockRange = 10;
        // Two slots with the same cool-down. With 0 a slot is ready at every try; with 1000 s each
        // can fire just once within the 21 s.
        b.characterSkill->InitSkillWithInfo({Record(k.cd), Record(k.cd)});
        Boss& boss = b.object().add_component<Boss>();
        int uses = 0;
        b.characterSkill->onUseSkill.add([&](GameClient::SkillInfo*) { ++uses; });
        std::vector<float> tries;
        // Advances the world by 21 s and notes the boss's own time stamp whenever its counter of
        // tries changes. The counter also moves on tries that use no skill, so the interval can be
        // measured for cooling skills too.
        for (float t = 0; t < 21; t += CharacterWorld::kFrame) {
            const int before = boss.SkillTries;
            clock->advance(17);  // the boss re-seeds from the millisecond: a real frame's worth
            w.Frames(1);
            if (boss.SkillTries != before) tries.push_back(boss.preSkillTime);
        }
        ASSERT_GE(tries.size(), 3u) << k.what;
        // Tries lie more than 5 s apart, so 21 s hold at most five, near 0, 5, 10, 15 and 20. The
        // first boss starts with the world and has to wait for its first try; the second arrives
        // after 21 s have passed and tries at once.
        EXPECT_LE(tries.size(), 5u) << k.what << ": preSkillTime starts at 0, so a late boss tries at once";
        for (std::size_t i = 1; i < tries.size(); ++i) EXPECT_GT(tries[i] - tries[i - 1], 5.0f) << k.what;
        if (k.cd == 0) EXPECT_EQ(uses, static_cast<int>(tries.size())) << k.what;
        else EXPECT_EQ(uses, 2) << k.what << ": each slot once, then both cool down";
        // The boss is removed and a frame is run before the next case, so that the two bosses do
        // not share the world.
        b.object().destroy();
        w.Frames(1);
    }
}

// Each change of the player's bar is appended to globalHud as a fraction of full health, so the
// last entry is what the bar shows. From 100, a hurt of 30 gives 0.7 and a cure of 10 gives 0.8.
TEST(Kinds, HeroHandlersKeepTheHudBarAndTheRegistry) {
    CharacterWorld w;
    CharacterHealth& hero = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    hero.object().add_component<Hero>();
    w.Frames(1);
    hero.Hurt(nullptr, 30, false, false);
    ASSERT_FALSE(w.level->globalHud.empty());
    EXPECT_FLOAT_EQ(w.level->globalHud.back(), 0.7f);
    hero.Cure(10, false);
    EXPECT_FLOAT_EQ(w.level->globalHud.back(), 0.8f);

    hero.characterAttack->UseAi = true;
    // The length is compared and not the last value, so even a repeated entry with the same number
    // would be noticed.
    const std::size_t shown = w.level->globalHud.size();
    hero.Hurt(nullptr, 10, false, false);
    EXPECT_EQ(w.level->globalHud.size(), shown) << "an AI-driven hero's hurt is not the player's bar";

    // The hero is shooting when it dies, so the check on IsAttacking below shows that death ends
    // the attack.
    hero.characterAttack->StartShoot();
    hero.Hurt(nullptr, 1000, false, false);
    EXPECT_FALSE(CharacterManager::Contains(CharacterManager::Heros, &hero));
    EXPECT_FALSE(hero.characterAttack->IsAttacking);
    hero.Revive(nullptr, 50, false);
    EXPECT_FLOAT_EQ(w.level->globalHud.back(), 0.5f) << "a revive refreshes the bar, AI or not";
    EXPECT_TRUE(CharacterManager::Contains(CharacterManager::Heros, &hero));
}

// Handed to the AI, a hero that falls and is revived fights on: its AI starts
// over instead of holding the hero in the attack it died in, gun silent.
TEST(Kinds, AnAiDrivenHeroFightsOnAfterARevive) {
    CharacterWorld w;
    CharacterHealth& hero = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    hero.object().add_component<Hero>();
    // Both ranges cover the monster 6 m away, so the hero can fire from where it stands and need
    // not chase.
    hero.characterAttack->EnemyLockRange = 20;
    hero.characterAttack->AttackRange = 20;
    hero.characterAttack->UseAi = true;
    // Puts this hero in the main hero's slot. The table is static and outlives the world of this
    // test, so it has to be cleared again at the end.
    Hero::Heros[Hero::mainHeroIndex] = &hero;
    // The foe has enough health to survive both bursts. If it died, the hero would stop for lack
    // of a target and the last check would say nothing about the revive.
    w.Spawn({0, 0, 6}, RoleType::Monster, 100000);
    w.Run(1);
    ASSERT_TRUE(hero.characterAttack->IsAttacking) << "the AI attacks the foe in range";

    hero.Hurt(nullptr, 1000, false, false);
    w.Frames(2);
    EXPECT_FALSE(hero.characterAttack->IsAttacking);
    hero.Revive(nullptr, -1, false);
    w.Run(1);
    EXPECT_TRUE(hero.characterAttack->IsAttacking) << "the revived hero shoots again";
    Hero::Clear();
}

}  // namespace
}  // namespace Game::testing
