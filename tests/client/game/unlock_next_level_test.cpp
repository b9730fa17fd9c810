// Moving the current story level on after a level: within the chapter, to the
// next chapter, and back to the first chapter after the last.
#include <gtest/gtest.h>

#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/player/mod_player.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "tests/client/game/run_fixture.h"

namespace {

using GameClient::Client;

TEST(UnlcokNextLevel, MovesWithinTheChapterThenToTheNextThenBackToTheFirst) {
    const struct {
        const char* what;
        std::int32_t record;       // the game's current run record (0: none)
        std::int32_t map;          // the game's current map (0: none)
        std::int32_t profile;      // the profile's current level before
        std::int32_t level_after;  // the profile's current level after
        std::int32_t run_after;    // the game's run record after
        std::int32_t map_after;
        bool logged;
    } cases[] = {
        {"a level with a next one", 7001, 1001, 7001, 7002, 7002, 1001, false},
        {"the chapter's last level", 7003, 1001, 7003, 7101, 7101, 1001, false},
        {"no record, no map: the first chapter's next", 0, 0, 7001, 7101, 7101, 1001, false},
        {"the last chapter", 7101, 1002, 7101, 7001, 7001, 1001, true},
    };
    for (const auto& c : cases) {
        test::RunFixture f;
        f.Start();
        GameClient::PlayerInfo& player = *Client::Player();
        f.game().MapInfo = c.record ? f.Level(c.record) : nullptr;
        f.game().MapData = c.map ? Client::Map()->Item(c.map) : nullptr;
        player.CurrentLevel = Client::Level()->Item(c.profile);
        player.CurrentLevelPassed = true;
        engine::LogCapture cap;
        Client::ModPlayer()->UnlcokNextLevel();
        ASSERT_NE(player.CurrentLevel, nullptr) << c.what;
        EXPECT_EQ(player.CurrentLevel->ID, c.level_after) << c.what;
        EXPECT_EQ(f.game().MapInfo, f.Level(c.run_after)) << c.what;
        ASSERT_NE(f.game().MapData, nullptr) << c.what;
        EXPECT_EQ(f.game().MapData->ID, c.map_after) << c.what;
        EXPECT_EQ(cap.contains("net chapter is null"), c.logged) << c.what;
        // Moved on: the passed flag is cleared and the save written; after the last chapter neither.
        EXPECT_EQ(player.CurrentLevelPassed, c.logged) << c.what;
    }
}

}  // namespace

namespace {

TEST(ModLevelRecords, LevelListHoldsEveryRowsRecordById) {
    test::RunFixture f;
    f.Start();
    const auto& list = Client::Level()->levelList;
    ASSERT_EQ(list.size(), 4u);
    for (std::int32_t id : {7001, 7002, 7003, 7101}) {
        ASSERT_TRUE(list.count(id)) << id;
        EXPECT_EQ(list.at(id), f.Level(id)) << id;
    }
    EXPECT_TRUE(Client::Map()->mapList.empty());
}

}  // namespace
