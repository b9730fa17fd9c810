// The nearest enemy and ally in lock range, and the factory's refusals.
#include <gtest/gtest.h>

#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_utility.h"
#include "battle/combat/character_attack.h"
#include "engine/math/quaternion.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// Six units around the asker: an ally at 2 m, two live monsters at exactly 3 m, one at 1 m that is
// killed first, and one at 9 m, beyond the lock range of 5.
TEST(Targets, NearestInLockRange) {
    CharacterWorld w;
    CharacterHealth& self = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& ally = w.Spawn({0, 0, 2}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& nearA = w.Spawn({3, 0, 0}, RoleType::Monster);
    CharacterHealth& nearB = w.Spawn({-3, 0, 0}, RoleType::Monster);
    CharacterHealth& dead = w.Spawn({1, 0, 0}, RoleType::Monster);
    CharacterHealth& far = w.Spawn({0, 0, 9}, RoleType::Monster);
    // Agents are switched off so that nothing moves the units from the spots they are given. The
    // tie at 3 m depends on exact distances.
    for (CharacterHealth* c : {&self, &ally, &nearA, &nearB, &dead, &far}) c->characterMove->DisableAgent();
    self.characterAttack->EnemyLockRange = 5;
    w.Frames(2);
    // At 1 m this monster would be the nearest, so counting the dead would change both the list
    // and the result.
    dead.Hurt(&self, 1000, false, false);
    w.Frames(1);
    ASSERT_FALSE(dead.IsAlive);

    CharacterBase* nearest = nullptr;
    auto enemies = CharacterManager::FindNearestEnemyOnLockRange(self, nearest);
    EXPECT_EQ(enemies.size(), 2u) << "the dead and the far one are left out";
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest, enemies.back()) << "at equal distances the last found wins";

    CharacterBase* nearestAlly = nullptr;
    auto allies = CharacterManager::FindNearestAllyOnLockRange(self, nearestAlly);
    EXPECT_EQ(allies.size(), 2u) << "the asking character is its own ally";
    ASSERT_NE(nearestAlly, nullptr);
    // Compares the owning objects and not the pointers, as one unit carries several components
    // that are a CharacterBase.
    EXPECT_EQ(&nearestAlly->object(), &self.object());

    far.transform().set_position({0, 0, 20});
    self.characterAttack->EnemyLockRange = 0.5f;
    for (CharacterHealth* c : {&nearA, &nearB}) c->transform().set_position({0, 0, 20});
    w.Frames(1);
    // Filled with a valid pointer first, so the null below shows that the search clears its output
    // when it finds nobody.
    nearest = &self;
    EXPECT_TRUE(CharacterManager::FindNearestEnemyOnLockRange(self, nearest).empty());
    EXPECT_EQ(nearest, nullptr);
}

// A null record is turned down with a null result, so callers have to check what the factory gives
// back.
TEST(Targets, FactoryRefusesRecordsWithoutRowOrTemplate) {
    CharacterWorld w;
    EXPECT_EQ(CharacterUtility::CreateHero(*w.world, nullptr, {}, engine::Quaternion::identity()), nullptr);
    EXPECT_EQ(CharacterUtility::CreateEnemy(*w.world, nullptr, {}, engine::Quaternion::identity()), nullptr);
}

}  // namespace
}  // namespace Game::testing
