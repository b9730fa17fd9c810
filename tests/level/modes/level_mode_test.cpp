// The story level mode: multi-kills and their bonus, wave refills, the boss
// level's reinforcements and clear, drops, the area end and the move to the
// next level, play time handed over once, and the restart at the save point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/buffs/buff_kinds.h"
#include "battle/buffs/character_buff.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/item_data.h"
#include "client/data/mod_item.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/effects/effect_holders.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "level/pickups/destructiable_obj.h"
#include "level/pickups/drop_item.h"
#include "tests/battle/support/character_fixture.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

// A run record whose answers the test sets and whose calls it counts.
struct Record : GameClient::ModeBaseInfo {
    bool last = false;
    bool nextLevel = true;
    std::optional<GameClient::GameReward> reward;
    int waves = 0, waveEnds = 0, areaEnds = 0, levelEnds = 0, wins = 0;
    std::vector<std::shared_ptr<GameClient::HeroInfo>> next;  // each wave's enemies
    std::vector<std::shared_ptr<GameClient::HeroInfo>> SpawnEnemy() override {
        ++waves;
        return next;
    }
    bool LastWave() override { return last; }
    void WaveEnd() override { ++waveEnds; }
    void AreaEnd() override { ++areaEnds; }
    bool LevelEnd() override {
        ++levelEnds;
        return nextLevel;
    }
    void GameWin() override { ++wins; }
    std::vector<int> killed;  // the hero rows of the kill reports
    std::optional<GameClient::GameReward> OnKillEnemy(const GameClient::HeroInfo& info) override {
        killed.push_back(info.Data ? info.Data->ID : 0);
        return reward;
    }
};

class LevelMode : public ::testing::Test {
protected:
    void SetUp() override {
        client.Load(test::BaseDocument());
        game = GameClient::Client::Game();
        record = std::make_shared<Record>();
        game->MapInfo = record;
        layout.RoadLine = "1";
        game->LevelData = &layout;
        monster = GameClient::HeroInfo::FromId(9001, 1);
        ASSERT_TRUE(monster);

        engine::World& w = *level.world;
        w.create_object("Registry").add_component<Game::CharacterManager>();
        manager = &w.create_object("Level").add_component<GameManager>();
        auto made = std::make_unique<GameLevelMode>();
        mode = made.get();
        mode->host = manager;
        manager->GameMode = std::move(made);
        areas = &w.create_object("SpawnAreas").add_component<SpawnAreaManager>();
        for (int n = 1; n <= 2; ++n) {
            engine::Object& o = w.create_object("SpawnArea" + std::to_string(n));
            o.transform().set_position({-8.0f + 16.0f * (n - 1), 0, 0});
            SpawnArea& area = o.add_component<SpawnArea>();
            area.AreaNumber = n;
            engine::Object& trigger = w.create_object("SpawnTrigger", &o.transform());
            trigger.add_component<engine::BoxCollider>().set_trigger(true);
            area.SpawnTrigger = &trigger.add_component<EnemySpawnTrigger>();
            engine::Object& point = w.create_object("Hero", &o.transform());
            point.transform().set_local_position({0, 0, -4});
            area.HeroSpawnPoint = &point.add_component<SpawnPoint>();
            areas->Areas.push_back(&area);
        }
        level.Frames(1);  // the manager's start: the mode begins (no hero of the player's here)
        hero = &level.Spawn({-8, 0, -4}, Game::RoleType::Hero, 301, Game::CharacterTeam::Team1);
        mode->mainHero = hero;
        mode->minEnemyCount = 2;
        mode->multiKillInterval = 2.5f;
        GameManager::GameStarted = true;
    }
    void TearDown() override {
        Game::CharacterManager::Clear();
        GameManager::GameStarted = GameManager::isOnGame = false;
    }

    // A living enemy of `role` in the registry.
    Game::CharacterHealth& Enemy(Game::RoleType role = Game::RoleType::Monster) {
        Game::CharacterHealth& c = level.Spawn({0, 0, 4}, role);
        c.HeroInfo = GameClient::HeroInfo::CopyOf(*monster);
        Game::CharacterManager::EnemySpawn(&c);
        return c;
    }
    // Kills through the registry's event, as a character's death does.
    void Kill(Game::CharacterHealth& c) {
        c.IsAlive = false;
        Game::CharacterManager::EnemyDead(&c);
    }

    test::ClientFixture client;
    Game::testing::CharacterWorld level;
    GameClient::ModGame* game = nullptr;
    std::shared_ptr<Record> record;
    GameClient::Level layout;
    std::shared_ptr<GameClient::HeroInfo> monster;
    GameManager* manager = nullptr;
    GameLevelMode* mode = nullptr;
    SpawnAreaManager* areas = nullptr;
    Game::CharacterHealth* hero = nullptr;
};

TEST_F(LevelMode, MultiKillThresholdsAndTheCountTheRecordGets) {
    auto killAll = engine::Template::parse(R"({"name": "KillAll", "components": [{"type": "SkillBase"}]})",
                                           "KillAll.template.json", engine::TypeRegistry::global(),
                                           level.world->resources());
    engine::Object& shared = level.world->create_object("Shared");
    shared.add_component<GloabResource>().KillAllEnemyEffect = killAll;
    Game::BuffAttackPowerUp& bonus = *hero->characterBuff->buffAttackPowerUp;
    struct Case {
        int before;
        bool buff;
        float percent;
        bool killAll;
    };
    for (const Case c : {Case{9, false, 0, false}, Case{10, true, 5, false}, Case{48, true, 20, false},
                         Case{49, false, 0, true}, Case{50, false, 0, false}}) {
        SCOPED_TRACE(c.before + 1);
        if (bonus.started) bonus.BuffStop();
        engine::Pool& skills = level.world->pools().get("Skill");
        const std::size_t spawned = skills.spawned_count();
        mode->mutilKillCount = c.before;
        game->Info.MaxMutilKillCount = 0;
        record->last = true;  // no refill
        Game::CharacterHealth& e = Enemy();
        Kill(e);
        EXPECT_EQ(mode->mutilKillCount, c.before + 1);
        EXPECT_EQ(game->Info.MaxMutilKillCount, c.before);  // the count before this kill
        EXPECT_EQ(bonus.started, c.buff);
        if (c.buff) {
            EXPECT_FLOAT_EQ(bonus.upPercentage, c.percent);
        }
        EXPECT_EQ(skills.spawned_count(), spawned + (c.killAll ? 1 : 0));
    }
    // The chain breaks after the interval.
    level.Run(2.6f);
    EXPECT_EQ(mode->mutilKillCount, 0);
}

TEST_F(LevelMode, AWaveRefillsAtTheMinimumCountOnlyWhenNoneSpawnsAndWavesRemain) {
    record->next = {GameClient::HeroInfo::CopyOf(*monster)};  // a wave takes a frame per enemy
    std::vector<Game::CharacterHealth*> alive;
    for (int i = 0; i < 4; ++i) alive.push_back(&Enemy());
    Kill(*alive[0]);  // 3 left
    EXPECT_EQ(record->waves, 0);
    Kill(*alive[1]);  // 2 left: the next wave
    EXPECT_EQ(record->waveEnds, 1);
    EXPECT_TRUE(mode->spawning);
    Kill(*alive[2]);  // 1 left, but a wave is spawning
    EXPECT_EQ(record->waveEnds, 1);
    level.Frames(3);
    EXPECT_EQ(record->waves, 1);
    EXPECT_FALSE(mode->spawning);
    // After the last wave the area ends with the last living enemy.
    record->last = true;
    Game::CharacterHealth& extra = Enemy();
    Kill(extra);  // 1 left: no refill, levelEnd
    EXPECT_TRUE(mode->levelEnd);
    EXPECT_EQ(record->areaEnds, 0);
    Kill(*alive[3]);
    EXPECT_EQ(record->areaEnds, 1);
    EXPECT_EQ(record->waves, 1);
}

TEST_F(LevelMode, ABossLevelSendsReinforcementsAndEndsWithTheLastEnemyAfterTheBoss) {
    game->Info.BossLevel = true;
    mode->bossLevelSpawnInterval = 1;
    mode->minBossEnemyCount = 1;
    Game::CharacterHealth& boss = Enemy(Game::RoleType::Boss);
    Game::CharacterHealth& minion = Enemy();
    Game::CharacterHealth& other = Enemy();
    Kill(other);  // a minion's death never starts a wave
    EXPECT_EQ(record->waveEnds, 0);
    EXPECT_FALSE(mode->spawning);
    level.Run(1.1f);  // the check: one monster lives, at most 1: a wave after 1 s
    EXPECT_TRUE(mode->spawning);
    mode->bossLevelSpawnInterval = 100;
    level.Run(1.2f);
    EXPECT_EQ(record->waves, 1);
    EXPECT_FALSE(mode->spawning);
    Kill(boss);  // a minion still lives: the area goes on
    EXPECT_FALSE(game->Info.BossLevel);
    EXPECT_TRUE(mode->levelEnd);
    EXPECT_EQ(record->areaEnds, 0);
    Kill(minion);
    EXPECT_EQ(record->areaEnds, 1);
}

TEST_F(LevelMode, ADropLiesAtTheEnemyTurnedByAWholeAngleAndAPickedSubWeaponIsEquipped) {
    auto pickup = engine::Template::parse(R"({"name": "Coin", "components": [{"type": "DropItem"}]})",
                                          "Coin.template.json", engine::TypeRegistry::global(),
                                          level.world->resources());
    GameClient::ItemData* coin = GameClient::Client::Item()->Item(1);
    ASSERT_NE(coin, nullptr);
    coin->Go = pickup;
    record->reward = GameClient::GameReward(1, 12);
    record->last = true;
    Game::CharacterHealth& e = Enemy();
    e.transform().set_position({3, 0, 5});
    Kill(e);
    engine::Pool& effects = level.world->pools().get("Effect");
    ASSERT_EQ(effects.spawned_count(), 1u);
    DropItem* drop = nullptr;
    for (DropItem* d : level.world->live_components<DropItem>()) drop = d;
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->ItemId, 1);
    EXPECT_EQ(drop->Count, 12);
    EXPECT_NEAR(drop->transform().position().x, 3, 0.3f);
    const float yaw = drop->transform().rotation().euler_angles().y;
    EXPECT_NEAR(yaw, std::round(yaw), 0.01f);

    // Sub-weapon 4003: not owned; the hero has one sub-weapon, so it is equipped.
    GameClient::PlayerInfo& player = *GameClient::Client::Player();
    GameClient::SkillInfo& mine = *GameClient::Client::Skill()->Item(4003)->MySkillInfo;
    ASSERT_FALSE(mine.Equiped());
    const int coins = player.Coin;
    mode->GetDropItem(GameClient::GameReward(4003, 2));
    EXPECT_TRUE(mine.Unlocked);
    EXPECT_TRUE(mine.Equiped());
    EXPECT_EQ(mine.Number(), 2);
    mode->GetDropItem(GameClient::GameReward(1, 5));
    EXPECT_EQ(player.Coin, coins + 5);
    // An unknown item grants nothing.
    engine::LogCapture logs;
    mode->GetDropItem(GameClient::GameReward(999999, 5));
    EXPECT_TRUE(logs.contains("grants nothing"));
}

// A crate's row gives its kill report a record: the run record rolls the
// level's drops for that row, the drop lies where the crate stood and the
// multi-kill counts it; the waves and the area stay as they were. Without a
// row the crate yields nothing.
TEST_F(LevelMode, ABrokenCrateDropsByItsOwnRowAndLeavesTheAreaAsItWas) {
    auto pickup = engine::Template::parse(R"({"name": "Coin", "components": [{"type": "DropItem"}]})",
                                          "Coin.template.json", engine::TypeRegistry::global(),
                                          level.world->resources());
    GameClient::Client::Item()->Item(1)->Go = pickup;
    record->reward = GameClient::GameReward(1, 9);
    Enemy();  // a monster of the wave still stands
    struct Row {
        const char* what;
        int heroId;
        bool drops;
    };
    const Row rows[] = {{"a crate with its row", 9001, true}, {"a crate of no row", 4242, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        record->killed.clear();
        engine::Pool& effects = level.world->pools().get("Effect");
        const std::size_t before = effects.spawned_count();
        const int kills = mode->mutilKillCount;
        Game::CharacterHealth& crate = level.Spawn({5, 0, 2}, Game::RoleType::DestructiveObject);
        DestructiableObj& obj = crate.object().add_component<DestructiableObj>();
        obj.HeroID = r.heroId;
        engine::LogCapture logs;
        crate.Hurt(hero, 1, false, false);
        EXPECT_EQ(mode->mutilKillCount, kills + 1);
        EXPECT_EQ(record->waveEnds, 0);
        EXPECT_EQ(record->areaEnds, 0);
        if (r.drops) {
            EXPECT_EQ(record->killed, std::vector<int>{9001});
            ASSERT_EQ(effects.spawned_count(), before + 1);
            DropItem* drop = nullptr;
            for (DropItem* d : level.world->live_components<DropItem>()) drop = d;
            ASSERT_NE(drop, nullptr);
            EXPECT_EQ(drop->Count, 9);
            EXPECT_NEAR(drop->transform().position().x, 5, 0.3f);
        } else {
            EXPECT_TRUE(record->killed.empty());
            EXPECT_EQ(effects.spawned_count(), before);
            EXPECT_TRUE(logs.contains("no hero row 4242"));
        }
    }
}

TEST_F(LevelMode, TheAreaEndMovesOnToTheNextLevelsAreaOrEndsTheChapter) {
    areas->SetRoadLine("1");
    mode->sam = areas;
    record->nextLevel = true;
    layout.RoadLine = "2";
    mode->OnAreaEnd();
    EXPECT_EQ(record->areaEnds, 1);
    EXPECT_EQ(record->levelEnds, 1);
    EXPECT_EQ(areas->CurrentSpawnArea(), areas->Areas[1].get());
    EXPECT_TRUE(areas->Areas[1]->Open());
    // The chapter's last level without a next map: all levels cleared, no win.
    record->nextLevel = false;
    game->MapData = nullptr;
    mode->OnAreaEnd();
    EXPECT_TRUE(mode->allLevelClear);
    level.Run(1.2f);
    EXPECT_EQ(record->wins, 0);
}

TEST_F(LevelMode, PlayTimeGoesToTheRunCountersOnceThoughTheTotalIsCopiedAtEveryStep) {
    mode->sam = areas;
    record->nextLevel = true;
    // The scene's total rises (about 30, 90, 120 s); the counters follow it, never its sum.
    level.Run(30.5f);
    mode->OnAreaEnd();
    EXPECT_GE(mode->playTime, 29);
    EXPECT_EQ(game->Info.PlayTime, mode->playTime);
    level.Run(60.5f);
    mode->OnAreaEnd();
    EXPECT_GE(mode->playTime, 88);
    EXPECT_EQ(game->Info.PlayTime, mode->playTime);
    level.Run(30.5f);
    mode->GameOver();
    EXPECT_GE(mode->playTime, 117);
    EXPECT_EQ(game->Info.PlayTime, mode->playTime);
}

TEST_F(LevelMode, TheRestartAtTheSavePointRevivesTheHeroWithTheSavedShareOfItsLife) {
    GameClient::PlayerInfo& player = *GameClient::Client::Player();
    player.HP = 0.5f;
    player.MainHeroInfo->Life = 301;
    hero->HP = 0;
    hero->IsAlive = false;
    const engine::Handle<Game::CharacterHealth> stale(&Enemy());
    mode->ResetGameToSavePoint();
    level.Run(1.1f);
    EXPECT_TRUE(hero->IsAlive);
    EXPECT_EQ(hero->HP, 150);
    EXPECT_TRUE(Game::CharacterManager::Enemies.empty());
    // Gone, or on its way out.
    EXPECT_TRUE(!stale || stale->is_destroying() || stale->object().is_destroying());
}

TEST_F(LevelMode, TheHerosDeathGreysTheScreenOutAndFailsTheLevel) {
    QeltLuminanceHolder& grey = level.world->create_object("Camera").add_component<QeltLuminanceHolder>();
    manager->DeadColorCure = engine::Curve({{0, 1}, {1, 0}});
    GameClient::PlayerInfo& player = *GameClient::Client::Player();
    const int deaths = player.DeadTimes;
    Game::CharacterHealth& killer = Enemy();
    mode->OnHeroDead(&killer);
    EXPECT_EQ(player.DeadTimes, deaths + 1);
    EXPECT_FALSE(GameManager::GameStarted);
    // Along the death curve over one second, and left on.
    EXPECT_FLOAT_EQ(grey.time, 1.0f);
    EXPECT_FALSE(grey.disableAfterAnim);
    EXPECT_FLOAT_EQ(grey.curve.evaluate(1), 0.0f);
}

}  // namespace
}  // namespace Games
