// The layout and drop texts of level and survival rows.
#include <gtest/gtest.h>

#include "client/data/level_layout.h"

namespace GameClient {
namespace {

// Checks the JSON texts of a level's layout and of its drop list, read into plain structs and
// written back. The reader goes by JSON names that differ from the fields: "SpawnData" fills
// AreaData, "Waves" fills EnemyWaves and "Gatetype" fills Mode. Unknown names are ignored and
// absent members keep their defaults. A text of the wrong shape raises LayoutError for the whole
// read instead of giving a partly filled result.
TEST(LevelLayout, ReadsAreasWavesAndMonstersByTheirJsonNames) {
    const Level level = ReadLevelLayout(R"({"RoadLine": "r1", "Gatetype": 5, "Args": 3, "Other": [1],
        "SpawnData": [{"CameraDistance": 12.5, "Angle": "1,2,3",
                       "Waves": [{"Monsters": [{"ID": 9001, "Level": 3, "Count": 4, "Type": 102}]},
                                 {"Monsters": [{"ID": 9002, "Level": "2", "Count": 1}]}]},
                      {}]})");
    EXPECT_EQ(level.RoadLine, "r1");
    // The mode is stored as the enum's number, here 5.
    EXPECT_EQ(level.Mode, GameMode::Survival);
    EXPECT_EQ(level.Args, 3);
    // The empty object at the end of "SpawnData" still counts as an area, so there are two.
    ASSERT_EQ(level.AreaData.size(), 2u);
    const SpawnAreaData& area = level.AreaData[0];
    EXPECT_FLOAT_EQ(area.CameraDistance, 12.5f);
    EXPECT_FLOAT_EQ(area.Angle.x, 0.0f);  // never read
    ASSERT_EQ(area.EnemyWaves.size(), 2u);
    const MonsterData& boss = area.EnemyWaves[0].Monsters.at(0);
    EXPECT_EQ(boss.ID, 9001);
    EXPECT_EQ(boss.Level, 3);
    EXPECT_EQ(boss.Count, 4);
    EXPECT_EQ(boss.Type, EliteType::Boss);
    const MonsterData& plain = area.EnemyWaves[1].Monsters.at(0);
    // This level was written as the text "2"; digits in quotes are accepted for a number.
    EXPECT_EQ(plain.Level, 2);
    EXPECT_EQ(plain.Type, EliteType::Agility);  // no "Type": Agility, not Normal
    EXPECT_TRUE(level.AreaData[1].EnemyWaves.empty());
}

// The first text has no "SpawnData", so it gives no area at all. The second has the right outer
// name but the wrong inner one, so the area exists and has no waves.
TEST(LevelLayout, MembersUnderTheFieldNamesAreIgnored) {
    const Level level = ReadLevelLayout(R"({"AreaData": [{"EnemyWaves": [{"Monsters": [{"ID": 1}]}]}]})");
    EXPECT_TRUE(level.AreaData.empty());
    const Level waves = ReadLevelLayout(R"({"SpawnData": [{"EnemyWaves": [{"Monsters": [{"ID": 1}]}]}]})");
    ASSERT_EQ(waves.AreaData.size(), 1u);
    EXPECT_TRUE(waves.AreaData[0].EnemyWaves.empty());
}

TEST(LevelLayout, MissingAndNullMembersKeepTheirDefaults) {
    // A null member counts as absent, whereas an object in place of the "SpawnData" array is an
    // error.
    const Level level = ReadLevelLayout(R"({"SpawnData": null, "Args": null})");
    EXPECT_TRUE(level.AreaData.empty());
    EXPECT_EQ(level.Args, 0);
    const Level empty = ReadLevelLayout("{}");
    EXPECT_TRUE(empty.AreaData.empty());
    EXPECT_EQ(empty.Mode, GameMode{});
}

TEST(LevelLayout, TextsThatAreNoLayoutAreRejected) {
    // One bad member deep inside a monster rejects the whole text. "nine" is no number, a Count of
    // 1.5 is not cut to 1, and a number is not turned into text for "RoadLine".
    for (const char* text : {"", "not json", "[]", "3", R"({"SpawnData": {}})", R"({"SpawnData": [3]})",
                             R"({"SpawnData": [{"Waves": [{"Monsters": [{"ID": "nine"}]}]}]})",
                             R"({"SpawnData": [{"Waves": [{"Monsters": [{"Count": 1.5}]}]}]})", R"({"RoadLine": 4})",
                             R"({"SpawnData": [{"CameraDistance": "far"}]})"}) {
        EXPECT_THROW(ReadLevelLayout(text), LayoutError) << text;
    }
}

TEST(DropItems, ReadAndRejected) {
    const auto drops = ReadDropItems(R"([{"ID": 1, "Probability": 30, "Min": 5, "DropMonster": 9001, "Max": 10},
                                        {"ID": 2}])");
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].ID, 1);
    EXPECT_EQ(drops[0].Probability, 30);
    EXPECT_EQ(drops[0].Min, 5);
    EXPECT_EQ(drops[0].DropMonster, 9001);
    EXPECT_EQ(drops[0].Max, 10);
    EXPECT_EQ(drops[1].Max, 0);
    EXPECT_TRUE(ReadDropItems("[]").empty());
    // The value true is not taken as the number 1.
    for (const char* text : {"", "{}", "[1]", R"([{"ID": true}])", "[{"})
        EXPECT_THROW(ReadDropItems(text), LayoutError) << text;
}

TEST(LevelLayout, WrittenFormReadsBack) {
    Level level;
    level.RoadLine = "road";
    level.Mode = GameMode::Level;
    level.AreaData.resize(1);
    level.AreaData[0].CameraDistance = 8;
    // The first wave stays empty on purpose: it has to survive the round trip, or the monster's
    // wave would move from index 1 to 0.
    level.AreaData[0].EnemyWaves.resize(2);
    // The values are ID, Level, Count and Type in field order, so the count checked below is 2.
    level.AreaData[0].EnemyWaves[1].Monsters.push_back({9001, 4, 2, EliteType::Frozen});
    const auto json = ToJson(level);
    EXPECT_FALSE(json["SpawnData"][0].contains("Angle"));
    const Level back = ReadLevelLayout(json.dump());
    ASSERT_EQ(back.AreaData.size(), 1u);
    ASSERT_EQ(back.AreaData[0].EnemyWaves.size(), 2u);
    EXPECT_EQ(back.AreaData[0].EnemyWaves[1].Monsters.at(0).Type, EliteType::Frozen);
    EXPECT_EQ(back.AreaData[0].EnemyWaves[1].Monsters.at(0).Count, 2);
    const std::vector<DropItem> drops{{7, 50, 1, 0, 3}};
    EXPECT_EQ(ReadDropItems(ToJson(drops).dump()).at(0).Max, 3);
}

}  // namespace
}  // namespace GameClient
