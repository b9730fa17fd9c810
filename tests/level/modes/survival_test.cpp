// The survival mode's stages (start area, refill, stage end, surprise box,
// neighbours, failure) and the time, kill and test modes, on a client with a
// run record the test controls and an arena of four areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/hud/play_board.h"
#include "client/core/screens.h"
#include "client/data/hero_info.h"
#include "client/data/level_layout.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/game/game_manager.h"
#include "level/game/level_screens.h"
#include "level/modes/game_survival_mode.h"
#include "level/modes/minor_modes.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

using GameClient::EliteType;

// A run record that counts what the modes ask of it.
struct CountingRecord : GameClient::ModeBaseInfo {
    int spawns = 0, levelEnds = 0, failures = 0, wins = 0, waveEnds = 0;
    bool last = false;
    // An empty wave lets a test count refills without new enemies joining the registry, so the
    // living are just those the test made itself.
    std::vector<std::shared_ptr<GameClient::HeroInfo>> SpawnEnemy() override {
        ++spawns;
        return {};
    }
    bool LastWave() override { return last; }
    bool LevelEnd() override {
        ++levelEnds;
        return false;
    }
    void GameFailed() override { ++failures; }
    void GameWin() override { ++wins; }
    void WaveEnd() override { ++waveEnds; }
};

// Records the screens' calls the modes make.
struct Screens final : LevelScreens, GameClient::Screens, Game::PlayBoard {
    // Each Install returns the screens that were in place before, and they are kept for the
    // destructor to put back.
    Screens() {
        previous = LevelScreens::Install(this);
        previousClient = GameClient::Screens::Install(this);
        previousBoard = Game::PlayBoard::Install(this);
    }
    ~Screens() override {
        LevelScreens::Install(previous);
        GameClient::Screens::Install(previousClient);
        Game::PlayBoard::Install(previousBoard);
    }
    void ShowArrow(int index, engine::Transform* target) override {
        // A null target is noted as "-", so an arrow without a target can be recorded without
        // reading a name from it.
        arrows.push_back({index, target ? target->object().name() : std::string("-")});
    }
    // Emptying the list makes it hold the arrows now on screen, not a history of them.
    void HideArrows() override { arrows.clear(); }
    void ShowLevelClear() override { ++levelClears; }
    void ShowSurpriseBox() override { ++surpriseBoxes; }
    void ShowSpawn(const std::string& content) override { banners.push_back(content); }
    void UpdateTimeValue(const std::string& text) override { clock.push_back(text); }

    std::vector<std::pair<int, std::string>> arrows;
    std::vector<std::string> banners, clock;
    int levelClears = 0, surpriseBoxes = 0;
    LevelScreens* previous = nullptr;
    GameClient::Screens* previousClient = nullptr;
    Game::PlayBoard* previousBoard = nullptr;
};

class Modes : public ::testing::Test {
protected:
    void SetUp() override {
        auto doc = test::BaseDocument();
        // The stage refill ignores the table's threshold.
        doc["Misc"]["Values"].push_back({"Survival.EnemySpawnMinCount", "1"});
        // Five stages: the surprise box is never offered at stage 6 (the rows' count + 1).
        for (int id : {9003, 9004, 9005}) doc["SurvivalData"]["Values"].push_back({id, "s", "Survival1", "{}", 1, 2, 20, "[]"});
        // The rows above must be added first, as the client reads its tables from this document.
        client.Load(doc);
        record = std::make_shared<CountingRecord>();
        game().MapInfo = record;
        layout.Args = 30;
        // The game keeps a plain pointer to the fixture's layout, so a test can still change Args
        // or RoadLine up to the moment its mode begins.
        game().LevelData = &layout;

        engine::World& w = world();
        sam = &w.create_object("Areas").add_component<SpawnAreaManager>();
        // Area numbers start at 1 and the vectors at 0, so area 4 is areas[3].
        for (int n = 1; n <= 4; ++n) {
            auto& area = w.create_object("SpawnArea" + std::to_string(n)).add_component<SpawnArea>();
            area.AreaNumber = n;
            areas.push_back(&area);
            sam->Areas.push_back(&area);
        }
        // A ring: each area borders the one before and the one after.
        for (int i = 0; i < 4; ++i) {
            // For i = 0 this adds areas[1] and the next line areas[3], that is areas 2 and 4.
            // Adding 3 before the modulo steps back by one without going negative.
            areas[static_cast<std::size_t>(i)]->NeighbourAreas.push_back(areas[static_cast<std::size_t>((i + 1) % 4)]);
            areas[static_cast<std::size_t>(i)]->NeighbourAreas.push_back(areas[static_cast<std::size_t>((i + 3) % 4)]);
        }
        manager = &w.create_object("GameManager").add_component<GameManager>();
        // The manager starts the story mode it made; each test replaces it.
        w.step(1.0f / 60.0f);
        // The step above ran the story mode's start, so its traces are wiped: the flag here and
        // the counts below. The record is assigned in place, which keeps the game's shared pointer
        // on the same object.
        GameManager::GameStarted = false;
        *record = CountingRecord{};
    }
    void TearDown() override {
        // The registry and the flags are static, so enemies or a running game left here would
        // carry over into the next test.
        Game::CharacterManager::Clear();
        GameManager::GameStarted = GameManager::isOnGame = false;
    }

    template <class M>
    M& Use(GameClient::GameMode number) {
        // The reference is taken before the move and stays valid because the mode itself does not
        // move, just its ownership. It holds until the next Use replaces the mode, after which the
        // old reference must not be touched.
        auto made = std::make_unique<M>();
        M& ref = *made;
        ref.host = manager;
        ref.mode = number;
        manager->GameMode = std::move(made);
        return ref;
    }
    GameSurvivalMode& Survival() {
        auto& mode = Use<GameSurvivalMode>(GameClient::GameMode::Survival);
        mode.OnBegin();
        return mode;
    }
    // A living enemy of a kind, listed in the registry.
    Game::CharacterHealth& Enemy(EliteType type = EliteType::Normal, int id = 9001) {
        // Enemies are put straight into the registry's list, without the spawn event. A test that
        // needs a count of the living gets exactly the ones it made.
        auto& health = world().create_object("Enemy").add_component<Game::CharacterHealth>();
        health.IsAlive = true;
        health.HeroInfo = GameClient::HeroInfo::FromId(id, 1);
        health.HeroInfo->EliteType = type;
        Game::CharacterManager::Enemies.push_back(&health);
        return health;
    }
    // The enemy dies: it leaves the registry, then the mode hears of it.
    void Kill(GameLevelMode& mode, Game::CharacterHealth& enemy) {
        // The order matters: the mode counts the living when it hears of a death, so the dead
        // enemy must be off the list by then or each count would be one too high.
        enemy.IsAlive = false;
        auto& list = Game::CharacterManager::Enemies;
        list.erase(std::remove(list.begin(), list.end(), engine::Handle<Game::CharacterBase>(&enemy)), list.end());
        mode.OnEnemyDead(&enemy);
    }
    void Run(float seconds) {
        // Rounds to the nearest frame: 4.2 s is 252 frames, and a float product a hair below that
        // would otherwise be cut to 251.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world().step(1.0f / 60.0f);
    }
    engine::World& world() { return client.client().world(); }
    GameClient::ModGame& game() { return *GameClient::Client::Game(); }

    test::ClientFixture client;
    Screens screens;
    std::shared_ptr<CountingRecord> record;
    GameClient::Level layout;
    SpawnAreaManager* sam = nullptr;
    std::vector<SpawnArea*> areas;
    GameManager* manager = nullptr;
};

TEST_F(Modes, ARunStartsInARandomAreaOfTheArena) {
    std::set<int> starts;
    // The clock is fixed at 28 different milliseconds, 0 to 999 in steps of 37, so the draws vary
    // between passes yet repeat exactly from one test run to the next.
    for (int ms = 0; ms < 1000; ms += 37) {
        engine::ScopedClock clock(std::make_shared<engine::FixedClock>(engine::unix_ms_from_utc(2024, 5, 1, 12, 0, 0, ms), 0));
        engine::LogCapture log;
        auto& mode = Use<GameSurvivalMode>(GameClient::GameMode::Survival);
        mode.SetLevelData();
        const SpawnArea* current = sam->CurrentSpawnArea();
        ASSERT_NE(current, nullptr);
        starts.insert(current->AreaNumber);
        // The log names the draw, the road line its area number.
        EXPECT_TRUE(log.contains("[Game] Start Level At RoadLine " + std::to_string(current->AreaNumber - 1)));
    }
    // Asks for more than one start area, not for all four, since these 28 draws need not reach
    // every area.
    EXPECT_GT(starts.size(), 1u);
    for (int n : starts) EXPECT_TRUE(n >= 1 && n <= 4) << n;
}

TEST_F(Modes, ASurvivalSceneWithoutAreasIsReportedAndPlaysNothing) {
    // Emptied after SetUp, so the manager has already started with its areas and just the survival
    // mode meets the empty scene.
    sam->Areas.clear();
    engine::LogCapture log;
    auto& mode = Use<GameSurvivalMode>(GameClient::GameMode::Survival);
    mode.OnBegin();
    EXPECT_TRUE(log.contains("[Game] The survival scene has no spawn areas"));
    EXPECT_EQ(mode.waveCount, 1);
}

TEST_F(Modes, TheStageRefillsAtFourLivingEnemiesBossesIncluded) {
    struct Case {
        int living;  // after the death
        bool boss;   // one of them is the boss
        bool refill;
    };
    // Refilling at 4 shows the table's threshold of 1 from SetUp is not used. The fourth row
    // counts the boss among the four. With none left the stage still refills, as the record says
    // more waves remain.
    const Case cases[] = {{5, false, false}, {4, false, true}, {4, true, true}, {2, false, true}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.living);
        Game::CharacterManager::Clear();
        auto& mode = Survival();
        // Zeroed after the mode has begun, so a spawn from the start does not count as the refill.
        record->spawns = 0;
        for (int i = 0; i < c.living; ++i) Enemy(c.boss && i == 0 ? EliteType::Boss : EliteType::Normal);
        // The victim comes on top of the living ones: for 5 living there are 6 before the death
        // and 5 after it.
        Kill(mode, Enemy());
        EXPECT_EQ(record->spawns, c.refill ? 1 : 0);
    }
}

TEST_F(Modes, KillsAreCountedByKind) {
    auto& mode = Survival();
    for (EliteType type : {EliteType::Normal, EliteType::Normal, EliteType::Boss, static_cast<EliteType>(103)}) {
        Enemy();  // keeps the stage from ending
        Kill(mode, Enemy(type));
    }
    EXPECT_EQ(game().Info.NormalMonsterKillCount, 2);
    EXPECT_EQ(game().Info.BossKillCount, 1);
    EXPECT_EQ(game().Info.EliteMonsterKillCount, 1);
}

TEST_F(Modes, AClearedStageRecordsTheBestStageThenMovesOn) {
    auto& mode = Survival();
    record->last = true;
    auto& a = Enemy();
    auto& b = Enemy();
    Kill(mode, a);  // the last wave has come: no refill, one still lives
    EXPECT_EQ(record->spawns, 0);
    EXPECT_EQ(record->levelEnds, 0);
    // Drops the arrows shown so far, so the ones checked below come from the stage's end.
    screens.arrows.clear();
    // The last enemy's death has to write the save within this call; the file is read back below
    // to see that the new best is in it.
    EXPECT_TRUE(client.Saves([&] { Kill(mode, b); }));
    // The best is taken before the stage number moves on: stage 1 was cleared and waveCount then
    // becomes 2.
    EXPECT_EQ(client.player().MaxSurvivalWave, 1);  // the stage cleared, not the next
    EXPECT_EQ(client.SavedFile()["Player"]["MaxSurvivalWave"], 1);
    EXPECT_EQ(mode.waveCount, 2);
    EXPECT_EQ(game().Info.WaveCount, 2);
    EXPECT_EQ(record->levelEnds, 1);
    EXPECT_EQ(screens.levelClears, 1);
    ASSERT_FALSE(screens.banners.empty());
    EXPECT_NE(screens.banners.back().find('2'), std::string::npos);
    // The current area closes and its neighbours open, each with its arrow.
    const SpawnArea* current = sam->CurrentSpawnArea();
    EXPECT_FALSE(current->Open());
    // The start area is random, so the checks go through the current area's own neighbours and not
    // through fixed numbers.
    for (const auto& n : current->NeighbourAreas) EXPECT_TRUE(n->Open());
    ASSERT_EQ(screens.arrows.size(), 2u);
    EXPECT_EQ(screens.arrows[0].first, 0);
    EXPECT_EQ(screens.arrows[1].first, 1);
    // The area left last stays shut when there is another way on.
    sam->lastAreaIndex = current->NeighbourAreas[0]->AreaNumber;
    current->NeighbourAreas[0]->CloseArea();
    current->NeighbourAreas[1]->CloseArea();
    screens.arrows.clear();
    mode.OpenNeighbouringArea();
    EXPECT_FALSE(current->NeighbourAreas[0]->Open());
    EXPECT_TRUE(current->NeighbourAreas[1]->Open());
    ASSERT_EQ(screens.arrows.size(), 1u);
    // The arrow keeps its neighbour's place in the list: the sole arrow has index 1, not 0.
    EXPECT_EQ(screens.arrows[0].first, 1);
    // A stage with a lower number never lowers the best.
    client.player().MaxSurvivalWave = 9;
    // Set by hand so that the next death, which empties the registry, ends the stage without
    // playing its waves.
    mode.levelEnd = true;
    Kill(mode, Enemy());
    EXPECT_EQ(client.player().MaxSurvivalWave, 9);
}

TEST_F(Modes, TheSurpriseBoxComesBeforeEveryThirdStage) {
    struct Case {
        int cleared;  // the stage just cleared
        bool box;
    };
    // The number of the stage to come decides: 2 leads to 3 and 8 to 9, both multiples of three. 5
    // leads to 6, also a multiple, but that is the row count 5 + 1 and gets no box.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, false}, Case{5, false}, Case{8, true}}) {
        SCOPED_TRACE(c.cleared);
        auto& mode = Survival();
        mode.waveCount = c.cleared;
        mode.levelEnd = true;
        screens.surpriseBoxes = 0;
        Kill(mode, Enemy());
        EXPECT_EQ(mode.waveCount, c.cleared + 1);
        EXPECT_EQ(screens.surpriseBoxes, c.box ? 1 : 0);
    }
}

TEST_F(Modes, EnteringAnAreaMakesItTheCurrentOne) {
    auto& mode = Survival();
    // Starts from a finished stage, so the flag found false below was cleared by entering the
    // area.
    mode.levelEnd = true;
    // Takes an area number, not an index: 4 is areas[3].
    mode.NextLevel(4);
    EXPECT_EQ(sam->CurrentSpawnArea(), areas[3]);
    EXPECT_FALSE(mode.levelEnd);
}

TEST_F(Modes, TheHerosDeathEndsTheRunWithTheStageReached) {
    auto& mode = Survival();
    mode.waveCount = 3;
    const int deaths = client.player().DeadTimes;
    // No killer is passed, so the mode has to cope with a null one.
    mode.OnHeroDead(nullptr);
    EXPECT_EQ(record->failures, 1);
    EXPECT_EQ(game().Info.WaveCount, 3);
    // Unlike the story mode, where a hero's death adds one to DeadTimes, survival leaves the
    // player's count alone.
    EXPECT_EQ(client.player().DeadTimes, deaths);
    EXPECT_FALSE(GameManager::GameStarted);
}

TEST_F(Modes, TheTimeModesClockFailsOnlyWithAnEnemyAlive) {
    auto& mode = Use<GameTimeMode>(GameClient::GameMode::Time);
    // In this mode Args is the limit in seconds. It is set before OnBegin, which copies it into
    // levelLimitTime.
    layout.Args = 2;
    mode.OnBegin();
    GameManager::GameStarted = true;
    EXPECT_EQ(mode.levelLimitTime, 2);
    // No enemy: the clock runs below zero without failing.
    Run(4.2f);
    EXPECT_LT(mode.levelLimitTime, 0);
    EXPECT_EQ(record->failures, 0);
    Enemy();
    // A little over one second, enough for the clock to tick once more, now with an enemy alive.
    // The time is already below zero, so that tick fails the run.
    Run(1.1f);
    EXPECT_EQ(record->failures, 1);
}

TEST_F(Modes, TheFirstWaveEndStopsTheTimeModesClock) {
    auto& mode = Use<GameTimeMode>(GameClient::GameMode::Time);
    mode.OnBegin();
    GameManager::GameStarted = true;
    mode.OnWaveEnd();
    EXPECT_EQ(record->waveEnds, 0);  // no wave-end event
    // Read after the wave's end and compared three seconds later; a running clock would have lost
    // about three by then. The 30 seconds from SetUp keep it well away from zero.
    const int left = mode.levelLimitTime;
    Run(3);
    EXPECT_EQ(mode.levelLimitTime, left);
}

TEST_F(Modes, TheKillModeWinsOnceWhenItsTargetFalls) {
    auto& mode = Use<GameKillMode>(GameClient::GameMode::Kill);
    // Here Args is the hero row of the target, not a time.
    layout.Args = 8002;
    mode.OnBegin();
    EXPECT_EQ(mode.targetId, 8002);
    // Stays alive throughout, so the win comes from the target's death and not from an empty
    // registry.
    Enemy(EliteType::Normal, 8003);
    // Leaves one enemy alive, a count at which the survival stage would refill.
    Kill(mode, Enemy(EliteType::Normal, 9001));  // not the target: nothing, not even a refill
    EXPECT_EQ(record->spawns, 0);
    engine::LogCapture log;
    Kill(mode, Enemy(EliteType::Normal, 8002));
    // A second target falls before any time has passed, so the win must already be settled by the
    // first. The run below gives a delayed or doubled win time to show.
    Kill(mode, Enemy(EliteType::Normal, 8002));
    Run(1.5f);
    EXPECT_EQ(record->wins, 1);
    EXPECT_EQ(log.count("Kill Mode End"), 1u);
}

TEST_F(Modes, TheTestModeFightsOneWaveAndNothingFollows) {
    engine::LogCapture log;
    auto& mode = Use<GameTestMode>(GameClient::GameMode::Test);
    // The road line names the area by number, so "2" opens areas[1].
    layout.RoadLine = "2";
    mode.OnBegin();
    EXPECT_TRUE(log.contains("[Game] Enter Test Mode"));
    EXPECT_TRUE(areas[1]->Open());
    EXPECT_FALSE(areas[0]->Open());
    // Six frames give the single wave time to be asked for.
    Run(0.1f);
    EXPECT_EQ(record->spawns, 1);
    // The registry is empty after this death, yet the spawn count is still 1 at the end: neither a
    // refill nor a next stage follows.
    Kill(mode, Enemy());
    // Called directly, win and failure must both stop at the mode; the record's counts are checked
    // after 1.5 s in case either arrives late.
    mode.GameWin();
    mode.GameFailed();
    Run(1.5f);
    EXPECT_EQ(record->spawns, 1);
    EXPECT_EQ(record->wins, 0);
    EXPECT_EQ(record->failures, 0);
    mode.ResumeGame();
    EXPECT_TRUE(GameManager::GameStarted);
    mode.PauseGame();
    EXPECT_FALSE(GameManager::GameStarted);
}

}  // namespace
}  // namespace Games
