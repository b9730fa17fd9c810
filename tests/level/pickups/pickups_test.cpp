// Pick-ups (who may take one, once, and the way back to the pool), spawn
// presentations (the enemy inert while it comes in) and destructible objects
// (one death, counted as a kill).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_spawn.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "client/data/hero_info.h"
#include "client/game/mod_game.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "level/effects/fade_controller.h"
#include "level/game/game_manager.h"
#include "level/pickups/destructiable_obj.h"
#include "level/pickups/drop_item.h"
#include "level/pickups/spawn_presentations.h"
#include "tests/battle/support/character_fixture.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

// Records rewards and enemy deaths instead of applying them.
struct RecordingMode : GameLevelMode {
    // Item ID and count of each reward. The ID is 0 when the reward carries no item.
    std::vector<std::pair<int, int>> rewards;
    std::vector<Game::CharacterBase*> deaths;
    // Empty, so the base mode's own start does not run in the frame that SetUp plays.
    void OnBegin() override {}
    void GetDropItem(const GameClient::GameReward& reward) override {
        rewards.emplace_back(reward.Item ? reward.Item->ID : 0, reward.Count);
    }
    void OnEnemyDead(Game::CharacterBase* enemy) override { deaths.push_back(enemy); }
};

// Gives the tests a manager with a recording mode, and a drop template from which Place takes
// pooled copies.
class Pickups : public ::testing::Test {
protected:
    void SetUp() override {
        client.Load(test::BaseDocument());
        engine::World& w = *level.world;
        manager = &w.create_object("Level").add_component<GameManager>();
        auto made = std::make_unique<RecordingMode>();
        mode = made.get();
        mode->host = manager;
        manager->GameMode = std::move(made);
        // The collider is a trigger of size 1, so it reaches 0.5 to each side of the drop. The
        // fade begins 1 s after the pick-up.
        drop = engine::Template::parse(
            R"({"name": "DropCoin", "components": [
                 {"type": "BoxCollider", "trigger": true, "size": [1, 1, 1], "center": [0, 0.5, 0]},
                 {"type": "FadeController"}, {"type": "DropItem", "FadeOutDelayTime": 1}]})",
            "DropCoin.template.json", engine::TypeRegistry::global(), w.resources());
        // Lets the manager begin the mode before a test adds its characters.
        level.Frames(1);
    }
    void TearDown() override {
        Game::CharacterManager::Clear();
        GameManager::GameStarted = GameManager::isOnGame = false;
    }
    // The `hero` flag sets the team and adds the Hero component, while the role is passed
    // separately. A caller has to keep the two in agreement.
    Game::CharacterHealth& Character(engine::Vector3 at, Game::RoleType role, bool hero) {
        Game::CharacterHealth& c = level.Spawn(at, role, 100, hero ? Game::CharacterTeam::Team1 : Game::CharacterTeam::Team2);
        c.object().set_tag("Character");
        if (hero) c.object().add_component<Game::Hero>();
        return c;
    }
    DropItem& Place(engine::Vector3 at) {
        engine::Transform& t = level.world->pools().get("Effect").spawn(*drop, at);
        DropItem& item = *t.object().get_component<DropItem>();
        // Set after spawning, because the pool may return an object that still carries the values
        // of an earlier life.
        item.ItemId = 1;
        item.Count = 7;
        return item;
    }

    test::ClientFixture client;
    Game::testing::CharacterWorld level;
    GameManager* manager = nullptr;
    RecordingMode* mode = nullptr;
    std::shared_ptr<engine::Template> drop;
};

// The enemy is tried alone first: two frames on the drop give no reward. The heroes then stand at
// x = 6 and 6.2, both within the trigger's reach, and must produce one reward between them.
TEST_F(Pickups, OnlyTheHeroTakesAPickUpAndTwoContactsInOneStepGrantOnce) {
    DropItem& item = Place({6, 0, 6});
    Game::CharacterHealth& enemy = Character({6, 0, 6}, Game::RoleType::Monster, false);
    level.Frames(2);
    EXPECT_TRUE(mode->rewards.empty());
    // Moved off, so that it neither touches the drop nor pushes the heroes away from it.
    enemy.transform().set_position({-6, 0, -6});
    // Two heroes step on it in the same physics step.
    Character({6, 0, 6}, Game::RoleType::Hero, true);
    Character({6.2f, 0, 6}, Game::RoleType::Hero, true);
    level.Frames(2);
    ASSERT_EQ(mode->rewards.size(), 1u);
    EXPECT_EQ(mode->rewards[0], std::make_pair(1, 7));
    // The collider goes off with the pick-up, while the object stays spawned for the fade.
    EXPECT_FALSE(item.box->enabled());
    // Back in its pool three seconds after the pick-up.
    EXPECT_TRUE(level.world->pools().is_spawned(item.object()));
    level.Run(3.1f);
    EXPECT_FALSE(level.world->pools().is_spawned(item.object()));
}

// A pick-up leaves a fade and a return to the pool waiting. Both belong to that life of the object
// and must be dropped when it goes back early, or they would hit the next drop made from the same
// object.
TEST_F(Pickups, APendingFadeOutNeverReachesThePickUpsNextLife) {
    DropItem& item = Place({0, 0, 8});
    Game::CharacterHealth& hero = Character({-8, 0, 0}, Game::RoleType::Hero, true);
    // Called directly, so the pick-up happens at a known moment without a physics step.
    item.HandleGetItem(hero);
    // The area changes at once: everything of the effect pool goes back...
    level.world->pools().get("Effect").despawn_all();
    // ...and the pool hands the same object out again as a fresh drop.
    DropItem& again = Place({0, 0, 8});
    // The test depends on this reuse. With a different object nothing could carry over, and the
    // checks below would prove nothing.
    ASSERT_EQ(&again, &item);
    EXPECT_TRUE(again.box->enabled());
    EXPECT_FALSE(again.Taken());
    level.Run(3.5f);  // past the first life's fade (1 s) and return (3 s)
    EXPECT_TRUE(level.world->pools().is_spawned(again.object()));
    EXPECT_FALSE(again.FadeController->faded());
}

// The enemy starts 10 below its point and rises within its spawn time of 1 s, so the speed is 10 /
// 1 = 10. Halfway through it is at about -5.
TEST_F(Pickups, ARaisingEnemyComesUpFromBelowAndCannotBeHitOrActMeanwhile) {
    Game::CharacterHealth& enemy = Character({3, 0, 3}, Game::RoleType::Monster, false);
    RaiseSpawn& raise = enemy.object().add_component<RaiseSpawn>();
    // Fatal, because the heights and times below are worked out from this value.
    ASSERT_FLOAT_EQ(enemy.characterSpawn->SpawnTime, 1.0f);
    engine::Collider* body = enemy.object().get_component<engine::Collider>();
    level.Frames(1);
    // The tolerance covers the distance already risen in this first frame.
    EXPECT_NEAR(enemy.transform().position().y, -10.0f, 0.3f);
    EXPECT_FLOAT_EQ(raise.speed, 10.0f);
    level.Run(0.5f);
    EXPECT_NEAR(enemy.transform().position().y, -5.0f, 0.5f);
    // Collider and AI go off together for the rise and must both come back at its end, or the
    // enemy would stay untouchable or idle.
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(enemy.characterAttack->UseAi);
    level.Run(0.6f);
    EXPECT_NEAR(enemy.transform().position().y, 0.0f, 0.15f);  // on its point, stood on the mesh by the agent
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(enemy.characterAttack->UseAi);
}

// The spawn-in lasts 1 s. A delay of 0.5 s puts the effect on screen by 0.8 s, but one of 2 s
// would come after the end and must be cancelled.
TEST_F(Pickups, AnEffectDelayedBeyondTheSpawnInIsNeverShown) {
    auto effect = engine::Template::parse(R"({"name": "Portal"})", "Portal.template.json",
                                          engine::TypeRegistry::global(), level.world->resources());
    for (const float delay : {0.5f, 2.0f}) {
        SCOPED_TRACE(delay);
        Game::CharacterHealth& enemy = Character({-3, 0, 3}, Game::RoleType::Monster, false);
        EffectSpawn& spawn = enemy.object().add_component<EffectSpawn>();
        spawn.Effect = effect;
        spawn.Delay = true;
        spawn.DelayTime = delay;
        engine::Pool& pool = level.world->pools().get("Effect");
        // Measured anew for each delay, so the checks depend only on what this enemy takes from
        // the pool and gives back.
        const std::size_t before = pool.spawned_count();
        level.Run(0.8f);
        EXPECT_EQ(pool.spawned_count(), before + (delay < 0.8f ? 1 : 0));
        level.Run(0.5f);  // spawn-in over: the effect taken goes back
        EXPECT_EQ(pool.spawned_count(), before);
        // The handle is empty in both cases, so it can't refer to an effect that has returned to
        // its pool.
        EXPECT_FALSE(spawn.go);
    }
}

// The character is spawned with 100 and the two hits add up to 20, yet it is dead afterwards, so
// the amount of damage does not decide. The second hit lands on a dead object and must not be
// counted as another kill.
TEST_F(Pickups, ADestructibleReportsItsFirstDeathOnlyAndGoesDead) {
    Game::CharacterHealth& crate = Character({0, 0, -8}, Game::RoleType::DestructiveObject, false);
    DestructiableObj& obj = crate.object().add_component<DestructiableObj>();
    Game::CharacterHealth& hero = Character({-8, 0, 0}, Game::RoleType::Hero, true);
    crate.Hurt(&hero, 10, false, false);
    crate.Hurt(&hero, 10, false, false);
    ASSERT_EQ(mode->deaths.size(), 1u);
    // The mode receives the destructible through the same call as a dead enemy, so OnEnemyDead has
    // to handle both.
    EXPECT_EQ(mode->deaths[0], &obj);
    EXPECT_TRUE(obj.Destroyed());
    EXPECT_FALSE(crate.IsAlive);
    // Collider and agent both go off, so the remains no longer take part in collisions or
    // navigation.
    EXPECT_FALSE(crate.object().get_component<engine::Collider>()->enabled());
    EXPECT_FALSE(obj.agent->enabled());
}

}  // namespace
}  // namespace Games
