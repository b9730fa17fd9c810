/*
 * Uses a small probe script to pin down what the story base class promises its scripts. Events
 * reach OnEvent only between Enable and Disable, the base then routes them to hooks that run as
 * coroutines, and switching a script off also ends running sequences. Which script is listening,
 * and the table of script names, are shared by all scripts, so several tests use two scripts or
 * tidy up after themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/data/hero_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "level/story/story_base.h"
#include "tests/level/story/story_fixture.h"

namespace {

using GameClient::EventEnum;

// Counts the events it gets, each with its id, and runs a long sequence on Game_Win.
struct ProbeStory : Games::StoryBase {
    // Only the events listed here are subscribed to, so a test that sends another one must add it
    // to this list.
    std::vector<EventEnum> EventEnums() const override {
        return {EventEnum::Game_Start, EventEnum::Game_Win, EventEnum::Game_Stroy_Triggered,
                EventEnum::Game_Boss_PreSpawn, EventEnum::Game_Area_End};
    }
    void OnEvent(EventEnum id, const GameClient::EventArgs& args) override {
        got.push_back(id);
        // The base routes the event to its hook. Without this call the event would still be
        // recorded, but OnStoryEnd and the others would not run.
        StoryBase::OnEvent(id, args);
    }
    // Two counters, because a stopped sequence shows itself only by having started without
    // finishing.
    engine::Routine OnStoryEnd() override {
        ++longStarted;
        co_await engine::wait_seconds(10);
        ++longFinished;
    }
    // Both pointers are stored before the first wait, so a test can read them right after sending
    // the event. They serve for comparing addresses and do not keep the record alive.
    engine::Routine OnBossPreSpawn(std::shared_ptr<GameClient::HeroInfo> boss, engine::Transform* pos) override {
        bossSeen = boss.get();
        pointSeen = pos;
        co_await engine::next_frame();
    }
    std::vector<EventEnum> got;
    int longStarted = 0, longFinished = 0;
    GameClient::HeroInfo* bossSeen = nullptr;
    engine::Transform* pointSeen = nullptr;
};

// The scripts are locals of the tests, so they are gone before this fixture is destroyed.
struct StoryBaseTest : ::testing::Test {
    StoryBaseTest() { f.Load(); }
    test::StoryFixture f;
};

TEST_F(StoryBaseTest, EnableDisableEnableDeliversEachEventOnce) {
    ProbeStory story;
    story.Enable();
    story.Disable();
    story.Enable();
    f.Send(EventEnum::Game_Start);
    f.Send(EventEnum::Game_Area_End, {0});
    EXPECT_EQ(story.got, (std::vector<EventEnum>{EventEnum::Game_Start, EventEnum::Game_Area_End}));
    story.Disable();
    f.Send(EventEnum::Game_Start);
    EXPECT_EQ(story.got.size(), 2u);
}

TEST_F(StoryBaseTest, ASecondEnableRegistersNothingMore) {
    ProbeStory story;
    story.Enable();
    story.Enable();
    EXPECT_TRUE(story.Enabled());
    EXPECT_EQ(GameClient::Client::EventMgr()->ListenerCount(EventEnum::Game_Win), 1u);
    f.Send(EventEnum::Game_Win);
    EXPECT_EQ(story.got.size(), 1u);
    EXPECT_EQ(story.longStarted, 1);
    story.Disable();
    // One Disable undoes both calls to Enable; they are not counted.
    EXPECT_EQ(GameClient::Client::EventMgr()->ListenerCount(EventEnum::Game_Win), 0u);
}

TEST_F(StoryBaseTest, DisablingOneScriptStopsTheSequencesOfEvery) {
    ProbeStory a, b;
    a.Enable();
    f.Send(EventEnum::Game_Win);
    ASSERT_EQ(a.longStarted, 1);
    f.Run(1);
    // Another level's script is switched off (its record closes): a's sequence stops too.
    b.Disable();
    // Together with the second before it this makes 13 s, well past the sequence's 10 s wait, so
    // it would have finished had it not been stopped.
    f.Run(12);
    EXPECT_EQ(a.longFinished, 0);
    // Sequences started later run again.
    f.Send(EventEnum::Game_Win);
    // Script a was not enabled again, so it kept its subscription; only its running sequence was
    // lost.
    f.Run(11);
    EXPECT_EQ(a.longFinished, 1);
}

TEST_F(StoryBaseTest, TheListeningScriptIsKnown) {
    ProbeStory a, b;
    a.Enable();
    EXPECT_EQ(GameClient::LevelStory::Listening(), &a);
    // Disable may clear the shared pointer only when it names the script itself, or a would be
    // forgotten here.
    b.Disable();  // another script switched off: a still listens
    EXPECT_EQ(GameClient::LevelStory::Listening(), &a);
    a.Disable();
    EXPECT_EQ(GameClient::LevelStory::Listening(), nullptr);
}

TEST_F(StoryBaseTest, AScriptDroppedWhileListeningLeavesNoListener) {
    {
        ProbeStory story;
        story.Enable();
        ASSERT_EQ(GameClient::Client::EventMgr()->ListenerCount(EventEnum::Game_Start), 1u);
    }
    // The destructor has to unsubscribe, or the event manager would go on to call a destroyed
    // script.
    EXPECT_EQ(GameClient::Client::EventMgr()->ListenerCount(EventEnum::Game_Start), 0u);
    EXPECT_EQ(GameClient::LevelStory::Listening(), nullptr);
    f.Send(EventEnum::Game_Start);  // nothing left to call
}

TEST_F(StoryBaseTest, AnUnknownStoryTriggerIsWarnedAboutByName) {
    ProbeStory story;
    story.Enable();
    // With the log switch off the warning must still appear, unlike the router's own lines.
    f.ShowLog(false);
    engine::LogCapture log;
    f.Send(EventEnum::Game_Stroy_Triggered, {std::string("BridgeGate")});
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[0].line, "[Game] Can not fount story trigger BridgeGate Handler on this area");
}

TEST_F(StoryBaseTest, TheRouterLogsEachEventOnlyWithTheLogSwitchOn) {
    ProbeStory story;
    story.Enable();
    {
        // The inner block ends this capture before the switch is turned on, so the two halves do
        // not mix.
        engine::LogCapture log;
        f.Send(EventEnum::Game_Start);
        f.Send(EventEnum::Game_Area_End, {1});
        EXPECT_TRUE(log.lines().empty());
    }
    f.ShowLog(true);
    engine::LogCapture log;
    f.Send(EventEnum::Game_Start);
    EXPECT_TRUE(log.contains("[Game] Story on event Game_Start"));
}

TEST_F(StoryBaseTest, TheBossPreSpawnHookGetsTheBossRecordAndItsSpawnPoint) {
    ProbeStory story;
    story.Enable();
    auto boss = GameClient::HeroInfo::FromId(9001, 1);
    // Needed for the comparison below: bossSeen starts as null, so a missing record would match it
    // even if the hook had never run.
    ASSERT_NE(boss, nullptr);
    engine::Object& point = f.world().create_object("BossPoint");
    f.Send(EventEnum::Game_Boss_PreSpawn, {boss, &point.transform()});
    EXPECT_EQ(story.bossSeen, boss.get());
    EXPECT_EQ(story.pointSeen, &point.transform());
}

TEST_F(StoryBaseTest, ARegisteredHandlerRunsForItsTrigger) {
    struct TriggerStory : ProbeStory {
        void RegisterStoryTrigger() override {
            // A coroutine lambda reads its captures through the stored closure, so a handler that
            // waits needs its entry in triggerDict to stay in place until it ends. This one
            // finishes without waiting.
            triggerDict["Gate"] = [this]() -> engine::Routine {
                ++ran;
                co_return;
            };
        }
        int ran = 0;
    } story;
    story.Enable();
    engine::LogCapture log;
    f.Send(EventEnum::Game_Stroy_Triggered, {std::string("Gate")});
    EXPECT_EQ(story.ran, 1);
    EXPECT_FALSE(log.contains("Can not fount"));
}

TEST_F(StoryBaseTest, UnknownNamesMakeNoScriptAndAreLoggedWithTheSwitchOn) {
    f.ShowLog(true);
    engine::LogCapture log;
    EXPECT_EQ(Games::StoryBase::CreatStory("Level7099Story"), nullptr);
    EXPECT_EQ(Games::StoryBase::CreatStory(""), nullptr);
    EXPECT_EQ(log.count("Stroy Level7099Story not found"), 1u);
    Games::StoryBase::Register("ProbeStory", [] { return std::make_shared<ProbeStory>(); });
    const auto made = Games::StoryBase::CreatStory("ProbeStory");
    ASSERT_NE(made, nullptr);
    // ProbeStory does not define its own ClassName, so the name comes from the one it was
    // registered under.
    EXPECT_EQ(made->ClassName(), "ProbeStory");
    // The table is shared by the whole process, so the entry would otherwise remain for the tests
    // that follow.
    Games::StoryBase::Unregister("ProbeStory");
}

}  // namespace
