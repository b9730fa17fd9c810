// The map, level and survival tables as the modules hold them.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

// Loads the tables and follows the links between rows: a map lists its levels, and a level points
// back to its map and on to the next level. A layout or drop text that cannot be read does not
// stop the load; it is logged with the row's ID, and the row stays in its table with that member
// empty. The log capture has to exist before LoadData, because the messages are written during the
// load.
TEST(Levels, RowsMapsAndChains) {
    test::ClientFixture fixture;
    fixture.LoadData(test::BaseDocument());
    const ModLevel& levels = *Client::Level();
    const LevelData* first = levels.Item(7001);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Coordinate.x, 3.0f);
    EXPECT_FLOAT_EQ(first->Coordinate.y, 7.0f);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(first->Names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first->Scene, "Level1");
    EXPECT_TRUE(first->SavePoint);
    ASSERT_EQ(first->Level.AreaData.size(), 1u);
    EXPECT_EQ(first->Level.AreaData[0].EnemyWaves.size(), 2u);
    ASSERT_EQ(first->DropItems.size(), 1u);
    EXPECT_EQ(first->DropItems[0].Max, 10);

    // The chapter's levels in table order, whatever their ids; 7101 belongs to another map.
    const MapData* map = Client::Map()->Item(1001);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->LevelNum(), 3);
    EXPECT_EQ(map->Levels[0]->ID, 7001);
    EXPECT_EQ(map->Levels[1]->ID, 7002);
    EXPECT_EQ(map->Levels[2]->ID, 7003);
    EXPECT_EQ(first->MapData, map);

    EXPECT_EQ(first->NextLevel(), levels.Item(7002));
    // The chain does not run on into another map, so a caller must handle null after the last
    // level.
    EXPECT_EQ(levels.Item(7003)->NextLevel(), nullptr);  // the chapter's end
    EXPECT_EQ(levels.Item(1234), nullptr);
    EXPECT_EQ(Client::Map()->Item(1234), nullptr);
    EXPECT_EQ(Client::Map()->GetMapList().size(), 2u);
}

TEST(Levels, MalformedLayoutOrDropsGiveEmptyOnesAndTheLoadGoesOn) {
    test::ClientFixture fixture;
    test::ojson doc = test::BaseDocument();
    // Cells are addressed by position here: row 2 is level 7002, column 4 the layout and column 5
    // the drops. Reordering rows or columns in the base document would make these lines hit other
    // cells.
    doc["LevelData"]["Values"][2][4] = "{\"SpawnData\": [";  // 7002: layout cut short
    doc["LevelData"]["Values"][3][5] = "[{\"ID\": \"x\"}]";  // 7003: drops of the wrong kind
    engine::LogCapture log;
    fixture.LoadData(doc);
    EXPECT_TRUE(log.contains("[Client] Level 7002 Level Data Json format error ! Please check it"));
    EXPECT_TRUE(log.contains("[Client] Drop 7003 Drop Item Json format error ! Please check it"));
    const LevelData* broken = Client::Level()->Item(7002);
    // The row itself must still be found; only its layout is lost.
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->Level.AreaData.empty());
    EXPECT_TRUE(Client::Level()->Item(7003)->DropItems.empty());
    EXPECT_EQ(Client::Level()->Item(7003)->Level.AreaData.size(), 0u);
}

TEST(Survival, StagesLayoutsAndTheirDropError) {
    test::ClientFixture fixture;
    test::ojson doc = test::BaseDocument();
    // Row 1 is stage 9002, and column 7 holds its drops.
    doc["SurvivalData"]["Values"][1][7] = "not json";
    engine::LogCapture log;
    fixture.LoadData(doc);
    // For a survival stage the drop message starts with "Level", while the level table's drop
    // message starts with "Drop".
    EXPECT_TRUE(log.contains("[Client] Level 9002 Drop Item Json format error ! Please check it"));
    const ModSurvival& survival = *Client::Survival();
    // The stage with unreadable drops is still counted.
    EXPECT_EQ(survival.SurvivalLvNum(), 3);
    const SurvivalData* stage = survival.Item(9001);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Scene, "Survival1");
    EXPECT_EQ(stage->Resetlevel, 2);
    EXPECT_EQ(stage->WaveCount, 20);
    EXPECT_EQ(stage->Level.AreaData.size(), 1u);
    EXPECT_EQ(stage->DropItems.size(), 1u);
    EXPECT_TRUE(survival.Item(9002)->DropItems.empty());
    EXPECT_EQ(survival.Item(9999), nullptr);
}

}  // namespace
}  // namespace GameClient
