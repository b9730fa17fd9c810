// The survival stage record: the wave choice, the monsters' level, the stage
// succession by map, the clearance and the failure's reward.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/data/mod_survival.h"
#include "client/data/survival_data.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/system/random.h"
#include "level/game/game_manager.h"
#include "tests/client/game/run_fixture.h"
#include "ui/base/ui_info.h"

namespace GameClient {
namespace {

using test::ojson;

// The tests pick waves by index, so the order matters: index 0 is two normal monsters, index 1 a
// single elite and index 2 a single boss. Each has level 5, the base for the expected levels
// below.
constexpr const char* kFiveWaves = R"({"SpawnData": [{"Waves": [
    {"Monsters": [{"ID": 9001, "Level": 5, "Count": 2, "Type": 101}]},
    {"Monsters": [{"ID": 9001, "Level": 5, "Count": 1, "Type": 103}]},
    {"Monsters": [{"ID": 9001, "Level": 5, "Count": 1, "Type": 102}]},
    {"Monsters": [{"ID": 9001, "Level": 5, "Count": 3, "Type": 101}]},
    {"Monsters": [{"ID": 9001, "Level": 5, "Count": 1, "Type": 104}]}]}]})";

// The base document with stages 9001-9040 (those in `missing` left out): the
// five-wave layout, Resetlevel 10, three waves a stage.
ojson SurvivalDocument(const std::set<int>& missing = {}) {
    ojson doc = test::BaseDocument();
    std::vector<ojson> rows;
    // Stages up to 9020 name the scene of map 1001 and the rest that of map 1002, twenty each. The
    // succession test relies on this split.
    for (int id = 9001; id <= 9040; ++id)
        if (!missing.count(id))
            rows.push_back({id, "stage", id <= 9020 ? "Survival1001" : "Survival1002", kFiveWaves, 1, 10, 3,
                            R"([{"ID": 1, "Probability": 50, "Min": 1, "DropMonster": 0, "Max": 9}])"});
    // The column names must stay in the order of the values pushed above: the 1, 10 and 3 after
    // the layout are DifficultRate, Resetlevel and WaveCount.
    doc["SurvivalData"] = test::Table(
        {"ID", "Description", "Scene", "Data", "DifficultRate", "Resetlevel", "WaveCount", "DropItems"}, rows);
    return doc;
}

// The run as the main board starts it: the map's first stage, a new record.
std::shared_ptr<SurvivalInfo> StartRun(test::RunFixture& f, std::int32_t map) {
    f.game().MapData = Client::Map()->Item(map);
    // A new record is built from the stage's data, separate from the MySurvivalInfo that the table
    // holds. The caller gets the same object as MapInfo and can watch its wave counters while the
    // game module drives it.
    auto record = std::make_shared<SurvivalInfo>(*Client::Survival()->Item(FirstSurvivalStage(map)));
    f.game().MapInfo = record;
    record->StartGame();
    return record;
}

TEST(SurvivalInfo, StartingSetsTheGameModuleAndChoosesTheFirstWave) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    f.UseFakeLoads();
    // Set beforehand so that the check below proves that starting a run clears it.
    Client::Survival()->isDouble = true;
    std::shared_ptr<SurvivalInfo> run = StartRun(f, 1001);
    EXPECT_EQ(f.game().Mode, GameMode::Survival);
    EXPECT_EQ(f.game().LevelData, &Client::Survival()->Item(9001)->Level);
    ASSERT_EQ(f.loads.size(), 1u);
    EXPECT_EQ(f.loads[0]->scene, "Survival1001");
    EXPECT_FALSE(Client::Survival()->isDouble);
    EXPECT_EQ(run->waveCount, 0);
    // The story keys give way to the survival ones.
    EXPECT_EQ(f.game().Info.EnemyMinCount(), 0);
}

// SpawnEnemy gives out the wave chosen earlier, counts it and draws the next one. The stage has
// five waves in its layout but ends after three spawns, its WaveCount, whichever waves were drawn.
TEST(SurvivalInfo, AStageSpawnsExactlyItsWaveCount) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    f.UseFakeLoads();
    std::shared_ptr<SurvivalInfo> run = StartRun(f, 1001);
    std::set<int> waves;
    for (int spawn = 1; spawn <= 3; ++spawn) {
        EXPECT_FALSE(f.game().LastWave());
        // The clock must be set before the spawn, since the draw for the next wave is seeded with
        // the current millisecond: 111, 222 and 333 here.
        f.SetMillisecond(spawn * 111);
        // A second generator with the same seed repeats the stage's draw, so the expected index is
        // computed and not written down. A change in the seed or in the number of draws before it
        // breaks this.
        engine::Random probe(static_cast<std::uint32_t>(spawn * 111));
        const int next = probe.range_int(0, 5);
        EXPECT_FALSE(run->SpawnEnemy().empty());
        EXPECT_EQ(run->currentWaveIndex, next);  // the wave that follows, chosen at this spawn
        EXPECT_EQ(run->waveCount, spawn);
    }
    EXPECT_TRUE(f.game().LastWave());
}

// The level is the layout's 5 plus stages times Resetlevel over 20, rounded down. With Resetlevel
// 10, 3 stages add 1.5, so 1, giving 6; 19 add 9.5, so 9, giving 14; 40 add 20, giving 25.
TEST(SurvivalInfo, MonstersGainALevelEveryTwentyStagesOfResetlevel) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    std::shared_ptr<SurvivalInfo> stage = Client::Survival()->Item(9001)->MySurvivalInfo;
    struct Case {
        int stages, level;
    };
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 6}, Case{3, 6}, Case{19, 14}, Case{40, 25}}) {
        f.game().Info.WaveCount = c.stages;
        // Each spawn draws another wave, so the index must be put back to 0 before the next case,
        // or the size and level checks would look at a different wave.
        stage->currentWaveIndex = 0;
        const auto wave = stage->SpawnEnemy();
        ASSERT_EQ(wave.size(), 2u);
        EXPECT_EQ(wave[0]->Level, c.level) << c.stages << " stages";
        EXPECT_EQ(wave[0]->Skills.size(), 2u);
    }
    // An elite kind takes its row's factors at the raised level; a boss gets nothing of its own.
    f.game().Info.WaveCount = 2;
    stage->currentWaveIndex = 1;
    const auto elite = stage->SpawnEnemy();
    ASSERT_EQ(elite.size(), 1u);
    EXPECT_EQ(elite[0]->Level, 6);
    // Level 6 is five steps above level 1: life is 100 + 20 * 5 = 200, doubled to 400 for this
    // elite; attack is 10 + 1.5 * 5 = 17.5, times 1.5 = 26.25.
    EXPECT_EQ(elite[0]->Life, 2 * (100 + 20 * 5));
    EXPECT_FLOAT_EQ(elite[0]->AttackPower, 1.5f * (10 + 1.5f * 5));
    EXPECT_EQ(elite[0]->Skills.size(), 4u);
    stage->currentWaveIndex = 2;
    const auto boss = stage->SpawnEnemy();
    // The boss, at the same raised level, keeps the plain 200.
    EXPECT_EQ(boss[0]->Life, 100 + 20 * 5);
    EXPECT_EQ(boss[0]->EliteType, EliteType::Boss);
}

// Map 1001 owns stages 9001 to 9020 and map 1002 owns 9021 to 9040. The last stage wraps to the
// map's first, and a stage beyond the map's range, such as 9040 on map 1001, also leads to 9001.
TEST(SurvivalInfo, StagesFollowEachOtherByMap) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    struct Case {
        std::int32_t stage, map, next;
    };
    for (const Case c : {Case{9001, 1001, 9002}, Case{9019, 1001, 9020}, Case{9020, 1001, 9001}, Case{9020, 1002, 9021},
                         Case{9039, 1002, 9040}, Case{9040, 1002, 9021}, Case{9040, 1001, 9001}}) {
        SCOPED_TRACE(testing::Message() << c.stage << " on map " << c.map);
        std::shared_ptr<SurvivalInfo> stage = Client::Survival()->Item(c.stage)->MySurvivalInfo;
        EXPECT_EQ(stage->NextStageID(c.map), c.next);
        f.game().MapData = Client::Map()->Item(c.map);
        f.game().MapInfo = stage;
        // The mode is deliberately wrong beforehand, so the check below shows that LevelEnd sets
        // it to Survival again.
        f.game().Mode = GameMode::Level;
        f.game().Info.WaveCount = 5;
        EXPECT_FALSE(f.game().LevelEnd());
        // The table's own record becomes current, not a copy, so a stage reached again after a
        // wrap is the same object as before.
        EXPECT_EQ(f.game().MapInfo, Client::Survival()->Item(c.next)->MySurvivalInfo);
        EXPECT_EQ(f.game().Mode, GameMode::Survival);
        // As the records are reused, a count left from an earlier pass would end the stage too
        // soon.
        EXPECT_EQ(Client::Survival()->Item(c.next)->MySurvivalInfo->waveCount, 0);
    }
}

// A gap is not skipped: after 9006 the run goes to 9001, not on to 9008, and the log names both
// stages.
TEST(SurvivalInfo, AMissingNextStageWrapsToTheMapsFirstStage) {
    test::RunFixture f;
    f.Start(SurvivalDocument({9007}));
    f.game().MapData = Client::Map()->Item(1001);
    f.game().MapInfo = Client::Survival()->Item(9006)->MySurvivalInfo;
    engine::LogCapture log;
    EXPECT_FALSE(f.game().LevelEnd());
    EXPECT_TRUE(log.contains("[Client] Survival stage 9007 not found, going on at stage 9001"));
    EXPECT_EQ(f.game().MapInfo, Client::Survival()->Item(9001)->MySurvivalInfo);
}

TEST(SurvivalInfo, ClearingTheLastStageRecordsTheBestAndShowsTheClearance) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    // Forty stages give 41, one more than the rows. The clearance below is reached with WaveCount
    // at this number, and the best recorded is one less, 40.
    ASSERT_EQ(Client::Survival()->SurvivalLvNum(), 41);
    std::shared_ptr<ModeBaseInfo> last = Client::Survival()->Item(9040)->MySurvivalInfo;
    f.game().MapInfo = last;
    f.game().Info.WaveCount = 41;
    EXPECT_FALSE(f.game().LevelEnd());
    EXPECT_EQ(f.player().MaxSurvivalWave, 40);
    EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::GameClearance);
    // No next stage is chosen after the clearance; the last record stays current.
    EXPECT_EQ(f.game().MapInfo, last);
}

TEST(SurvivalInfo, AFailurePaysTheKillsAndKeepsTheBestStage) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    f.AddGameManager();
    struct Case {
        int best, stage, bestAfter;
    };
    // Falling in stage 5 means that 4 were completed, so a best of 0 becomes 4, while an earlier
    // best of 9 is kept.
    for (const Case c : {Case{0, 5, 4}, Case{9, 5, 9}}) {
        f.player().MaxSurvivalWave = c.best;
        const int coins = f.player().Coin, got = f.player().CoinGot;
        GameInfo& info = f.game().Info;
        // The counters start from a fresh GameInfo in each case, so nothing of the previous
        // failure is paid again.
        info = GameInfo{};
        info.WaveCount = c.stage;
        info.PlayTime = 75;
        info.NormalMonsterKillCount = 12;
        info.EliteMonsterKillCount = 2;
        info.BossKillCount = 1;
        f.game().MapInfo = Client::Survival()->Item(9005)->MySurvivalInfo;
        f.game().GameFailed();
        // A normal kill pays 1, an elite 10 and a boss 100: 12 + 2 * 10 + 1 * 100 = 132, added to
        // both the coins held and the coins ever got.
        EXPECT_EQ(f.player().Coin, coins + 132);
        EXPECT_EQ(f.player().CoinGot, got + 132);
        EXPECT_EQ(f.player().MaxSurvivalWave, c.bestAfter);
        EXPECT_EQ(UI::UIInfo::SurvivalTime, "01:15");
        EXPECT_EQ(UI::UIInfo::SurvivalWaveCount, c.stage);
        EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::SurviveFailure);
        // Going back to the game screen makes the second case prove that the failure board is
        // shown anew.
        f.screens->Show(UI::MenuType::Game);
    }
    // One manager serves both cases, so its count rises by one with each failure.
    EXPECT_EQ(Games::GameManager::Ins()->DeadCount, 2);
}

// A dialog open over the fight when the hero falls (the surprise box offered at
// a stage's end, or one opened over it) closes before the failure board:
// otherwise it stayed on top of the board and of the run's result after it.
TEST(SurvivalInfo, AFailureClosesTheDialogsOpenOverTheFight) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    f.AddGameManager();
    // One dialog, two stacked and none: the last case checks that closing also works with nothing
    // open.
    const std::vector<std::vector<UI::DialogType>> cases = {
        {UI::DialogType::SurpriseBox},
        {UI::DialogType::SurpriseBox, UI::DialogType::CommonTip},
        {},
    };
    for (const auto& open : cases) {
        SCOPED_TRACE(open.size());
        // The stack is built up anew for each case, with the game screen on top as during a fight,
        // before the dialogs open over it.
        f.screens->Show(UI::MenuType::Main);
        f.screens->Show(UI::MenuType::Game);
        for (UI::DialogType dialog : open) f.screens->Show(dialog);
        f.game().MapInfo = Client::Survival()->Item(9005)->MySurvivalInfo;
        f.game().GameFailed();
        EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::SurviveFailure);
        EXPECT_EQ(f.screens->CurrentDialogType(), UI::DialogType::None);
        const auto& stack = f.screens->Stack();
        ASSERT_GE(stack.size(), 2u);
        // The board lies over the game screen and does not replace it. The entry below must have
        // lost its dialogs as well, or they would show again once the board closes.
        EXPECT_EQ(stack[stack.size() - 2].menu, UI::MenuType::Game);
        EXPECT_EQ(stack[stack.size() - 2].dialog(), UI::DialogType::None);
    }
}

TEST(SurvivalInfo, KillsInOneMillisecondRollIndependently) {
    test::RunFixture f;
    f.Start(SurvivalDocument());
    std::shared_ptr<SurvivalInfo> stage = Client::Survival()->Item(9001)->MySurvivalInfo;
    f.game().Info.WaveCount = 1;
    const auto wave = stage->SpawnEnemy();
    std::set<int> outcomes;
    // The clock stands still during the loop. A generator seeded anew from the millisecond at each
    // kill would give the same outcome forty times, so the set would hold one value.
    for (int i = 0; i < 40; ++i) {
        const auto drop = stage->OnKillEnemy(*wave[0]);
        // No drop counts as 0, beside the counts from the row's range of 1 to 9, which leaves
        // ample room for more than three different outcomes.
        outcomes.insert(drop ? drop->Count : 0);
    }
    EXPECT_GT(outcomes.size(), 3u);
}

TEST(SurvivalInfo, ALayoutWithoutWavesSpawnsNothingAndStillEnds) {
    test::RunFixture f;
    f.Start();  // the base document's stage 9002 has no area
    std::shared_ptr<SurvivalInfo> stage = Client::Survival()->Item(9002)->MySurvivalInfo;
    stage->Reset();
    stage->NextWave();
    // With no waves to draw from, the index stays at 0.
    EXPECT_EQ(stage->currentWaveIndex, 0);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(stage->SpawnEnemy().empty());
    // A stage that spawns nothing must still report its last wave; otherwise a loop that spawns
    // until LastWave would never leave it.
    EXPECT_TRUE(stage->LastWave());
}

}  // namespace
}  // namespace GameClient
