// The story level record: waves and reinforcements, monster scaling, drops,
// the checkpoint, the move along the chapter, win and failure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/mod_level.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "engine/system/random.h"
#include "level/game/game_manager.h"
#include "level/modes/game_mode_base.h"
#include "level/story/story_base.h"
#include "services/ads/mod_ads.h"
#include "tests/client/game/run_fixture.h"

namespace GameClient {
namespace {

using test::ojson;

// The document with level 7001's layout replaced; `diffuse` its difficulty factor.
ojson WithLayout(const std::string& layout, double diffuse = 1.0) {
    ojson doc = test::BaseDocument();
    // Cells are addressed by position, so the indices follow the column order of the base
    // document. Row 0 is level 7001; column 1 holds the difficulty factor and column 4 the layout
    // as JSON text.
    doc["LevelData"]["Values"][0][1] = diffuse;
    doc["LevelData"]["Values"][0][4] = layout;
    return doc;
}

// A wave of `count` monsters 9001 at `level` of elite type `type`.
std::string Wave(int level, int type, int count = 1) {
    return R"({"Monsters": [{"ID": 9001, "Level": )" + std::to_string(level) + R"(, "Count": )" +
           std::to_string(count) + R"(, "Type": )" + std::to_string(type) + "}]}";
}

// Wraps the waves, in the given order, in a layout with a single area.
std::string Area(const std::vector<std::string>& waves) {
    std::string text = R"({"SpawnData": [{"Waves": [)";
    // The comma goes before every wave but the first, since JSON allows none after the last.
    for (std::size_t i = 0; i < waves.size(); ++i) text += (i ? ", " : "") + waves[i];
    return text + "]}]}";
}

TEST(LevelInfo, WavesSpawnInOrderWithTheirEvents) {
    test::RunFixture f;
    f.Start();
    std::shared_ptr<LevelInfo> level = f.Level(7001);
    f.game().MapInfo = level;
    EXPECT_FALSE(level->LastWave());
    // Returns the monsters of the current wave and moves the index on, so after this call it
    // already names the next wave.
    const auto first = level->SpawnEnemy();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0]->EliteType, EliteType::Normal);
    EXPECT_EQ(first[0]->Level, 3);
    EXPECT_EQ(first[4]->EliteType, EliteType::Agility);  // an entry without "Type"
    EXPECT_EQ(level->currentWaveIndex, 1);
    f.game().OnWaveEnd();
    // The end of the first wave carries 1, because the index moved on when the wave was spawned.
    // Its Game_WaveStart carried 0.
    EXPECT_EQ(f.events.Ints(EventEnum::Game_WaveEnd), std::vector<int>{1});
    // A wave without monsters still counts as one to come.
    EXPECT_FALSE(f.game().LastWave());
    EXPECT_TRUE(level->SpawnEnemy().empty());  // the second wave is empty
    // The empty wave announces its start like any other, with index 1.
    EXPECT_EQ(f.events.Ints(EventEnum::Game_WaveStart), (std::vector<int>{0, 1}));
    EXPECT_TRUE(f.game().LastWave());
}

TEST(LevelInfo, ALayoutWithoutAreasOrWavesSpawnsNothing) {
    test::RunFixture f;
    // Gives 7001 an area with an empty list of waves, so the loop covers both ways of having
    // nothing to spawn.
    f.Start(WithLayout(R"({"SpawnData": [{"Waves": []}]})"));
    for (std::int32_t id : {7001, 7002}) {  // 7002's layout has no area at all
        std::shared_ptr<LevelInfo> level = f.Level(id);
        SCOPED_TRACE(id);
        // With nothing to spawn, the level is at its last wave from the start, and neither
        // SpawnEnemy nor NextWave may change that.
        EXPECT_TRUE(level->LastWave());
        EXPECT_TRUE(level->SpawnEnemy().empty());
        EXPECT_EQ(level->currentWaveIndex, 0);
        EXPECT_TRUE(level->LastWave());
        level->NextWave();
        EXPECT_TRUE(level->LastWave());
    }
    // No wave began, so no start may be announced for either level.
    EXPECT_EQ(f.events.Count(EventEnum::Game_WaveStart), 0);
}

TEST(LevelInfo, ABossWaveKeepsItsIndexAndReinforcementsAreDrawnFromTheLaterWaves) {
    test::RunFixture f;
    // Wave 0 brings the boss with two guards; waves 1-3 are told apart by their monsters' level.
    f.Start(WithLayout(Area({R"({"Monsters": [{"ID": 9001, "Level": 1, "Count": 1, "Type": 102},
                                              {"ID": 9001, "Level": 1, "Count": 2, "Type": 101}]})",
                             Wave(2, 101), Wave(3, 101), Wave(4, 101)})));
    std::shared_ptr<LevelInfo> level = f.Level(7001);
    f.game().MapInfo = level;
    EXPECT_EQ(level->SpawnEnemy().size(), 3u);
    // The monster of type 102 marks the run as a boss level, which changes how later waves are
    // chosen.
    EXPECT_TRUE(f.game().Info.BossLevel);
    // An ordinary level would now be at 1. The boss wave stays current, and further calls bring
    // reinforcements instead of the next wave.
    EXPECT_EQ(level->currentWaveIndex, 0);
    EXPECT_FALSE(level->LastWave());
    std::set<int> drawn;
    for (int ms : {0, 1, 2, 3, 7, 250, 500, 998, 999}) {
        // The draw is seeded with the clock's millisecond, so setting it makes each draw
        // repeatable.
        f.SetMillisecond(ms);
        engine::Random probe(static_cast<std::uint32_t>(ms));
        // The upper bound is exclusive: this gives 1, 2 or 3, the waves after the boss. The probe
        // must make the same call as the level does.
        const int expected = probe.range_int(1, 4);
        const auto wave = level->SpawnEnemy();
        SCOPED_TRACE(testing::Message() << "millisecond " << ms);
        ASSERT_EQ(wave.size(), 1u);
        // Wave n was built with monsters of level n + 1, so an index of 2 shows up as level 3.
        EXPECT_EQ(wave[0]->Level, expected + 1);
        drawn.insert(expected);
        EXPECT_EQ(level->currentWaveIndex, 0);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));  // the boss wave itself is never drawn
    // Neither the boss wave nor the reinforcements announce a wave start.
    EXPECT_EQ(f.events.Count(EventEnum::Game_WaveStart), 0);

    // The chapter's next level starts without the boss.
    EXPECT_TRUE(f.game().LevelEnd());
    // The flag lives in the game module and not in the level, so the move to the next level has to
    // clear it.
    EXPECT_FALSE(f.game().Info.BossLevel);
}

TEST(LevelInfo, ABossLevelWithOneWaveHasNoReinforcements) {
    test::RunFixture f;
    f.Start(WithLayout(Area({Wave(1, 102)})));
    std::shared_ptr<LevelInfo> level = f.Level(7001);
    EXPECT_EQ(level->SpawnEnemy().size(), 1u);
    EXPECT_TRUE(f.game().Info.BossLevel);
    // There is no later wave to draw from, so the call returns nothing and does not bring the boss
    // again.
    EXPECT_TRUE(level->SpawnEnemy().empty());
}

TEST(LevelInfo, MonstersAreScaledByTheDifficultyAndTheirEliteRow) {
    test::RunFixture f;
    // Hero row 9001: life 100|20, attack power 10|1.5, skills 4101|4102; elite 103 x2 life, x1.5
    // attack and skills 4101|4102; elite 104 x1.2, x1.1, no skills; 110 has no elite row.
    f.Start(WithLayout(R"({"SpawnData": [{"Waves": [{"Monsters": [
        {"ID": 9001, "Level": 2, "Count": 1, "Type": 101}, {"ID": 9001, "Level": 2, "Count": 1, "Type": 102},
        {"ID": 9001, "Level": 2, "Count": 1, "Type": 103}, {"ID": 9001, "Level": 2, "Count": 1, "Type": 104},
        {"ID": 9001, "Level": 2, "Count": 1, "Type": 110}, {"ID": 4242, "Level": 2, "Count": 2, "Type": 101}]}]}]})",
                       1.1));
    engine::LogCapture log;
    const auto wave = f.Level(7001)->SpawnEnemy();
    ASSERT_EQ(wave.size(), 5u);
    // Logged once per monster and not once per entry: the entry asks for two. They are left out
    // and the other five still spawn.
    EXPECT_EQ(log.count("[Client] Enemy ID 4242 not found"), 2u);
    // Level 2: life 120, attack power 11.5; x1.1: floor(132.0) = 132, floor(12.65) = 12.
    struct Expect {
        EliteType type;
        std::int32_t life;
        float attack;
        std::size_t skills;
    };
    // The difficulty is applied first and rounded down, then the elite factors work on that
    // result. Strong has 132 x 2 = 264 life and 12 x 1.5 = 18 attack; Punch has 12 x 1.1 = 13.2
    // attack, which is not rounded. Strong adds its two elite skills to the monster's own two.
    // Frozen has no elite row and keeps the values scaled by difficulty alone.
    const Expect expect[] = {
        {EliteType::Normal, 132, 12.0f, 2}, {EliteType::Boss, 132, 12.0f, 2},
        {EliteType::Strong, 264, 18.0f, 4}, {EliteType::Punch, 159, 13.2f, 2},  // ceil(1.2 x 132 = 158.4)
        {EliteType::Frozen, 132, 12.0f, 2},
    };
    for (std::size_t i = 0; i < wave.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(expect[i].type));
        EXPECT_EQ(wave[i]->EliteType, expect[i].type);
        EXPECT_EQ(wave[i]->Level, 2);
        EXPECT_EQ(wave[i]->Life, expect[i].life);
        EXPECT_NEAR(wave[i]->AttackPower, expect[i].attack, 1e-4);
        EXPECT_EQ(wave[i]->Skills.size(), expect[i].skills);
    }
}

TEST(LevelInfo, AKillGivesExperienceAndTheSameMillisecondRollsTheSameDrop) {
    test::RunFixture f;
    ojson doc = test::BaseDocument();
    // Column 5 is the level's drop list. A single generic row with a probability of 50 makes the
    // roll decide whether anything drops, and a count of 1 to 9 makes the second draw visible.
    doc["LevelData"]["Values"][0][5] = R"([{"ID": 1, "Probability": 50, "Min": 1, "DropMonster": 0, "Max": 9}])";
    f.Start(doc);
    std::shared_ptr<LevelInfo> level = f.Level(7001);
    const auto monsters = level->SpawnEnemy();
    const HeroInfo& monster = *monsters[0];  // level 3: experience 5 + 2 x 2
    ASSERT_EQ(monster.Exp, 9);
    int drops = 0;
    for (int ms = 0; ms < 60; ++ms) {
        // Steps of 16 reach 944, so the 60 rounds have 60 different milliseconds within one
        // second.
        f.SetMillisecond(ms * 16);
        const int exp = f.player().Exp, level0 = f.player().Level;
        const auto a = level->OnKillEnemy(monster);
        // The second kill falls in the same millisecond and must repeat the first one's result,
        // both the drop and its count.
        const auto b = level->OnKillEnemy(monster);
        // A level-up may lower the experience counter, so either a higher Exp or a higher level
        // counts as a gain.
        EXPECT_TRUE(f.player().Exp > exp || f.player().Level > level0);
        ASSERT_EQ(a.has_value(), b.has_value());
        if (a) {
            ++drops;
            EXPECT_EQ(a->Count, b->Count);
        }
    }
    // A probability of 50 against rolls up to 101 gives about 30 drops in 60. The wide limits only
    // rule out a roll that hardly changes with the millisecond.
    EXPECT_GT(drops, 10);
    EXPECT_LT(drops, 50);
}

TEST(LevelInfo, TheCheckpointIsWrittenAtTheFirstAreaEndAfterThePassedFlagIsCleared) {
    test::RunFixture f;
    ojson doc = test::BaseDocument();
    doc["LevelData"]["Values"][3][9] = true;  // 7003 becomes a save point
    f.Start(doc);
    // Stands in for the hero's remaining health, which the checkpoint must store as HP.
    f.play.hp = [] { return 0.75f; };
    PlayerInfo& player = f.player();
    ASSERT_FALSE(player.CurrentLevelPassed);
    f.game().MapInfo = f.Level(7001);

    struct Step {
        std::int32_t level;
        bool saves;
    };
    // The run's total rises by 30 s per area; a checkpoint adds the seconds the profile lacks.
    int added = 0;
    // One run through the chapter: a save point, a level without one, and a save point again.
    // State carries over from step to step, so their order matters.
    for (const Step step : {Step{7001, true}, Step{7002, false}, Step{7003, true}}) {
        SCOPED_TRACE(step.level);
        // From the second step on, this also shows that the LevelEnd of the step before moved the
        // run forward.
        ASSERT_EQ(f.game().MapInfo, f.Level(step.level));
        f.game().Info.PlayTime += 30;
        // Cleared so that a text found after the area end must come from this step; the tip
        // appears only with a checkpoint.
        f.tipText->set_text("");
        // Taken before the area end, as the checkpoint raises the profile's total.
        const int playTime = player.PlayTime;
        EXPECT_EQ(f.Saves([&] { f.game().AreaEnd(); }), step.saves);
        EXPECT_EQ(f.events.Ints(EventEnum::Game_Area_End).back(), 0);
        EXPECT_EQ(f.tipText->text().empty(), !step.saves);
        // The run stands at 30, 60 and 90 s. The first checkpoint adds 30, 7002 adds nothing, and
        // 7003 adds 90 - 30 = 60, so no second is counted twice.
        EXPECT_EQ(player.PlayTime, playTime + (step.saves ? f.game().Info.PlayTime - added : 0));
        if (step.saves) added = f.game().Info.PlayTime;
        if (step.saves) {
            EXPECT_EQ(player.CurrentLevel->ID, step.level);
            EXPECT_TRUE(player.CurrentLevelPassed);
            const ojson point = f.SavedFile()["Player"]["SavePoint"];
            EXPECT_EQ(point["CurrentLevelID"], step.level);
            EXPECT_EQ(point["Passed"], true);
            EXPECT_FLOAT_EQ(point["HP"].get<float>(), 0.75f);
        }
        // The last level is left out because its LevelEnd returns false, which is checked after
        // the loop.
        if (step.level != 7003) {
            EXPECT_TRUE(f.game().LevelEnd());
        }
    }
    // 7003 ends the chapter: no next level is made current.
    EXPECT_FALSE(f.game().LevelEnd());
    EXPECT_EQ(f.game().MapInfo, f.Level(7003));
    // The end of the chapter's last level is announced as well, though no level follows it.
    EXPECT_EQ(f.events.Count(EventEnum::Game_LevelEnd), 3);
}

// Between the move onto a checkpoint level and the hero's arrival in its first
// area, a save with the checkpoint (a pick-up, a level-up, leaving the level)
// records the new level as the one to resume at, never the passed one as unplayed.
TEST(LevelInfo, ASaveRightAfterMovingOntoACheckpointLevelKeepsThePassedOneAsPassed) {
    test::RunFixture f;
    ojson doc = test::BaseDocument();
    doc["LevelData"]["Values"][3][9] = true;  // 7003 becomes a save point
    f.Start(doc);
    PlayerInfo& player = f.player();
    f.game().MapInfo = f.Level(7001);
    ASSERT_TRUE(f.Saves([&] { f.game().AreaEnd(); }));
    // AreaEnd wrote 7001 as passed. The move to 7002 must not touch that point, because 7002 is
    // not a save point.
    ASSERT_TRUE(f.game().LevelEnd());  // to 7002, no checkpoint
    // A save that includes the checkpoint, made while the run is on 7002, still records 7001 as
    // passed.
    f.Saves([&] { Client::Save(true); });
    EXPECT_EQ(f.SavedFile()["Player"]["SavePoint"]["CurrentLevelID"], 7001);
    EXPECT_EQ(f.SavedFile()["Player"]["SavePoint"]["Passed"], true);
    f.game().AreaEnd();
    ASSERT_TRUE(f.game().LevelEnd());  // to 7003, a checkpoint
    // No area of 7003 has ended yet, but as a save point it is already the level to resume at.
    ASSERT_TRUE(f.Saves([&] { Client::Save(true); }));
    const ojson point = f.SavedFile()["Player"]["SavePoint"];
    EXPECT_EQ(point["CurrentLevelID"], 7003);
    // The flag must be cleared together with the change of level; a true left over from 7001 would
    // mark 7003 as passed before it was played.
    EXPECT_EQ(point["Passed"], false);
    EXPECT_EQ(player.CurrentLevel->ID, 7003);
}

TEST(LevelInfo, MovingToTheNextLevelFillsTheGameModule) {
    test::RunFixture f;
    f.Start();
    f.game().MapInfo = f.Level(7001);
    // Set to another mode first, so that GameMode::Level below can only come from the move.
    f.game().Mode = GameMode::Survival;
    ASSERT_TRUE(f.game().LevelEnd());
    const LevelData* next = Client::Level()->Item(7002);
    EXPECT_EQ(f.game().MapInfo, next->MyLevelInfo);
    // Compares addresses: the module points into the level's row, so that row must outlive its use
    // there.
    EXPECT_EQ(f.game().LevelData, &next->Level);
    EXPECT_EQ(f.game().MapData, next->MapData);
    EXPECT_EQ(f.game().Mode, GameMode::Level);
    EXPECT_EQ(f.Level(7001)->currentWaveIndex, 0);
}

// Counts the calls instead of showing the shop point. It takes the place of the level's game
// manager, through which the record reaches the shop.
struct ShopMode : Games::GameLevelMode {
    int shown = 0;
    void ShowShopPoint() override { ++shown; }
};

TEST(LevelInfo, AShopPointLevelShowsTheShopPointAtItsAreaEnd) {
    test::RunFixture f;
    f.Start();
    ShopMode& shop = f.AddGameManager<ShopMode>();
    // 7001 is not a shop point, so the count must stay at 0 here for the 1 below to mean anything.
    f.Level(7001)->AreaEnd();
    EXPECT_EQ(shop.shown, 0);
    f.Level(7002)->AreaEnd();  // 7002 is a shop point
    EXPECT_EQ(shop.shown, 1);
}

TEST(LevelInfo, WinningTheChapterShowsItsEndAndSaves) {
    test::RunFixture f;
    f.Start();
    int heroes = 0;
    // Supplies the hero arguments and counts how often they are asked for, which must be once per
    // win.
    f.play.heroes = [&heroes] {
        ++heroes;
        return EventArgs{std::string("hero")};
    };
    // The last level of its chapter, so winning it leads to the chapter's end screen.
    f.game().MapInfo = f.Level(7003);
    f.game().Info.PlayTime = 42;
    f.game().Info.EnemyKillCount = 5;
    EXPECT_TRUE(f.Saves([&] { f.game().GameWin(); }));
    // The 42 s must reach the profile before the run's counters are set back to 0, or the played
    // time would be lost.
    EXPECT_EQ(f.player().PlayTime, 42);
    EXPECT_EQ(f.events.Count(EventEnum::Game_Win), 1);
    EXPECT_EQ(heroes, 1);
    EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::ChapterOver);
    // A win asks for one interstitial ad.
    EXPECT_EQ(Client::Ads()->InterAdsRequests(), 1);
    EXPECT_EQ(f.game().Info.EnemyKillCount, 0);  // the counters are reset
    EXPECT_EQ(f.game().Info.PlayTime, 0);
}

TEST(LevelInfo, AFailureClosesThePauseDialogCountsTheDeathAndShowsTheFailureBoard) {
    test::RunFixture f;
    f.Start();
    f.AddGameManager();
    f.screens->Show(UI::MenuType::Game);
    // The dialog lies over the game menu, so the failure has to close it before the board is
    // shown.
    f.screens->Show(UI::DialogType::Pause);
    ASSERT_EQ(f.screens->CurrentDialogType(), UI::DialogType::Pause);
    f.game().MapInfo = f.Level(7001);
    f.game().GameFailed();
    EXPECT_EQ(Games::GameManager::Ins()->DeadCount, 1);
    EXPECT_EQ(f.screens->CurrentMenuType(), UI::MenuType::GameFailure);
    // Fatal, because the next line indexes size - 2, which would wrap around on a shorter stack.
    ASSERT_GE(f.screens->Stack().size(), 2u);
    // The entry under the failure board is the game menu, and its pause dialog must be gone.
    EXPECT_EQ(f.screens->Stack()[f.screens->Stack().size() - 2].dialog(), UI::DialogType::None);
    EXPECT_EQ(f.events.Count(EventEnum::Game_Failed), 1);
}

// A story that counts how it is switched.
struct CountingStory : Games::StoryBase {
    // Static because the factory creates the story and the test holds no object of this type. The
    // counts outlive a test, so the test sets them to 0 first.
    static inline int enables = 0, disables = 0, restarts = 0;
    void Enable() override {
        ++enables;
        // The base call keeps the real switching in effect; only counting is added.
        StoryBase::Enable();
    }
    void Disable() override {
        ++disables;
        StoryBase::Disable();
    }
    void Restart() override { ++restarts; }
    // Differs from the time after the spawn, so a mix-up of the two would show.
    float BossPreSpawnTime() const override { return 2.0f; }
    float BossPostSpawnTime() const override { return 3.0f; }
};

TEST(LevelInfo, TheStoryIsSwitchedWithItsLevel) {
    // Registered before Start loads the levels, since the records checked below already carry
    // their story. The name joins the level's id with a fixed prefix and suffix, which is how 7001
    // gets this script and 7002 none.
    Games::StoryBase::Register("Level7001Story", [] { return std::make_shared<CountingStory>(); });
    CountingStory::enables = CountingStory::disables = CountingStory::restarts = 0;
    test::RunFixture f;
    f.Start();
    // Scene loads are only recorded in loads, so StartGame can be checked without loading a scene.
    f.UseFakeLoads();
    std::shared_ptr<LevelInfo> first = f.Level(7001);
    ASSERT_NE(first->story, nullptr);
    EXPECT_EQ(f.Level(7002)->story, nullptr);
    EXPECT_FLOAT_EQ(first->GetBossPreSpawnTime(), 2.0f);
    EXPECT_FLOAT_EQ(first->GetBossPostSpawnTime(), 3.0f);
    // A level without a story has no waiting time around its boss.
    EXPECT_FLOAT_EQ(f.Level(7002)->GetBossPreSpawnTime(), 0.0f);

    f.game().MapInfo = first;
    first->StartGame();
    ASSERT_EQ(f.loads.size(), 1u);
    EXPECT_EQ(f.loads[0]->scene, "Level1");
    EXPECT_EQ(CountingStory::enables, 1);
    EXPECT_EQ(f.game().Mode, GameMode::Level);
    EXPECT_EQ(f.game().LevelData, &Client::Level()->Item(7001)->Level);
    EXPECT_EQ(CountingStory::restarts, 0);  // the scene load's Game_Start sets the script up
    // A restart in the loaded scene: switched off and on, then told to set up again.
    first->Reset();
    EXPECT_EQ(CountingStory::disables, 1);
    EXPECT_EQ(CountingStory::enables, 2);
    EXPECT_EQ(CountingStory::restarts, 1);
    // Closing the game switches the script off a second time, after the one in Reset, and writes a
    // save.
    EXPECT_TRUE(f.Saves([&] { f.game().CloseGame(); }));
    EXPECT_EQ(CountingStory::disables, 2);
    // The registry outlives the test, and the test below relies on 7001 having no script.
    Games::StoryBase::Unregister("Level7001Story");
}

// A script that counts the events it is given.
struct ListeningStory : Games::StoryBase {
    // Subscribes to Game_Start only, so heard counts exactly the starts that reach this script.
    std::vector<EventEnum> EventEnums() const override { return {EventEnum::Game_Start}; }
    void OnEvent(EventEnum id, const EventArgs& args) override {
        ++heard;
        StoryBase::OnEvent(id, args);
    }
    int heard = 0;
};

TEST(LevelInfo, AStartingRecordSwitchesOffTheScriptOfTheLevelLeft) {
    Games::StoryBase::Register("Level7002Story", [] { return std::make_shared<ListeningStory>(); });
    test::RunFixture f;
    f.Start();
    f.UseFakeLoads();
    // Refers to the story inside the level's record. The cast throws if the record got a story of
    // another type.
    auto& left = dynamic_cast<ListeningStory&>(*f.Level(7002)->story);
    struct Case {
        const char* how;
        std::function<void()> move;
    };
    const Case cases[] = {
        // The next chapter's first level (no script of its own) starts.
        {"chapter move", [&] { f.Level(7101)->StartGame(); }},
        // The failure board restarts at the save point of level 7001 (no script).
        {"save point", [&] { f.game().ResetGameToSavePoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        f.game().MapInfo = f.Level(7002);
        // Switched on directly, without starting the level, so the move under test is the only
        // start in each case.
        f.Level(7002)->story->Enable();
        // The second case uses the same story object, so its count starts again from 0.
        left.heard = 0;
        c.move();
        // Sent by hand, as a finished scene load would do it. A script left enabled would hear it
        // and set itself up in a level that is not its own.
        Client::EventMgr()->SendEvent(EventEnum::Game_Start);
        EXPECT_EQ(left.heard, 0);
        EXPECT_FALSE(left.Enabled());
        // The recorded load never finishes, so the flag is cleared by hand to let the next case
        // start from the same state.
        f.game().isLoadingScene = false;
    }
    Games::StoryBase::Unregister("Level7002Story");
}

}  // namespace
}  // namespace GameClient
