// Whole runs on the shipped data document and default save, with level play
// stood in by a loop that spawns, kills and ends areas as the game modes do:
// the first chapter from level 7001 to the move to map 1002, and a survival
// run on map 1001 up to the hero's death.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_level.h"
#include "client/data/mod_map.h"
#include "client/data/mod_survival.h"
#include "client/data/side_data.h"
#include "client/data/survival_data.h"
#include "client/player/mod_player_level.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "foundation/localization/localized_dict.h"
#include "services/ads/mod_ads.h"
#include "tests/client/game/run_fixture.h"
#include "ui/base/ui_info.h"

namespace GameClient {
namespace {

test::ojson ReadJson(const char* path) { return test::ojson::parse(test::read_file(test::source_dir() / path)); }

// Kills as level play reports them, a different millisecond for each.
struct Killer {
    test::RunFixture& f;
    int kills = 0, drops = 0, exp = 0;
    int normal = 0, elite = 0, bosses = 0;

    void KillAll(const std::vector<std::shared_ptr<HeroInfo>>& wave) {
        for (const auto& enemy : wave) {
            f.SetMillisecond((kills * 37) % 1000);
            ++kills;
            exp += enemy->Exp;
            if (const auto drop = f.game().OnKillEnemy(*enemy, 0)) {
                ++drops;
                EXPECT_NE(drop->Item, nullptr);
                EXPECT_GE(drop->Count, 1);
            }
            if (enemy->EliteType == EliteType::Normal) ++normal;
            else if (enemy->EliteType == EliteType::Boss) ++bosses;
            else ++elite;
        }
    }
};

// The player's experience as the level rule keeps it: everything gained so far.
int TotalExperience(const PlayerInfo& player) {
    int total = player.Exp;
    for (int level = 1; level < player.Level; ++level) total += Client::PlayerLevel()->Item(level)->Exp;
    return total;
}

TEST(ShippedRuns, TheFirstChapterFromLevel7001ToMap1002) {
    test::RunFixture f;
    f.Start(ReadJson("assets/resources/en/Data.json"), ReadJson("assets/save/GameCache.json"));
    LocalizedDict::LoadText(test::read_file(test::source_dir() / "assets/resources/en/ClientScriptText.json"), "en");
    f.play.hp = [] { return 0.8f; };
    ModGame& game = f.game();
    PlayerInfo& player = f.player();

    // The main board: the save point's level, full life, start.
    game.MapInfo = Client::Level()->GetSavePoint();
    ASSERT_EQ(game.MapInfo, f.Level(7001));
    player.HP = 1;
    game.MapInfo->StartGame();
    ASSERT_TRUE(f.FinishLoad());
    EXPECT_EQ(f.world().active_scene().name(), "Level1001");
    EXPECT_EQ(f.events.Count(EventEnum::Game_Start), 1);
    EXPECT_EQ(game.MapData->ID, 1001);

    Killer killer{f};
    std::vector<std::int32_t> checkpoints;
    int waves = 0, bossLevels = 0;
    for (std::int32_t id = 7001; id <= 7010; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(game.MapInfo, f.Level(id));
        ASSERT_EQ(game.LevelData, &Client::Level()->Item(id)->Level);
        // The area's spawn trigger, then a wave whenever the last is down, until the last has spawned.
        auto wave = game.MapInfo->SpawnEnemy();
        for (;;) {
            ++waves;
            killer.KillAll(wave);
            if (game.Info.BossLevel) {
                // A reinforcement comes while the boss lives; the boss's death ends the area.
                ++bossLevels;
                killer.KillAll(game.MapInfo->SpawnEnemy());
                game.Info.BossLevel = false;
                break;
            }
            if (game.LastWave()) break;
            game.OnWaveEnd();
            wave = game.MapInfo->SpawnEnemy();
        }
        game.Info.PlayTime += 25;  // the scene's running total
        f.tipText->set_text("");
        game.AreaEnd();
        if (!f.tipText->text().empty()) {
            EXPECT_EQ(f.tipText->text(), "Progress saved");
            checkpoints.push_back(id);
        }
        EXPECT_EQ(f.SavedFile()["Player"]["SavePoint"]["CurrentLevelID"], checkpoints.back());
        EXPECT_EQ(game.LevelEnd(), id != 7010);
    }
    // A checkpoint at the chapter's first area and at every save-point level.
    EXPECT_EQ(checkpoints, (std::vector<std::int32_t>{7001, 7003, 7005, 7007, 7009}));
    EXPECT_FLOAT_EQ(player.HP, 0.8f);
    EXPECT_EQ(bossLevels, 1);
    EXPECT_EQ(f.events.Count(EventEnum::Game_Area_End), 10);
    EXPECT_EQ(f.events.Count(EventEnum::Game_LevelEnd), 10);
    EXPECT_EQ(f.events.Count(EventEnum::Game_KillEnemy), killer.kills);
    EXPECT_EQ(f.events.Count(EventEnum::Game_WaveStart) + bossLevels, waves);
    EXPECT_EQ(f.events.Count(EventEnum::Game_WaveEnd), waves - 10);
    EXPECT_GT(killer.kills, 100);
    EXPECT_GT(killer.drops, 0);
    EXPECT_LT(killer.drops, killer.kills);
    EXPECT_GT(player.Level, 1);
    EXPECT_EQ(TotalExperience(player), killer.exp);

    // Level play's chapter end: the next map's first level becomes current, saved, and a second later the win.
    const MapData* next = Client::Map()->Item(game.MapData->ID + 1);
    ASSERT_NE(next, nullptr);
    player.CurrentLevel = next->Levels.front();
    player.CurrentLevelPassed = false;
    game.MapInfo = next->Levels.front()->MyLevelInfo;
    Client::Save(true);
    game.GameWin();
    EXPECT_EQ(f.events.Count(EventEnum::Game_Win), 1);
    EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::ChapterOver);
    EXPECT_EQ(Client::Ads()->InterAdsRequests(), 1);
    EXPECT_EQ(game.Info.EnemyKillCount, 0);
    EXPECT_EQ(player.PlayTime, 25 * 10);  // every second once: five checkpoints and the win
    const test::ojson point = f.SavedFile()["Player"]["SavePoint"];
    EXPECT_EQ(point["CurrentLevelID"], 7011);
    EXPECT_EQ(point["Passed"], false);

    // The next-chapter teleport starts map 1002's first level in its own scene.
    game.MapInfo->StartGame();
    EXPECT_EQ(game.MapData->ID, 1002);
    EXPECT_EQ(game.LevelData, &Client::Level()->Item(7011)->Level);
    EXPECT_FALSE(game.CurrentLevelPasssed);
    ASSERT_TRUE(f.FinishLoad());
    EXPECT_EQ(f.world().active_scene().name(), "Level1002");
    EXPECT_EQ(f.events.Count(EventEnum::Game_Start), 2);
    LocalizedDict::UnLoad();
}

TEST(ShippedRuns, ASurvivalRunOnMap1001UntilTheHeroDies) {
    test::RunFixture f;
    f.Start(ReadJson("assets/resources/en/Data.json"), ReadJson("assets/save/GameCache.json"));
    ModGame& game = f.game();
    PlayerInfo& player = f.player();
    const int coins = player.Coin;

    // The main board: the survival map and a new record of its first stage.
    game.MapData = Client::Map()->Item(1001);
    game.MapInfo = std::make_shared<SurvivalInfo>(*Client::Survival()->Item(9001));
    game.MapInfo->StartGame();
    ASSERT_TRUE(f.FinishLoad());
    EXPECT_EQ(f.world().active_scene().name(), "Survival1001");
    EXPECT_EQ(game.Mode, GameMode::Survival);

    // The survival mode: stage 1 first; each stage's waves until the last, then the next stage.
    Killer killer{f};
    game.Info.WaveCount = 1;
    for (std::int32_t stage = 9001; stage <= 9004; ++stage) {
        SCOPED_TRACE(stage);
        const auto* record = dynamic_cast<SurvivalInfo*>(game.MapInfo.get());
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->Data->ID, stage);
        int spawns = 0;
        do {
            killer.KillAll(game.MapInfo->SpawnEnemy());
            ++spawns;
        } while (!game.LastWave());
        EXPECT_EQ(spawns, record->Data->WaveCount);
        ++game.Info.WaveCount;
        game.Info.NormalMonsterKillCount = killer.normal;
        game.Info.EliteMonsterKillCount = killer.elite;
        game.Info.BossKillCount = killer.bosses;
        EXPECT_FALSE(game.LevelEnd());
    }
    // Stage 5 begins, and the hero falls in its first wave.
    killer.KillAll(game.MapInfo->SpawnEnemy());
    game.Info.NormalMonsterKillCount = killer.normal;
    game.Info.EliteMonsterKillCount = killer.elite;
    game.Info.BossKillCount = killer.bosses;
    game.Info.PlayTime = 130;
    game.GameFailed();

    EXPECT_EQ(player.MaxSurvivalWave, 4);
    EXPECT_EQ(player.Coin - coins, killer.normal + 10 * killer.elite + 100 * killer.bosses);
    EXPECT_GT(killer.normal, 0);
    EXPECT_GT(killer.elite, 0);
    EXPECT_GT(killer.drops, 0);
    EXPECT_EQ(UI::UIInfo::SurvivalTime, "02:10");
    EXPECT_EQ(UI::UIInfo::SurvivalWaveCount, 5);
    EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::SurviveFailure);
    EXPECT_EQ(f.SavedFile()["Player"]["MaxSurvivalWave"], 4);
}

}  // namespace
}  // namespace GameClient
