// The developer pieces of level play: the test map's waves, the frame-rate
// text, and the direct starts of a level and of a test map.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_layout.h"
#include "client/data/level_data.h"
#include "client/data/mod_level.h"
#include "client/data/mod_map.h"
#include "client/game/level_info.h"
#include "client/player/save_point.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "level/modes/dev_starts.h"
#include "level/modes/show_fps.h"
#include "level/modes/test_map_info.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

// Milliseconds are seconds over frames and the rate is frames over seconds: 0.2 / 50 gives 4.0 ms
// and 250 a second, while 0.5 / 30 gives 16.67 ms, shown rounded as 16.7.
TEST(ShowFPS, FiftyFramesInAFifthOfASecond) {
    EXPECT_EQ(ShowFPS::FpsText(50, 0.2f), "4.0ms250.00FPS");
    EXPECT_EQ(ShowFPS::FpsText(30, 0.5f), "16.7ms60.00FPS");
    // No time measured: no rate, and the milliseconds stay finite.
    EXPECT_EQ(ShowFPS::FpsText(0, 0.2f).substr(0, 9), "100000000");
}

struct TestMap : ::testing::Test {
    TestMap() { client.Load(); }
    // Parses a layout's JSON into a map that holds its own data. The scene name set here is the
    // one StartGame later hands to the scene loader.
    TestMapInfo Map(const char* layout) {
        TestMapData data;
        data.Level = GameClient::ReadLevelLayout(layout);
        data.Scene = "Survival1001";
        return TestMapInfo(std::move(data));
    }
    test::ClientFixture client;
};

TEST_F(TestMap, EveryWaveIsTheCurrentOneOfItsLayout) {
    TestMapInfo map = Map(test::kLayout7001);
    const auto wave = map.SpawnEnemy();
    // Fatal on a mismatch, because the lines below index up to wave[4].
    ASSERT_EQ(wave.size(), 5u);
    EXPECT_EQ(wave[0]->EliteType, GameClient::EliteType::Normal);
    EXPECT_EQ(wave[0]->Level, 3);
    // The fifth has no kind in the layout: an elite without a row of its own keeps its life, attack doubled.
    EXPECT_EQ(wave[4]->EliteType, GameClient::EliteType::Agility);
    // The same row at level 1 is the yardstick: its attack is floored first and doubled after, so
    // an odd fraction is dropped before it could count twice.
    auto plain = GameClient::HeroInfo::FromId(9001, 1);
    EXPECT_FLOAT_EQ(wave[4]->AttackPower, std::floor(plain->AttackPower) * 2);
    // Spawning does not advance the map: a second call gives the same five enemies and the index
    // stays at 0.
    const auto again = map.SpawnEnemy();
    EXPECT_EQ(again.size(), 5u);
    EXPECT_EQ(map.currentWaveIndex, 0);
}

TEST_F(TestMap, AMissingMonsterIsLoggedAndSkipped) {
    // The unknown ID asks for two monsters and the known one for a single monster, so a wave of
    // one shows that the whole unknown entry was dropped while the entry after it still spawned.
    TestMapInfo map = Map(R"({"SpawnData": [{"Waves": [{"Monsters": [{"ID": 9999, "Level": 1, "Count": 2},
                                                                    {"ID": 9001, "Level": 1, "Count": 1, "Type": 103}]}]}]})");
    engine::LogCapture log;
    const auto wave = map.SpawnEnemy();
    ASSERT_EQ(wave.size(), 1u);
    EXPECT_TRUE(log.contains("[Client] Enemy ID 9999 not found"));
    // A strong elite: life twice the row's, rounded up.
    auto plain = GameClient::HeroInfo::FromId(9001, 1);
    EXPECT_EQ(wave[0]->Life, plain->Life * 2);
}

TEST_F(TestMap, StartingPlaysTheLayoutInTestModeOnMap1001) {
    TestMapInfo map = Map(test::kLayout7001);
    std::string loaded;
    GameClient::ModGame& game = *GameClient::Client::Game();
    // Stands in for real scene loading: it notes the requested name and returns a load that
    // reports failure at once, so no scene is brought in.
    game.SceneLoader = [&](std::string_view name) -> std::shared_ptr<GameClient::LevelSceneLoad> {
        loaded = std::string(name);
        struct Never : GameClient::LevelSceneLoad {
            float progress() const override { return 0; }
            bool failed() const override { return true; }
            void allow_activation() override {}
        };
        return std::make_shared<Never>();
    };
    map.StartGame();
    EXPECT_EQ(game.Mode, GameClient::GameMode::Test);
    ASSERT_NE(game.MapData, nullptr);
    EXPECT_EQ(game.MapData->ID, 1001);
    // Compared by address: the game points into the map's own data, so the map has to outlive the
    // game's use of the level.
    EXPECT_EQ(game.LevelData, &map.Data.Level);
    EXPECT_EQ(loaded, "Survival1001");
    EXPECT_FALSE(map.LevelEnd());
}

TEST_F(TestMap, LevelTestStartsItsLevelOnceTheClientHasStarted) {
    GameClient::ModGame& game = *GameClient::Client::Game();
    std::vector<std::string> loads;
    game.SceneLoader = [&](std::string_view name) -> std::shared_ptr<GameClient::LevelSceneLoad> {
        loads.emplace_back(name);
        struct Never : GameClient::LevelSceneLoad {
            float progress() const override { return 0; }
            bool failed() const override { return true; }
            void allow_activation() override {}
        };
        return std::make_shared<Never>();
    };
    engine::World& world = client.client().world();
    auto& starter = world.create_object("LevelTest").add_component<LevelTest>();
    starter.LevelID = 7002;
    starter.Passed = true;
    // Half a second of frames with Inited still false: the starter has to keep waiting however
    // long that takes.
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    EXPECT_TRUE(starter.loading);  // the client has not started up yet
    GameClient::Client::Inited = true;
    // Another half second is enough for the starter to see the flag and set the run record and the
    // save point, but too short for the scene load.
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    EXPECT_FALSE(starter.loading);
    EXPECT_EQ(game.MapInfo, GameClient::Client::Level()->Item(7002)->MyLevelInfo);
    EXPECT_TRUE(client.player().SavePoint->Passed);
    EXPECT_TRUE(loads.empty());  // a second passes first
    // 30 + 45 frames since the flag make 1.25 s, past the one-second wait. The whole list is
    // compared, so a second load would fail the test too.
    for (int i = 0; i < 45; ++i) world.step(1.0f / 60.0f);
    EXPECT_EQ(loads, std::vector<std::string>{"Level2"});
    // The flag is static and outlives the fixture, so it is put back for the tests that run after
    // this one.
    GameClient::Client::Inited = false;
}

}  // namespace
}  // namespace Games
