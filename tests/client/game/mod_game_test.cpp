// The game module: the run counters and their tuning values, the kill report,
// the scene load behind the loading bar, closing and restarting a level.
#include <gtest/gtest.h>

#include "client/data/mod_level.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "level/game/game_manager.h"
#include "level/modes/game_mode_base.h"
#include "tests/client/game/run_fixture.h"

namespace GameClient {
namespace {

using test::ojson;

// Misc rows are keyed by a mode prefix. Time has no rows of its own and reads the Survival ones,
// so it expects 0.3 and 4. The two boss values exist only under the Level prefix, yet they must
// read 3 and 12 in each mode.
TEST(GameInfo, TuningValuesFollowTheMode) {
    test::RunFixture f;
    ojson doc = test::BaseDocument();
    doc["Misc"] = test::Table({"Key", "Value"}, {{"Level.EnemySpawnInterval", "0.4"},
                                                 {"Survival.EnemySpawnInterval", "0.3"},
                                                 {"Level.EnemySpawnMinCount", "2"},
                                                 {"Survival.EnemySpawnMinCount", "4"},
                                                 {"Level.BossEnemySpawnMinCount", "3"},
                                                 {"Level.BossEnemyCheckInterval", "12"}});
    f.Start(doc);
    const GameInfo& info = f.game().Info;
    struct Case {
        GameMode mode;
        float interval;
        int min;
    };
    for (const Case c :
         {Case{GameMode::Level, 0.4f, 2}, Case{GameMode::Survival, 0.3f, 4}, Case{GameMode::Time, 0.3f, 4}}) {
        // Info is read through the same reference after each change, so the getters must look at
        // the current mode on each call and not keep a value from an earlier one.
        f.game().Mode = c.mode;
        EXPECT_FLOAT_EQ(info.EnemySpawnInterval(), c.interval);
        EXPECT_EQ(info.EnemyMinCount(), c.min);
        EXPECT_EQ(info.BossEnemyMinCount(), 3);
        EXPECT_FLOAT_EQ(info.BossMinEnemyCheckInterval(), 12.0f);
    }
}

// A key without a row reads as zero instead of failing, for the float and the int getters alike.
TEST(GameInfo, AnEmptyMiscTableReadsZero) {
    test::RunFixture f;
    ojson doc = test::BaseDocument();
    doc["Misc"] = test::Table({"Key", "Value"}, {});
    f.Start(doc);
    const GameInfo& info = f.game().Info;
    EXPECT_EQ(info.EnemySpawnInterval(), 0.0f);
    EXPECT_EQ(info.EnemyMinCount(), 0);
    EXPECT_EQ(info.BossEnemyMinCount(), 0);
    EXPECT_EQ(info.BossMinEnemyCheckInterval(), 0.0f);
}

// The second argument of OnKillEnemy is the size of the multi-kill. Info keeps the largest one, so
// the later kill with 1 must not lower the 3.
TEST(ModGame, KillsCountAndTheBestMultiKillStays) {
    test::RunFixture f;
    f.Start();
    f.game().MapInfo = f.Level(7001);
    const auto wave = f.Level(7001)->SpawnEnemy();
    f.game().OnKillEnemy(*wave[0], 3);
    f.game().OnKillEnemy(*wave[1], 1);
    EXPECT_EQ(f.game().Info.EnemyKillCount, 2);
    EXPECT_EQ(f.game().Info.MaxMutilKillCount, 3);
    // The event carries the running totals, not the single kill: the count goes 1, 2, while the
    // second argument stays 3, 3 because it is the best so far.
    EXPECT_EQ(f.events.Ints(EventEnum::Game_KillEnemy, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(f.events.Ints(EventEnum::Game_KillEnemy, 1), (std::vector<int>{3, 3}));
}

TEST(ModGame, AHurtHeroSendsTheCountersAndWarnsOnTheHud) {
    test::RunFixture f;
    f.Start();
    f.game().OnHeroHurt();
    // This has to be an ASSERT, since the next line reads the last recorded event and the list
    // might otherwise be empty.
    ASSERT_EQ(f.events.Count(EventEnum::Player_Hurt), 1);
    // The argument is a pointer to the module's live counters, not a copy. The any_cast needs
    // exactly GameInfo*; sending a const pointer would throw here.
    EXPECT_EQ(std::any_cast<GameInfo*>(f.events.events.back().second[0]), &f.game().Info);
    EXPECT_TRUE(f.vignette->Splashing());  // no health shown yet: the low-health pulse
}

TEST(ModGame, TheLoadingBarCountsUpOnePercentAFrameToTheLoadsProgress) {
    test::RunFixture f;
    f.Start();
    // The loader must be replaced before StartGame, and loadProgress set by then too, because a
    // fake load takes its starting progress when it is created.
    f.UseFakeLoads();
    f.loadProgress = 0.45f;
    f.game().MapInfo = f.Level(7001);
    f.game().StartGame("Level1");
    ASSERT_EQ(f.loads.size(), 1u);
    test::FakeSceneLoad& load = *f.loads[0];
    // Frame k shows k percent until the display reaches the load's 45.
    for (int frame = 1; frame <= 60; ++frame) {
        f.Step();
        // From frame 46 to 60 the expected value stays at 0.45, so the display must also stop at
        // the target and not run past it.
        ASSERT_NEAR(f.loadingBar->iProgress, std::min(frame, 45) / 100.0f, 1e-6) << "frame " << frame;
        ASSERT_FALSE(load.allowed);
    }
    // At 0.9 the target jumps to 100; activation waits until the display has got there.
    load.p = 0.9f;
    int frames = 0, shown = f.game().displayProgress;
    // The limit of 200 frames keeps a load that is never allowed from hanging the test; the frame
    // count below would then fail.
    while (!load.allowed && frames < 200) {
        f.Step();
        ++frames;
        // At most one percent a frame: standing still is accepted, a jump is not.
        EXPECT_LE(f.game().displayProgress - shown, 1);
        shown = f.game().displayProgress;
    }
    // From 45 to 100 there are 55 steps of one percent, and one frame more passes before
    // activation is allowed.
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(f.game().displayProgress, 100);
    // The fake brings in no real scene, so the end of the loading and the start event follow from
    // the allowance alone.
    EXPECT_FALSE(f.game().isLoadingScene);
    EXPECT_EQ(f.events.Count(EventEnum::Game_Start), 1);  // the level's scene-loaded hook
    EXPECT_TRUE(f.loadingBar->IsLoaded());
}

TEST(ModGame, ALoadThatReachesNinetyAtOnceStillCountsUpToAHundred) {
    test::RunFixture f;
    f.Start();
    f.UseFakeLoads();
    f.loadProgress = 0.9f;
    f.game().StartGame("Level1");
    int frames = 0;
    while (!f.loads[0]->allowed && frames < 200) {
        f.Step();
        ++frames;
    }
    // The whole way from 0 is counted even though the target is 100 from the first frame; a fast
    // load does not shorten the bar.
    EXPECT_EQ(frames, 100);
}

TEST(ModGame, ASecondLoadWhileOneRunsIsIgnored) {
    test::RunFixture f;
    f.Start();
    f.UseFakeLoads();
    f.game().StartGame("Level1");
    // Capturing starts after the first StartGame, so only what the second one logs is seen.
    engine::LogCapture log;
    f.game().StartGame("Level2");
    EXPECT_EQ(f.loads.size(), 1u);
    EXPECT_TRUE(log.contains("[Client] Load of scene Level2 ignored: scene Level1 is still loading"));
}

TEST(ModGame, ALoadThatFailsEndsTheLoading) {
    test::RunFixture f;
    f.Start();
    engine::LogCapture log;
    f.game().StartGame("NoSuchScene");
    // The failure is noticed while frames run, not inside StartGame, so a few steps are needed
    // before the flag is checked.
    f.Step(3);
    EXPECT_FALSE(f.game().isLoadingScene);
    EXPECT_TRUE(log.contains("[Client] Scene NoSuchScene could not be loaded"));
    f.UseFakeLoads();
    // A flag left set would make this call be ignored as a second load, and no fake load would be
    // created.
    f.game().StartGame("Level1");
    EXPECT_EQ(f.loads.size(), 1u);
}

TEST(ModGame, AShippedLevelSceneLoadsForReal) {
    test::RunFixture f;
    f.Start();
    f.game().MapInfo = f.Level(7001);
    f.game().StartGame("Level1001");
    ASSERT_TRUE(f.FinishLoad());
    EXPECT_EQ(f.world().active_scene().name(), "Level1001");
    EXPECT_EQ(f.events.Count(EventEnum::Game_Start), 1);
    EXPECT_NE(Client::Ins, nullptr);  // the client lives across the load
}

// Both overrides only count and do not call the base mode, so what the tests see besides the
// counts comes from the game module itself.
struct RecordingMode : Games::GameLevelMode {
    int overs = 0, resets = 0;
    void GameOver() override { ++overs; }
    void ResetGameToSavePoint() override { ++resets; }
};

TEST(ModGame, ClosingTheGameEndsTheLevelAndResetsTheCounters) {
    test::RunFixture f;
    f.Start();
    RecordingMode& recording = f.AddGameManager<RecordingMode>();
    f.game().MapInfo = f.Level(7001);
    f.game().Info.PlayTime = 12;
    f.game().Info.BossLevel = true;
    engine::LogCapture log;
    // CloseGame runs inside the callback so that its saving can be observed.
    EXPECT_TRUE(f.Saves([&] { f.game().CloseGame(); }));
    EXPECT_EQ(recording.overs, 1);
    EXPECT_TRUE(log.contains("[Client] Close Game"));
    // The run's 12 seconds must reach the player before the counters are cleared; in the other
    // order they would be lost.
    EXPECT_EQ(f.player().PlayTime, 12);
    EXPECT_EQ(f.game().Info.PlayTime, 0);
    EXPECT_FALSE(f.game().Info.BossLevel);
    EXPECT_EQ(f.game().asyncOp, nullptr);
}

TEST(ModGame, ARestartAtTheSavePointWithoutASavedHpStartsAtFullLife) {
    struct Case {
        double saved;
        float hp;
    };
    // Any negative HP means that none was saved and gives full life. Zero is a real value and
    // stays 0, so the test must be "below zero", not "zero or below".
    for (const Case c : {Case{-1.0, 1.0f}, Case{-0.25, 1.0f}, Case{0.5, 0.5f}, Case{0.0, 0.0f}}) {
        SCOPED_TRACE(c.saved);
        test::RunFixture f;
        ojson save = test::BaseSave();
        save["Player"]["SavePoint"]["HP"] = c.saved;
        save["Player"]["SavePoint"]["Passed"] = true;
        f.Start(test::BaseDocument(), save);
        RecordingMode& recording = f.AddGameManager<RecordingMode>();
        // The run stands on 7002 so that the return to the save point's level, 7001, can be seen.
        f.game().MapInfo = f.Level(7002);
        f.game().Info.EnemyKillCount = 4;
        f.game().ResetGameToSavePoint();
        EXPECT_FLOAT_EQ(f.player().HP, c.hp);
        EXPECT_EQ(f.game().MapInfo, f.Level(7001));
        EXPECT_TRUE(f.game().CurrentLevelPasssed);
        EXPECT_EQ(f.game().Info.EnemyKillCount, 0);
        EXPECT_EQ(recording.resets, 1);
    }
}

}  // namespace
TEST(ModGame, ARestartAtTheSavePointKeepsLevelAndExperienceTogether) {
    // Rows: level 1 needs 100, level 2 200. The checkpoint was at level 1 with 40.
    struct Case {
        const char* name;
        bool written;  // the save point was written in this run (else read from the file)
        int expAfter;  // the player's experience when restarting, at level 2
        int exp;       // after the restart, at level 1
    };
    for (const Case c : {Case{"written this run", true, 150, 40}, Case{"read from the file", false, 150, 100},
                         Case{"read from the file, within the row", false, 60, 60}}) {
        SCOPED_TRACE(c.name);
        test::RunFixture f;
        f.Start();
        f.AddGameManager<RecordingMode>();
        GameClient::PlayerInfo& player = f.player();
        player.Level = 1;
        player.Exp = 40;
        // The save point has to be written while the player is still at level 1 with 40; the lines
        // after it then move the player on to level 2.
        if (c.written) player.WriteSavePoint();
        player.Level = 2;
        player.Exp = c.expAfter;
        f.game().ResetGameToSavePoint();
        EXPECT_EQ(player.Level, 1);
        // A checkpoint of this run gives back its own 40. One read from the file leaves the
        // current experience, cut to level 1's need: 150 becomes 100, and 60 stays 60.
        EXPECT_EQ(player.Exp, c.exp);
        const float shown = player.GetExpFloatVal();
        // Keeping 150 at level 1, which needs 100, would overfill the bar; this range check
        // catches a level and an experience that do not belong together.
        EXPECT_GE(shown, 0.0f);
        EXPECT_LE(shown, 1.0f);
    }
}

}  // namespace GameClient
