/*
 * Drives the tutorial and area scripts by sending game events and running frames, then compares
 * two results: the HUD calls the fixture recorded as strings, in order, and the player's GameStep.
 * The recorded calls are cleared between stages, so each comparison covers just what one event or
 * wait caused. Steps advance partly by events (wave start, attack press, level end) and partly by
 * delays, so the order and length of the waits matter as much as the events. The later tests check
 * the shop hint, the table that makes scripts by name, and the event lists of the area scripts.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "level/stories/area_stories.h"
#include "level/stories/level7001_story.h"
#include "level/stories/register_stories.h"
#include "tests/level/story/story_fixture.h"

namespace {

using GameClient::EventEnum;
using Strings = std::vector<std::string>;

// The story is declared after f, so it is destroyed first, while the world and the event manager
// it used still exist.
struct Tutorial : ::testing::Test {
    // Puts the script into its opening state. The stored step must be written before Game_Start,
    // since the opening depends on it: a stored 0 hides three buttons, a stored 6 leaves them
    // alone. Two frames then pass so that the opening calls are recorded.
    void Begin(int storedStep) {
        f.Load();
        f.AddJoystick();
        f.player().GameStep = storedStep;
        story.Enable();
        f.Send(EventEnum::Game_Start);
        f.Step(2);
    }
    int Step() { return f.player().GameStep; }

    test::StoryFixture f;
    Games::Level7001Story story;
};

TEST_F(Tutorial, ANewPlayerIsTakenThroughEveryStep) {
    Begin(0);
    EXPECT_EQ(f.screens.What(), (Strings{"open guide", "button attack off", "button roll off", "button skill0 off"}));
    f.screens.calls.clear();
    // Begin has already stepped two frames, so this wait ends just past the one second after which
    // step 1 is due.
    f.Run(1.0f);
    EXPECT_EQ(f.screens.What(), (Strings{"hint joystick on", "hint arrow on"}));
    EXPECT_EQ(Step(), 1);
    // The file is read as well as the player in memory, because a step that is not saved would be
    // lost on quitting.
    EXPECT_EQ(f.SavedFile()["Player"]["GameStep"], 1);

    // The first move closes the hint; the second must not close it again, hence a count of one
    // after two moves.
    f.MoveJoystick();
    f.MoveJoystick();
    EXPECT_EQ(f.screens.Count("hint joystick off"), 1);

    f.screens.calls.clear();
    f.Send(EventEnum::Game_WaveStart, {0});
    EXPECT_EQ(f.screens.What(), (Strings{"hint arrow off", "button attack on", "hint attack on"}));
    EXPECT_EQ(Step(), 2);

    // The roll step follows the first press by 1 s; a second press changes nothing.
    f.screens.calls.clear();
    f.screens.PressAttack();
    f.Run(0.5f);
    f.screens.PressAttack();
    EXPECT_TRUE(f.screens.calls.empty());
    // This makes 1.05 s since the first press but only 0.55 s since the second, so the roll step
    // arriving now proves that the second press did not restart the delay.
    f.Run(0.55f);
    EXPECT_EQ(f.screens.What(), (Strings{"hint attack off", "button roll on", "hint roll on"}));
    EXPECT_EQ(Step(), 3);
    // The waits in this part run slightly past whole seconds, so that rounding to frames cannot
    // leave a step one frame short.
    f.Run(5.05f);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(f.screens.Count("button skill0 on"), 1);
    EXPECT_EQ(f.screens.Count("hint subweapon on"), 1);
    f.Run(5.05f);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(f.screens.Count("hint subweapon off"), 1);
    // The HUD hint outlives the sub-weapon hint: step 5 is already reached, yet it closes only
    // after another three seconds.
    EXPECT_EQ(f.screens.Count("hint hud off"), 0);
    f.Run(3.05f);
    EXPECT_EQ(f.screens.Count("hint hud off"), 1);
    EXPECT_EQ(f.screens.Count("hint attack off"), 1);  // the second press led nowhere

    f.screens.calls.clear();
    f.Send(EventEnum::Game_LevelEnd);
    EXPECT_EQ(f.screens.What(),
              (Strings{"hints cleared", "button attack on", "button skill0 on", "button roll on"}));
    EXPECT_EQ(Step(), 6);
    // The script is still enabled here, so these subscriptions were dropped by the level's end and
    // not by Disable.
    EXPECT_TRUE(f.screens.attackDown.empty());
    EXPECT_TRUE(Game::VirtualJoystick::Find("Joystick")->OnMove.empty());
}

TEST(TutorialResume, AStoredStepResumesTheTutorialAtTheFirstWave) {
    // atStart holds the calls recorded up to two seconds after Game_Start, atWave those after the
    // first wave. The wave may move the step backwards: a stored 3 becomes 2, and a stored 6
    // becomes 5 until the level's end sets 6 again.
    struct Case {
        int stored;
        Strings atStart;
        Strings atWave;
        int stepAfterWave;
    };
    const Case cases[] = {
        // Quit during the roll step: buttons hidden, nothing until the first wave, then the attack step.
        {3,
         {"open guide", "button attack off", "button roll off", "button skill0 off"},
         {"hint arrow off", "button attack on", "hint attack on"},
         2},
        // Finished: buttons stay, no help opens, the first wave shows the last hint again.
        {6, {}, {"hint subweapon off"}, 5},
        {5, {"open guide"}, {"hint subweapon off"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new fixture for each case keeps recorded calls, subscriptions and the stored step from
        // carrying over to the next one.
        test::StoryFixture fixture;
        fixture.Load();
        fixture.AddJoystick();
        fixture.player().GameStep = c.stored;
        Games::Level7001Story s;
        s.Enable();
        fixture.Send(EventEnum::Game_Start);
        // Two seconds is longer than the one second a new player waits for step 1, so an unchanged
        // GameStep shows that no such delay was started.
        fixture.Run(2);
        EXPECT_EQ(fixture.screens.What(), c.atStart);
        EXPECT_EQ(fixture.player().GameStep, c.stored);
        fixture.screens.calls.clear();
        fixture.Send(EventEnum::Game_WaveStart, {0});
        EXPECT_EQ(fixture.screens.What(), c.atWave);
        EXPECT_EQ(fixture.player().GameStep, c.stepAfterWave);
        // Later waves do not move the tutorial.
        fixture.Send(EventEnum::Game_WaveStart, {1});
        // The record is not cleared between the two waves, so the same list as before means that
        // the second one added nothing.
        EXPECT_EQ(fixture.screens.What(), c.atWave);
        fixture.Send(EventEnum::Game_LevelEnd);
        EXPECT_EQ(fixture.player().GameStep, 6);
        s.Disable();
    }
}

TEST_F(Tutorial, TheJoystickOnlyCountsDuringTheFirstStep) {
    Begin(3);
    // The first wave takes the stored 3 to step 2, where the joystick hint is no longer the
    // current one.
    f.Send(EventEnum::Game_WaveStart, {0});
    ASSERT_EQ(Step(), 2);
    f.screens.calls.clear();
    f.MoveJoystick();
    EXPECT_TRUE(f.screens.calls.empty());
    EXPECT_FALSE(story.joystickClosing);
}

TEST_F(Tutorial, EveryStartSubscribesOnceAndDisableUnsubscribes) {
    Begin(0);
    f.Send(EventEnum::Game_Start);
    f.Send(EventEnum::Game_Start);
    f.Step(2);
    Game::VirtualJoystick* joystick = Game::VirtualJoystick::Find("Joystick");
    // Game_Start has been sent three times by now, once in Begin and twice here; one handler on
    // each control shows that repeats do not add up.
    EXPECT_EQ(joystick->OnMove.size(), 1u);
    EXPECT_EQ(f.screens.attackDown.size(), 1u);
    // The level is left halfway: nothing of the script stays on the HUD.
    story.Disable();
    EXPECT_TRUE(joystick->OnMove.empty());
    EXPECT_TRUE(f.screens.attackDown.empty());
    // Nor do its delayed steps run.
    f.Run(2);
    // Disable came within a few frames of the start, before the one second at which step 1 would
    // be set, so the step is still 0.
    EXPECT_EQ(Step(), 0);
}

// The hero fell in the first seconds and the level restarts at its save point
// in the loaded scene: the record switches the script off and on (which drops
// the pending steps and the subscriptions) and no Game_Start follows. The
// tutorial sets itself up again, so the roll and sub-weapon buttons it hid
// still come with their steps.
TEST_F(Tutorial, ARestartAtTheSavePointSetsTheTutorialUpAgain) {
    Begin(0);
    f.Run(1.0f);
    f.Send(EventEnum::Game_WaveStart, {0});
    ASSERT_EQ(Step(), 2);

    story.Disable();
    story.Enable();
    // Restart comes after Enable because it renews the setup that Disable took down. Before it
    // GameStep is 2, yet the opening calls are those of a new player.
    story.Restart();
    f.screens.calls.clear();
    f.Step(2);
    EXPECT_EQ(f.screens.What(), (Strings{"open guide", "button attack off", "button roll off", "button skill0 off"}));
    EXPECT_EQ(f.screens.attackDown.size(), 1u);
    EXPECT_EQ(Game::VirtualJoystick::Find("Joystick")->OnMove.size(), 1u);

    f.Send(EventEnum::Game_WaveStart, {0});
    EXPECT_EQ(f.screens.Count("button attack on"), 1);
    f.screens.PressAttack();
    f.Run(1.05f);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(f.screens.Count("button roll on"), 1);
    f.Run(5.05f);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(f.screens.Count("button skill0 on"), 1);
    story.Disable();
}

TEST(TutorialSteps, StepNamesAreLoggedAsTheEnumerators) {
    test::StoryFixture f;
    f.Load();
    Games::Level7001Story story;
    engine::LogCapture log;
    story.ShowGuideAtStep(Games::Level7001Story::GameGuideStep::RollButton);
    // No enumerator name is logged for 0, so the number itself appears. Showing a step this way
    // does not store it either: GameStep is still 0 at the end.
    story.ShowGuideAtStep(static_cast<Games::Level7001Story::GameGuideStep>(0));
    EXPECT_TRUE(log.contains("[Game] Gudio step is RollButton"));
    EXPECT_TRUE(log.contains("[Game] Gudio step is 0"));
    EXPECT_EQ(f.player().GameStep, 0);
}

TEST(ShopHint, Level7004ShowsTheShopOnceAtTheTutorialsLastStep) {
    test::StoryFixture f;
    f.Load();
    f.player().GameStep = 5;
    Games::Level7004Story story;
    story.Enable();
    EXPECT_TRUE(f.Saves([&] { f.Send(EventEnum::Game_Area_End, {0}); }));
    EXPECT_EQ(f.screens.What(), Strings{"hint shop at 0,0"});
    EXPECT_EQ(f.player().GameStep, 6);
    EXPECT_EQ(f.SavedFile()["Player"]["GameStep"], 6);
    // The first area's end moved the step from 5 to 6, so the second finds the hint already given
    // and neither shows nor saves anything.
    EXPECT_FALSE(f.Saves([&] { f.Send(EventEnum::Game_Area_End, {1}); }));
    EXPECT_EQ(f.screens.calls.size(), 1u);
    story.Disable();
}

TEST(StoryTable, TheStoryLevelsHaveTheirScripts) {
    // Creating a script looks its name up in a table, so the table must be filled first.
    Games::RegisterLevelStories();
    for (int id : {7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011, 7012, 7013, 7014, 7015, 7024,
                   7028}) {
        const std::string name = "Level" + std::to_string(id) + "Story";
        const auto story = Games::StoryBase::CreatStory(name);
        ASSERT_NE(story, nullptr) << name;
        EXPECT_EQ(story->ClassName(), name);
    }
    for (int id : {7016, 7023, 7029, 1001}) EXPECT_EQ(Games::StoryBase::CreatStory("Level" + std::to_string(id) + "Story"), nullptr);
    EXPECT_FLOAT_EQ(Games::StoryBase::CreatStory("Level7011Story")->BossPostSpawnTime(), 5);
    EXPECT_FLOAT_EQ(Games::StoryBase::CreatStory("Level7024Story")->BossPostSpawnTime(), 7);
    EXPECT_FLOAT_EQ(Games::StoryBase::CreatStory("Level7002Story")->BossPostSpawnTime(), 0);
}

TEST(AreaStories, EachListensToItsOwnEvents) {
    struct Row {
        std::shared_ptr<Games::StoryBase> story;
        bool areaEnd;
    };
    // 7007 and 7010 do not listen to an area's end; 7005 does but leaves it to the router.
    const Row rows[] = {{std::make_shared<Games::Level7002Story>(), true},
                        {std::make_shared<Games::Level7005Story>(), true},
                        {std::make_shared<Games::Level7007Story>(), false},
                        {std::make_shared<Games::Level7010Story>(), false}};
    for (const Row& r : rows) {
        const auto ids = r.story->EventEnums();
        // Counting, rather than searching, also catches an event listed twice, which a plain
        // lookup would miss.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), EventEnum::Game_Area_End), r.areaEnd ? 1 : 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), EventEnum::Game_Enter_Area), 1);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), EventEnum::Game_Get_Item), 0);
    }
}

}  // namespace
