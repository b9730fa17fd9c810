// The wave routine of the mode base: boss and monster positions, the wait
// before each enemy, the boss events and sequences, overlapping waves, missing
// templates; the enemy's elite look; mode selection; the minutes text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/events/mod_event_manager.h"
#include "client/game/mod_game.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/areas/spawn_area.h"
#include "level/game/game_manager.h"
#include "level/modes/game_mode_base.h"
#include "level/modes/number_ext.h"
#include "tests/battle/support/character_fixture.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

using GameClient::EliteType;
using GameClient::EventEnum;

// A run record whose next wave, boss times and calls the test sets.
struct WaveRecord : GameClient::ModeBaseInfo {
    // Each inner list is one wave, and the front one is handed out next.
    std::vector<std::vector<std::shared_ptr<GameClient::HeroInfo>>> waves;
    float pre = 0, post = 0;
    std::vector<std::shared_ptr<GameClient::HeroInfo>> SpawnEnemy() override {
        // An exhausted record answers with an empty list, which the wave routine takes as a wave
        // without enemies.
        if (waves.empty()) return {};
        // The wave is copied out before the erase, because erasing the front element would leave a
        // reference to it dangling. The shrinking list also shows a test when a wave was fetched.
        auto next = waves.front();
        waves.erase(waves.begin());
        return next;
    }
    float GetBossPreSpawnTime() override { return pre; }
    float GetBossPostSpawnTime() override { return post; }
};

// A mode that opens the wave routine and records its boss sequences.
struct TestMode : GameLevelMode {
    int preSpawns = 0;
    std::vector<Game::CharacterBase*> postSpawns;
    using GameModeBase::SpawnWave;
    // The co_return makes this a coroutine that ends without waiting, so the sequence adds no time
    // of its own to the waits the tests measure.
    engine::Routine OnBossPreSpawn() override {
        ++preSpawns;
        co_return;
    }
    // The pointer is stored as it comes and may be null, when no boss could be created.
    engine::Routine OnBossPostSpawn(Game::CharacterBase* boss) override {
        postSpawns.push_back(boss);
        co_return;
    }
};

// Keeps the events in order of arrival together with their arguments. The listener holds a pointer
// to this object, so it is a fixture member rather than a local of SetUp.
struct EventLog {
    std::vector<std::pair<EventEnum, GameClient::EventArgs>> events;
    void On(EventEnum id, const GameClient::EventArgs& args) { events.emplace_back(id, args); }
    int Count(EventEnum id) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e.first == id;
        return n;
    }
};

// Builds a level with one area, one boss point and one monster point, and a manager whose mode is
// replaced by TestMode. Members are destroyed in reverse order, so the level goes before the
// client whose data it uses.
class Waves : public ::testing::Test {
protected:
    void SetUp() override {
        auto doc = test::BaseDocument();
        // Both intervals must be in the document before it is loaded. They differ so that a test
        // can tell which was used: 0.5 s for a story wave, 0.25 s for survival.
        doc["Misc"]["Values"].push_back({"Level.EnemySpawnInterval", "0.5"});
        doc["Misc"]["Values"].push_back({"Survival.EnemySpawnInterval", "0.25"});
        client.Load(doc);
        GameClient::Client::EventMgr()->RegisterListener(EventEnum::AllEvent, {&log, &EventLog::On});
        record = std::make_shared<WaveRecord>();
        // The mode gets its waves and boss times from this record, so a test steers the routine by
        // filling in `record` before it calls SpawnWave.
        GameClient::Client::Game()->MapInfo = record;

        // The monster row's template is the fixture's fighter, under "Enemy/".
        monster = GameClient::HeroInfo::FromId(9001, 1);
        // A fatal check, since the lines below dereference the row.
        ASSERT_TRUE(monster);
        const auto& root = level.dir.path();
        test::write_file(root / "resources" / (monster->Data->TemplatePath() + ".template.json"),
                         test::read_file(root / "resources/Test/Fighter.template.json"));

        engine::World& w = *level.world;
        // Returns the component by reference. The world owns the object behind it, so the area can
        // keep a plain pointer to it.
        auto point = [&](const char* name, engine::Vector3 at) -> SpawnPoint& {
            engine::Object& o = w.create_object(name);
            o.transform().set_position(at);
            return o.add_component<SpawnPoint>();
        };
        area = &w.create_object("SpawnArea1").add_component<SpawnArea>();
        area->BossSpawnPoint = &point("Boss", kBossPoint);
        area->EnemySpawnPoint.push_back(&point("Monster", kMonsterPoint));
        manager = &w.create_object("GameManager").add_component<GameManager>();
        auto made = std::make_unique<TestMode>();
        // The raw pointer is taken before the move empties `made`. It owns nothing and is valid
        // only as long as the manager keeps this mode.
        mode = made.get();
        mode->host = manager;
        manager->GameMode = std::move(made);
    }
    void TearDown() override {
        // The character lists and the manager's flags are static and outlive the fixture. Left as
        // they are, they would carry enemies and a running game into the next test.
        Game::CharacterManager::Clear();
        GameManager::GameStarted = GameManager::isOnGame = false;
    }

    // Works on a copy, so entries of one wave can have different elite types while `monster` keeps
    // its own.
    std::shared_ptr<GameClient::HeroInfo> Entry(EliteType type) {
        auto info = GameClient::HeroInfo::CopyOf(*monster);
        info->EliteType = type;
        return info;
    }
    std::size_t Enemies() const { return Game::CharacterManager::Enemies.size(); }
    Game::CharacterBase* Enemy(std::size_t i) const { return Game::CharacterManager::Enemies[i].get(); }

    // The two points are 12 apart in x and 6 in z, far more than agents push each other, so an
    // enemy's position tells which point it was created at.
    static constexpr engine::Vector3 kBossPoint{6, 0, 6};
    static constexpr engine::Vector3 kMonsterPoint{-6, 0, 0};

    test::ClientFixture client;
    Game::testing::CharacterWorld level;
    EventLog log;
    std::shared_ptr<WaveRecord> record;
    std::shared_ptr<GameClient::HeroInfo> monster;
    SpawnArea* area = nullptr;
    GameManager* manager = nullptr;
    TestMode* mode = nullptr;
};

// With a pre-spawn time of 2 s the three enemies are due at about 2, 4 and 6 s. The checks
// straddle those moments: none at 1.9 s, one at 2.1 s, still one at 3.9 s, two at 4.1 s, and so
// on.
TEST_F(Waves, AStoryBossWaveWaitsThePreSpawnTimeBeforeEveryEnemyAndPresentsTheBoss) {
    record->pre = 2;
    // The boss stands in the middle, so that taking the first or the last enemy for the boss would
    // be noticed.
    record->waves = {{Entry(EliteType::Normal), Entry(EliteType::Boss), Entry(EliteType::Normal)}};
    mode->SpawnWave(*area, nullptr, 0);
    // The routine starts inside the SpawnWave call, so the flag is up before a frame has run.
    EXPECT_TRUE(mode->spawning);
    level.Frames(3);  // one position a frame
    EXPECT_EQ(log.Count(EventEnum::Game_Boss_PreSpawn), 1);
    EXPECT_EQ(mode->preSpawns, 1);
    // Each of the three waits the boss pre-spawn time, not only the boss.
    level.Run(1.9f);
    for (std::size_t created = 0; created < 3; ++created) {
        SCOPED_TRACE(created);
        EXPECT_EQ(Enemies(), created);
        level.Run(0.2f);
        EXPECT_EQ(Enemies(), created + 1);
        // Stops 0.1 s short of the next enemy. After the third there is none to wait for, and the
        // follow-up is checked separately below.
        if (created < 2) level.Run(1.8f);
    }
    // A fatal check, because the lines below index the list.
    ASSERT_EQ(Enemies(), 3u);
    // Placed on the navigation mesh, and pushed apart a little by their agents.
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z) < 1.0f; };
    // The distance is the sum of the x and z differences and leaves height out. The points are 18
    // apart by this measure, so the limit of 1 allows for the push but not for a mix-up.
    EXPECT_TRUE(near(Enemy(1)->transform().position(), kBossPoint));
    EXPECT_TRUE(near(Enemy(0)->transform().position(), kMonsterPoint));
    EXPECT_TRUE(near(Enemy(2)->transform().position(), kMonsterPoint));
    EXPECT_EQ(Enemy(1)->characterHealth->RoleType, Game::RoleType::Boss);
    // Gives the follow-up the frames it needs after the last enemy.
    level.Frames(2);
    // The follow-up presents the boss itself, not the enemy created last.
    ASSERT_EQ(mode->postSpawns.size(), 1u);
    EXPECT_EQ(mode->postSpawns[0], Enemy(1));
    ASSERT_EQ(log.Count(EventEnum::Game_Boss_PostSpawned), 1);
    EXPECT_FALSE(mode->spawning);
}

// Places each enemy between 0.05 s before and 0.05 s after its wait. For the survival boss wave
// that means none at 0.2 s, one at 0.3 s and two at 0.55 s, not counting the leading frames.
TEST_F(Waves, TheWaitBeforeEachEnemyByModeAndWave) {
    struct Case {
        const char* name;
        GameClient::GameMode gameMode;
        bool boss;
        float wait;
    };
    // The record's pre-spawn time is 1 s in all four cases, yet only story and survival-time boss
    // waves wait that long. A survival boss wave keeps the survival interval, and a story wave
    // without a boss uses the level interval.
    const Case cases[] = {
        {"story wave", GameClient::GameMode::Level, false, 0.5f},
        {"story boss wave", GameClient::GameMode::Level, true, 1.0f},  // the record's pre-spawn time
        {"survival boss wave", GameClient::GameMode::Survival, true, 0.25f},
        {"survival-time boss wave", GameClient::GameMode::SurvivalTime, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one level, so enemies and recorded sequences of the previous case must
        // go before the counts mean anything.
        Game::CharacterManager::Clear();
        mode->preSpawns = 0;
        mode->postSpawns.clear();
        // The mode object and the client's game each hold a mode value. Both are set, so the
        // routine sees the same one wherever it looks.
        mode->mode = c.gameMode;
        GameClient::Client::Game()->Mode = c.gameMode;
        record->pre = 1.0f;
        record->waves = {{Entry(c.boss ? EliteType::Boss : EliteType::Normal), Entry(EliteType::Normal)}};
        mode->SpawnWave(*area, nullptr, 0);
        // Covers the frames spent on positions and the boss sequence before the first wait starts.
        level.Frames(2);
        level.Run(c.wait - 0.05f);
        EXPECT_EQ(Enemies(), 0u);
        level.Run(0.1f);
        EXPECT_EQ(Enemies(), 1u);
        level.Run(c.wait);
        EXPECT_EQ(Enemies(), 2u);
        level.Frames(2);
        // Both boss sequences run in every mode's boss wave.
        EXPECT_EQ(mode->preSpawns, c.boss ? 1 : 0);
        EXPECT_EQ(mode->postSpawns.size(), c.boss ? 1u : 0u);
        // Also needed by the next case, since a wave still running would add its enemies to that
        // case's count.
        EXPECT_FALSE(mode->spawning);
    }
}

// Fetching removes the wave from the record, so the record's size shows the moment: still one at
// 0.9 s, none at 1.1 s with a delay of 1 s. A record changed during the delay therefore still
// affects the wave.
TEST_F(Waves, TheDelayComesBeforeTheWaveIsFetched) {
    record->waves = {{Entry(EliteType::Normal)}};
    mode->SpawnWave(*area, nullptr, 1.0f);
    level.Run(0.9f);
    EXPECT_EQ(record->waves.size(), 1u);
    level.Run(0.2f);
    EXPECT_TRUE(record->waves.empty());
}

// The record has no waves, so the routine must run to its end inside the call. No frame passes
// before the checks.
TEST_F(Waves, AnEmptyWaveEndsAtOnce) {
    mode->SpawnWave(*area, nullptr, 0);
    EXPECT_FALSE(mode->spawning);
    EXPECT_EQ(mode->RunningWaves(), 0);
}

// The first wave creates enemies at about 0.5 and 1.0 s, the second only at 0.5 s. One wave is
// left at 0.6 s and none at 1.2 s. `spawning` has to follow the number of running waves, because a
// plain flag cleared by the shorter wave would drop too early.
TEST_F(Waves, OverlappingWavesKeepSpawningUntilTheLastEnds) {
    record->waves = {{Entry(EliteType::Normal), Entry(EliteType::Normal)}, {Entry(EliteType::Normal)}};
    mode->SpawnWave(*area, nullptr, 0);
    mode->SpawnWave(*area, nullptr, 0);
    EXPECT_EQ(mode->RunningWaves(), 2);
    level.Run(0.6f);  // the one-enemy wave has ended
    EXPECT_EQ(mode->RunningWaves(), 1);
    EXPECT_TRUE(mode->spawning);
    level.Run(0.6f);
    EXPECT_EQ(Enemies(), 3u);
    EXPECT_FALSE(mode->spawning);
}

TEST_F(Waves, AMissingTemplateIsSkippedAndABossWaveOfNothingStillRunsItsFollowUp) {
    // A reference into the loaded row, not a copy, so changing the prefab changes what the entries
    // built below will look for.
    GameClient::HeroData& row = *monster->Data;
    const std::string kept = row.Prefab;
    row.Prefab = "NoSuchMonster";
    record->waves = {{Entry(EliteType::Boss), Entry(EliteType::Normal)}};
    engine::LogCapture capture;
    mode->SpawnWave(*area, nullptr, 0);
    // Long enough for both entries and the follow-up.
    level.Run(2.5f);
    // Put back before the checks, so a fatal failure below can't leave the row changed.
    row.Prefab = kept;
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_TRUE(capture.contains("Enemy/NoSuchMonster"));
    // The follow-up resumes play; without it the level would stay paused.
    ASSERT_EQ(mode->postSpawns.size(), 1u);
    // Overrides of OnBossPostSpawn must therefore accept a null boss.
    EXPECT_EQ(mode->postSpawns[0], nullptr);
    EXPECT_FALSE(mode->spawning);
}

// A name that climbs out of its folder, starts at the root, or holds a backslash or a space, like
// an empty one, must be refused with a log line and a null enemy. The first name would lead to a
// template that does exist, so a failed lookup alone would not explain its refusal.
TEST_F(Waves, TemplateNamesFromTheTablesStayUnderTheResourceRoot) {
    GameClient::HeroData& row = *monster->Data;
    const std::string kept = row.Prefab;
    for (const char* name : {"../Test/Fighter", "/etc/passwd", "a\\b", "a b", "", "x/../../y"}) {
        SCOPED_TRACE(name);
        row.Prefab = name;
        // A new capture for each name, so that the message for an earlier one can't satisfy the
        // check.
        engine::LogCapture capture;
        EXPECT_EQ(mode->InstantiateEnemy(*Entry(EliteType::Normal), {}, nullptr), nullptr);
        EXPECT_TRUE(capture.contains("rejected"));
    }
    row.Prefab = kept;
}

// The hero is at z = -8 and the enemy at z = 4, so an enemy turned toward the hero looks along -z
// and its forward z is -1. A boss keeps the unturned direction, +1.
TEST_F(Waves, ElitesStandLargerAndBossesAreNotTurnedTowardTheHero) {
    Game::CharacterHealth& hero = level.Spawn({0, 0, -8}, Game::RoleType::Hero, 100, Game::CharacterTeam::Team1);
    struct Case {
        EliteType type;
        float scale;
        bool facesHero;
    };
    // A boss counts as an elite type but keeps the normal scale of 1, while Punch and Frozen grow
    // to 1.3.
    for (const Case c : {Case{EliteType::Normal, 1.0f, true}, Case{EliteType::Punch, 1.3f, true},
                         Case{EliteType::Frozen, 1.3f, true}, Case{EliteType::Boss, 1.0f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Game::CharacterBase* enemy = mode->InstantiateEnemy(*Entry(c.type), {0, 0, 4}, &hero);
        ASSERT_NE(enemy, nullptr);
        EXPECT_NEAR(enemy->transform().local_scale().x, c.scale, 1e-5f);
        const engine::Vector3 f = enemy->transform().forward();
        if (c.facesHero) {
            EXPECT_NEAR(f.z, -1.0f, 1e-4f);
        } else {
            EXPECT_NEAR(f.z, 1.0f, 1e-4f);
        }
        EXPECT_EQ(enemy->characterHealth->Team, Game::CharacterTeam::Team2);
    }
}

// Normal enemies and bosses get no text at all, not even the name. Strong puts its prefix directly
// before the name without a space, and Punch yields the name alone with the loaded texts.
TEST_F(Waves, AnEnemysHudTextIsItsElitePrefixJoinedToItsName) {
    struct Case {
        EliteType type;
        std::string text;
    };
    const std::string name = monster->Data->Name;
    for (const Case& c : {Case{EliteType::Normal, ""}, Case{EliteType::Boss, ""},
                          Case{EliteType::Strong, "Strong" + name}, Case{EliteType::Punch, name}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(EnemyHudText(*Entry(c.type)), c.text);
    }
}

// The number passed in must equal the built mode's own enum value, so renumbering the enum would
// break the selection. Only modes 1 and 3 have the 15 s boss interval; the others have 0.
TEST(GameModes, ModesOneToSixAreBuiltAndOthersGiveNone) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        auto mode = GameModeBase::SelectGameMode(n);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(static_cast<int>(mode->mode), n);
        auto* level = dynamic_cast<GameLevelMode*>(mode.get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->bossLevelSpawnInterval, n == 1 || n == 3 ? 15.0f : 0.0f);
    }
    // The neighbours of the valid range and a negative number. The result is null, so a caller has
    // to check it.
    for (int n : {0, 7, -1}) {
        engine::LogCapture capture;
        EXPECT_EQ(GameModeBase::SelectGameMode(n), nullptr);
        EXPECT_TRUE(capture.contains("Unknown game mode"));
    }
}

// Minutes are padded to two digits but neither capped nor turned into hours: 75 gives 1 minute and
// 15 seconds, 3600 stays 60:00, and 6000 grows to three digits.
TEST(NumberExt, IntToMinutesString) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{75, "01:15"}, Case{3600, "60:00"},
                         Case{6000, "100:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(NumberExt::IntToMinutesString(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace Games

namespace Games {
namespace {

// A mode that records what the manager calls, and the flags it sees.
struct LifeMode : GameLevelMode {
    std::vector<std::string> calls;
    // Starts as true, so that a false value later proves that OnBegin ran and saw the flag still
    // down.
    bool startedAtBegin = true;
    void OnBegin() override {
        calls.push_back("begin");
        startedAtBegin = GameManager::GameStarted;
    }
    void OnFrame() override { calls.push_back("frame"); }
    void PauseGame() override { calls.push_back("pause"); }
    void ResumeGame() override { calls.push_back("resume"); }
    void GameOver() override { calls.push_back("over"); }
    void OnRelease() override {
        calls.push_back("release");
        // Reports through a bool owned by the test, because the mode itself is gone when the test
        // looks. Null means nobody is listening.
        if (released) *released = true;
    }
    bool* released = nullptr;  // outlives the mode, which its manager destroys
};

class Manager : public ::testing::Test {
protected:
    void SetUp() override { client.Load(); }
    void TearDown() override { GameManager::GameStarted = GameManager::isOnGame = false; }
    test::ClientFixture client;
    Game::testing::CharacterWorld level;
};

// The order of calls matters here: begin comes before GameStarted goes up, a pause stops the frame
// ticks, and a resume brings them back even after game over.
TEST_F(Manager, PlayTicksOnlyAfterTheModeHasBegunAndWhileNotPaused) {
    // Set before the component is added, since the manager picks its mode at that moment.
    GameClient::Client::Game()->Mode = GameClient::GameMode::Survival;
    GameManager& manager = level.world->create_object("GameManager").add_component<GameManager>();
    ASSERT_NE(manager.GameMode, nullptr);
    EXPECT_EQ(manager.GameMode->mode, GameClient::GameMode::Survival);
    auto made = std::make_unique<LifeMode>();
    LifeMode& mode = *made;
    // Swapped in before the first frame, so begin is called on this mode and not on the one the
    // manager selected.
    manager.GameMode = std::move(made);
    EXPECT_FALSE(GameManager::GameStarted);
    level.Frames(1);
    ASSERT_FALSE(mode.calls.empty());
    EXPECT_EQ(mode.calls.front(), "begin");
    EXPECT_FALSE(mode.startedAtBegin);
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(GameManager::isOnGame);

    manager.PauseGame();
    // Cleared after the pause, so its own entry is gone and only a frame tick could fill the list.
    mode.calls.clear();
    level.Frames(3);
    EXPECT_EQ(mode.calls, (std::vector<std::string>{}));
    // Game over keeps the pause's GameStarted and ends the level; the time scale is back at 1.
    level.world->time().set_time_scale(0.3f);
    manager.GameOver();
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_FALSE(GameManager::isOnGame);
    EXPECT_EQ(level.world->time().time_scale(), 1.0f);
    manager.ResumeGame();
    level.Frames(1);
    // The list was last cleared during the pause, so this is the whole sequence since then.
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"over", "resume", "frame"}));
    bool released = false;
    mode.released = &released;
    manager.object().destroy();
    // The destruction takes effect by the end of this frame. From here `manager` and `mode` refer
    // to destroyed objects and must not be used.
    level.Frames(1);
    EXPECT_TRUE(released);
    EXPECT_EQ(GameManager::Ins(), nullptr);
}

// With a mode number outside the range the manager holds a null mode, so its frames, pause,
// resume, spawning and game over must all cope with that.
TEST_F(Manager, AnUnknownModeRunsTheLevelWithoutOne) {
    GameClient::Client::Game()->Mode = static_cast<GameClient::GameMode>(9);
    // Must exist before the component is added, because the message is logged during that call.
    engine::LogCapture capture;
    GameManager& manager = level.world->create_object("GameManager").add_component<GameManager>();
    EXPECT_EQ(manager.GameMode, nullptr);
    EXPECT_TRUE(capture.contains("Unknown game mode 9"));
    level.Frames(2);
    manager.PauseGame();
    manager.ResumeGame();
    manager.SpawnEnemy();
    manager.GameOver();
    EXPECT_EQ(manager.GetGameMode<GameLevelMode>(), nullptr);
}

}  // namespace
}  // namespace Games
