// The shipped data documents and default save load through the modules.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

TEST(ShippedContent, EveryLanguagesDocumentAndTheDefaultSaveLoad) {
    const test::ojson save = test::ojson::parse(test::read_file(test::source_dir() / "assets/save/GameCache.json"));
    for (const char* lang : {"en", "zh", "zht"}) {
        test::ClientFixture fixture;
        const auto document = test::ojson::parse(
            test::read_file(test::source_dir() / "assets/resources" / lang / "Data.json"));
        engine::LogCapture log;
        ASSERT_NO_THROW(fixture.Load(document, save)) << lang;
        EXPECT_FALSE(log.contains("Json format error")) << lang;
        EXPECT_FALSE(log.contains("is not in its table")) << lang;
        EXPECT_FALSE(log.contains("that the tables lack")) << lang;

        PlayerInfo& player = fixture.player();
        ASSERT_NE(player.MainHeroInfo, nullptr) << lang;
        EXPECT_EQ(player.MainHeroInfo->Data->ID, 8002) << lang;
        ASSERT_NE(player.CurrentLevel, nullptr) << lang;
        EXPECT_EQ(player.CurrentLevel->ID, 7001) << lang;
        EXPECT_TRUE(player.MyWeapons.Contains(3005)) << lang;
        EXPECT_TRUE(player.MySkills.Contains(4002)) << lang;
        // Every level chain of a chapter ends, and every story level has a layout.
        for (const MapData* map : Client::Map()->GetMapList()) {
            ASSERT_GT(map->LevelNum(), 0) << lang << " map " << map->ID;
            for (const LevelData* level : map->Levels) EXPECT_FALSE(level->Level.AreaData.empty()) << level->ID;
        }
        // The combo tiers that level play asks for.
        for (int streak = 10; streak < 50; ++streak)
            EXPECT_NE(Client::Dribble()->GetDribbleDataByCount(streak), nullptr) << lang << " " << streak;
        // Every player level up to the top has its row.
        for (int level = 1; level <= 30; ++level) EXPECT_NE(Client::PlayerLevel()->Item(level), nullptr) << level;
    }
}

}  // namespace
}  // namespace GameClient
