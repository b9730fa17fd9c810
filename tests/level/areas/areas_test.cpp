// Fight areas, their hero triggers, doors and the road line: who may set a
// trigger off, once-only and repeating triggers, the save point's delayed
// enable, doors and the hero's navigation areas, entering an area, teleports
// by mode, neighbours, and the road-line text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "client/events/mod_event_manager.h"
#include "client/game/mod_game.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "level/areas/door.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/game/game_manager.h"
#include "level/game/level_screens.h"
#include "services/config/mod_config.h"
#include "tests/battle/support/character_fixture.h"
#include "tests/client/support/client_fixture.h"

namespace Games {
namespace {

using GameClient::EventEnum;

// A level mode that records what the triggers ask of it and does not act, so a test can count
// waves, teleports, chapters and entered areas without a running level.
struct CountingMode : GameLevelMode {
    int waves = 0;
    std::vector<SpawnArea*> teleports;
    int chapters = 0;
    std::vector<int> entered;
    void OnBegin() override {}  // no hero, no first area: the tests open what they need
    void SpawnEnemy() override { ++waves; }
    // A null area is recorded as well; that is how a teleport without a target shows up in the
    // list.
    void TeleportHeroToNextArea(SpawnArea* area) override { teleports.push_back(area); }
    void TeleportToNextChapter() override { ++chapters; }
    void NextLevel(std::int32_t n) override { entered.push_back(n); }
};

// Keeps events in order of arrival with a copy of their arguments. The fixture registers it for
// AllEvent, so a test can also assert that an event was not sent.
struct EventLog {
    std::vector<std::pair<EventEnum, GameClient::EventArgs>> events;
    void On(EventEnum id, const GameClient::EventArgs& args) { events.emplace_back(id, args); }
    std::vector<GameClient::EventArgs> Of(EventEnum id) const {
        std::vector<GameClient::EventArgs> out;
        for (const auto& e : events)
            if (e.first == id) out.push_back(e.second);
        return out;
    }
};

// The centre is raised by half the height so that the box stands on its object's origin: a 6 x 4 x
// 6 box covers y from 0 to 4 and meets a character on the floor.
engine::BoxCollider& TriggerBox(engine::Object& o, engine::Vector3 size) {
    auto& box = o.add_component<engine::BoxCollider>();
    box.set_size(size);
    box.set_center({0, size.y / 2, 0});
    box.set_trigger(true);
    return box;
}

// Builds a small level by hand: a GameManager with the recording mode, three areas in a row, each
// with a spawn trigger, a save point and a door, plus a hero and a monster. Both characters start
// at z = -12, clear of the areas, which reach from -3 to 3; tests carry them in with Put and out
// with Away.
class Areas : public ::testing::Test {
protected:
    void SetUp() override {
        client.Load(test::BaseDocument());
        GameClient::Client::EventMgr()->RegisterListener(EventEnum::AllEvent, {&log, &EventLog::On});
        engine::World& w = *level.world;
        manager = &w.create_object("Level").add_component<GameManager>();
        auto made = std::make_unique<CountingMode>();
        // The manager takes ownership two lines down; this raw pointer is valid only while that
        // mode stays installed.
        mode = made.get();
        mode->host = manager;
        manager->GameMode = std::move(made);

        areas = &w.create_object("SpawnAreas").add_component<SpawnAreaManager>();
        for (int n = 1; n <= 3; ++n) {
            // Areas of 6 x 6 along x at -10, 0, 10 (the floor is 30 x 30).
            engine::Object& o = w.create_object("SpawnArea" + std::to_string(n));
            o.transform().set_position({-20.0f + 10.0f * n, 0, 0});
            TriggerBox(o, {6, 4, 6});
            engine::Object& spawn = w.create_object("SpawnTrigger", &o.transform());
            spawn.transform().set_local_position({0, 0, 2});
            TriggerBox(spawn, {1, 2, 1});
            engine::Object& save = w.create_object("SavePoint", &o.transform());
            save.transform().set_local_position({2, 0, -2});
            TriggerBox(save, {1, 2, 1});
            engine::Object& door = w.create_object("Door", &o.transform());
            door.transform().set_local_position({-3, 0, 0});
            TriggerBox(door, {1, 2, 2});
            Door& d = door.add_component<Door>();
            // Used as a bit number in the agent's area mask, so the doors of areas 1, 2 and 3
            // stand for bits 3, 4 and 5.
            d.WalkAbleMask = 2 + n;
            SpawnArea& area = o.add_component<SpawnArea>();
            area.AreaNumber = n;
            area.SpawnTrigger = &spawn.add_component<EnemySpawnTrigger>();
            area.SavePointTrigger = &save.add_component<SavePointTrigger>();
            area.EnterDoors.push_back(&d);
            area.CameraInfo = {{30, 0, 0}, 12};
            areas->Areas.push_back(&area);
        }
        hero = &level.Spawn({0, 0, -12}, Game::RoleType::Hero, 100, Game::CharacterTeam::Team1);
        // Hero and monster get the same tag, so a trigger that answers to the hero alone has to
        // look at more than the tag.
        hero->object().set_tag("Character");
        enemy = &level.Spawn({5, 0, -12}, Game::RoleType::Monster);
        enemy->object().set_tag("Character");
        mode->mainHero = hero;
        level.Frames(1);
    }
    void TearDown() override {
        // The characters and the game flags are reached through static members, which outlive the
        // fixture; left as they are, they would leak into the next test.
        Game::CharacterManager::Clear();
        GameManager::GameStarted = GameManager::isOnGame = false;
    }

    // Takes the area number, 1 to 3, while the list counts from 0: area 1 is entry 0.
    SpawnArea& Area(int n) const { return *areas->Areas[static_cast<std::size_t>(n - 1)].get(); }
    // Puts a character at a world point and lets the physics step see it there.
    void Put(Game::CharacterBase& c, engine::Vector3 at) {
        c.transform().set_position(at);
        level.Frames(2);
    }
    void Away(Game::CharacterBase& c) { Put(c, {0, 0, -12}); }
    engine::Vector3 At(const engine::Component& c) const { return c.transform().position(); }

    test::ClientFixture client;
    Game::testing::CharacterWorld level;
    EventLog log;
    GameManager* manager = nullptr;
    CountingMode* mode = nullptr;
    SpawnAreaManager* areas = nullptr;
    Game::CharacterHealth* hero = nullptr;
    Game::CharacterHealth* enemy = nullptr;
};

TEST_F(Areas, TheRoadLineReadsAreaNumbersAndSkipsWhatIsNotAnArea) {
    struct Case {
        const char* text;
        std::vector<int> areas;
        int maxIndex;
        const char* logged;
    };
    // The expected maxIndex counts the entries of the text, not the areas found. For "2|5" the 5
    // becomes index 4, beyond the three areas, and is dropped, yet maxIndex is 2 - 1 = 1. For
    // "2|x|3" two areas remain while maxIndex is 3 - 1 = 2. An empty text falls back to area 1.
    const Case cases[] = {
        {"2|5", {2}, 1, "[Game] Index out of index 4"},
        {"1|3|2", {1, 3, 2}, 2, nullptr},
        {"2|x|3", {2, 3}, 2, "[Game] Road line entry \"x\" is not an area number; skipped"},
        {"0|1", {1}, 1, "[Game] Index out of index -1"},
        {"", {1}, 0, "[Game] The level has no road line; it plays in the first area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps a message of one case from satisfying the next.
        engine::LogCapture logs;
        areas->SetRoadLine(c.text);
        std::vector<int> got;
        for (const auto& a : areas->roadLine) got.push_back(a->AreaNumber);
        EXPECT_EQ(got, c.areas);
        EXPECT_EQ(areas->maxAreaIndex, c.maxIndex);
        EXPECT_EQ(areas->CurrentSpawnArea(), &Area(c.areas.front()));
        if (c.logged) {
            EXPECT_TRUE(logs.contains(c.logged));
        }
    }
    // A new road line starts at its first entry, so area 3 is current and area 1 comes next.
    areas->SetRoadLine("3|1");
    EXPECT_EQ(areas->NextSpawnArea(), &Area(1));
    EXPECT_EQ(areas->CurrentAreaHeroSpawnPoint(), nullptr);  // the test areas have no points
}

TEST_F(Areas, OnlyTheHeroSetsTheSpawnTriggerOffAndOnlyOnceUntilReset) {
    Area(1).OpenArea();
    EnemySpawnTrigger& trigger = *Area(1).SpawnTrigger.get();
    EXPECT_TRUE(trigger.BoxEnabled());
    Put(*enemy, At(trigger));
    EXPECT_EQ(mode->waves, 0);
    Away(*enemy);
    Put(*hero, At(trigger));
    EXPECT_EQ(mode->waves, 1);
    EXPECT_TRUE(trigger.triggered);
    // Going out and in again makes a fresh contact, so the count below stays at 1 because the
    // trigger is spent, not because nothing touched it.
    Away(*hero);
    Put(*hero, At(trigger));
    EXPECT_EQ(mode->waves, 1);  // once only
    Away(*hero);
    int resets = 0;
    trigger.OnReset.add([&] { ++resets; });
    Area(1).OpenArea();  // opening again resets it
    EXPECT_EQ(resets, 1);
    Put(*hero, At(trigger));
    EXPECT_EQ(mode->waves, 2);
    Away(*hero);
    trigger.RepeatAble = true;
    trigger.Reset();
    // The count stood at 2; with RepeatAble set both entries start a wave, without a Reset in
    // between, which makes 4.
    for (int i = 0; i < 2; ++i) {
        Put(*hero, At(trigger));
        Away(*hero);
    }
    EXPECT_EQ(mode->waves, 4);
}

TEST_F(Areas, TheSavePointWorksTwoSecondsAfterItIsEnabledAndFiresAgainAfterTheHeroLeft) {
    SavePointTrigger& point = *Area(2).SavePointTrigger.get();
    EXPECT_FALSE(point.BoxEnabled());
    engine::LogCapture logs;
    // The test recognises a firing by its log line, so the client's logging is switched on first.
    GameClient::Client::Config()->Log = true;
    // The hero is placed inside before the box is enabled, so the trigger also has to fire for
    // someone who is already standing there.
    Put(*hero, At(point));
    point.Enable();
    // Stops just short of the two seconds; the further 0.2 brings the total to 2.1 and past the
    // delay.
    level.Run(1.9f);
    EXPECT_FALSE(point.BoxEnabled());
    EXPECT_EQ(logs.count("[Game] Save Point triggered"), 0);
    level.Run(0.2f);
    EXPECT_TRUE(point.BoxEnabled());
    level.Frames(2);
    EXPECT_EQ(logs.count("[Game] Save Point triggered"), 1);
    Away(*hero);
    EXPECT_FALSE(point.triggered);  // re-armed on exit
    Put(*hero, At(point));
    EXPECT_EQ(logs.count("[Game] Save Point triggered"), 2);
    Away(*hero);

    // Disable and Reset cancel a pending enable.
    for (const char* how : {"Disable", "Reset"}) {
        SCOPED_TRACE(how);
        // Gives both rounds the same start, with the box off and nothing pending, before a new
        // enable is begun.
        point.Disable();
        point.Enable();
        EXPECT_TRUE(point.EnablePending());
        if (std::string(how) == "Disable")
            point.Disable();
        else {
            // The qualified name runs the base class version only and bypasses what
            // SavePointTrigger does in its own Disable, so cancelling the pending enable is left
            // to Reset.
            point.TriggerBase::Disable();
            point.Reset();
        }
        EXPECT_FALSE(point.EnablePending());
        // Longer than the two-second delay, so an enable that had survived would have switched the
        // box on by now.
        level.Run(2.5f);
        EXPECT_FALSE(point.BoxEnabled());
    }
}

// The screens' calls in order, with the game time of each.
struct ScreenCalls final : LevelScreens {
    engine::World* world = nullptr;
    std::vector<std::pair<std::string, float>> calls;
    // Install hands back the screens it replaces. They are kept here and reinstated by the
    // destructor, so the recording lasts exactly as long as this object.
    LevelScreens* previous = Install(this);
    ~ScreenCalls() override { Install(previous); }
    void ShowBlackScreen(float seconds) override { calls.emplace_back("black " + std::to_string(seconds), Now()); }
    void ShowShopMenu() override { calls.emplace_back("shop", Now()); }
    // Without a world the time reads 0, so calls can be recorded before one is assigned.
    float Now() const { return world ? world->time().time() : 0.0f; }
};

TEST_F(Areas, TheShopFromTheSavePointPausesBlacksOutAndShowsTheShopHalfASecondLater) {
    ScreenCalls screens;
    screens.world = level.world.get();
    SavePointTrigger& point = *Area(2).SavePointTrigger.get();
    GameManager::GameStarted = true;
    const float start = level.world->time().time();
    // The routine runs up to its first wait inside this call, which is why the pause and the black
    // screen can be checked before a single frame has passed.
    point.start_routine(point.ShowShop());
    EXPECT_FALSE(GameManager::GameStarted);
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0].first, "black " + std::to_string(1.0f));
    // 0.4 seconds is still short of the half second and 0.6 is past it. The recorded time is
    // compared with some slack, because a routine resumes on a frame and not at the exact moment.
    level.Run(0.4f);
    EXPECT_EQ(screens.calls.size(), 1u);
    level.Run(0.2f);
    ASSERT_EQ(screens.calls.size(), 2u);
    EXPECT_EQ(screens.calls[1].first, "shop");
    EXPECT_NEAR(screens.calls[1].second - start, 0.5f, 0.05f);
    // Entering the point does not open the shop.
    point.Enable();
    // Waits out the save point's two-second delay, so the hero meets an enabled box and the absent
    // shop call means something.
    level.Run(2.1f);
    Put(*hero, At(point));
    EXPECT_EQ(screens.calls.size(), 2u);
}

TEST_F(Areas, DoorsOpenAndCloseTheHerosNavigationArea) {
    engine::NavMeshAgent& agent = *hero->characterMove->agent;
    // Clears bits 3, 4 and 5, those of the three doors, so the hero starts with all of them shut.
    // The other bits are kept, and the comparisons with closed show that doors leave them alone.
    agent.set_area_mask(agent.area_mask() & ~((1u << 3) | (1u << 4) | (1u << 5)));
    const std::uint32_t closed = agent.area_mask();
    Door& door = *Area(2).EnterDoors[0].get();
    ASSERT_EQ(door.WalkAbleMask, 4);
    Area(2).OpenArea();
    EXPECT_TRUE(door.open);
    // Only bit 4 is added, the WalkAbleMask of this door; closing has to remove the same bit and
    // nothing else.
    EXPECT_EQ(agent.area_mask(), closed | (1u << 4));
    EXPECT_TRUE(door.DoorTrigger->enabled());
    Area(2).CloseArea();
    EXPECT_FALSE(door.open);
    EXPECT_EQ(agent.area_mask(), closed);
    EXPECT_FALSE(door.DoorTrigger->enabled());
}

TEST_F(Areas, EnteringAnOpenAreaClosesItAndTheOthersAndSendsAreaZero) {
    Area(1).OpenArea();
    Area(2).OpenArea();
    Area(3).OpenArea();
    // Something of the last area left lying in the effect pool.
    auto leftover = engine::Template::parse(R"({"name": "Drop"})", "Drop.template.json",
                                            engine::TypeRegistry::global(), level.world->resources());
    // Objects of a pool are deactivated when they are taken back, not destroyed, so this reference
    // can still be read after the area is entered.
    engine::Transform& drop = level.world->pools().get("Effect").spawn(*leftover);

    // The monster goes first: its entry must neither close the area nor send the event.
    Put(*enemy, At(Area(2)));
    EXPECT_TRUE(Area(2).Open());
    EXPECT_TRUE(log.Of(EventEnum::Game_Enter_Area).empty());
    Put(*hero, At(Area(2)));
    EXPECT_FALSE(Area(1).Open());
    EXPECT_FALSE(Area(2).Open());
    EXPECT_FALSE(Area(3).Open());
    EXPECT_FALSE(Area(2).EnterDoors[0]->open);
    const auto entered = log.Of(EventEnum::Game_Enter_Area);
    ASSERT_EQ(entered.size(), 1u);
    // The event carries 0 and not the area's number. any_cast needs the exact stored type and
    // throws on any other, so the sender has to put in an int.
    EXPECT_EQ(std::any_cast<int>(entered[0].at(0)), 0);
    // Both indexes hold area numbers counted from 1; the 0 in lastAreaIndex says that no area came
    // before.
    EXPECT_EQ(areas->nowAreaIndex, 2);
    EXPECT_EQ(areas->lastAreaIndex, 0);
    EXPECT_FALSE(drop.object().active_self());
    EXPECT_TRUE(mode->entered.empty());  // a story level

    // A closed area does not take the hero in; in survival the mode hears of an entry.
    Away(*hero);
    Put(*hero, At(Area(2)));
    EXPECT_EQ(log.Of(EventEnum::Game_Enter_Area).size(), 1u);
    Away(*hero);
    mode->mode = GameClient::GameMode::Survival;
    Area(3).OpenArea();
    Put(*hero, At(Area(3)));
    // In survival the mode is told the number of the area entered, and area 2 has now become the
    // last one.
    EXPECT_EQ(mode->entered, std::vector<int>{3});
    EXPECT_EQ(areas->lastAreaIndex, 2);
}

TEST_F(Areas, TeleportsByModeAndTheirArrows) {
    engine::World& w = *level.world;
    // Adds a teleport to area 1 that leads to area 3. The order of these calls fixes its place in
    // TeleportTriggers, and with it the index its arrow reports.
    auto teleport = [&](const char* name, bool inLevel, bool chapter, float x) -> TeleportTrigger& {
        engine::Object& o = w.create_object(name, &Area(1).transform());
        o.transform().set_local_position({x, 0, -2});
        TriggerBox(o, {1, 2, 1});
        TeleportTrigger& t = o.add_component<TeleportTrigger>();
        t.showInLevelMode = inLevel;
        t.GotoNextChapter = chapter;
        t.NextArea = &Area(3);
        Area(1).TeleportTriggers.push_back(&t);
        return t;
    };
    TeleportTrigger& plain = teleport("Plain", false, false, -2);
    TeleportTrigger& marked = teleport("Marked", true, false, 2);
    EXPECT_FALSE(plain.BoxEnabled());  // off from creation

    std::vector<std::pair<int, std::string>> arrows;
    auto arrow = [&](int i, engine::Transform& t) { arrows.emplace_back(i, t.object().name()); };
    // Only the teleport with showInLevelMode is switched on here. Its arrow keeps list position 1
    // and is not renumbered to 0 because the first one was skipped.
    Area(1).ShowTeleportTrigger(1, arrow, 0);
    EXPECT_FALSE(plain.BoxEnabled());
    EXPECT_TRUE(marked.BoxEnabled());
    EXPECT_EQ(arrows, (std::vector<std::pair<int, std::string>>{{1, "Marked"}}));

    arrows.clear();
    // Switches off what the first call enabled, so the boxes and arrows seen next come from the
    // second call alone.
    Area(1).DisableTeleportTrigger();
    Area(1).ShowTeleportTrigger(5, arrow, 0);
    EXPECT_TRUE(plain.BoxEnabled());
    EXPECT_EQ(arrows, (std::vector<std::pair<int, std::string>>{{0, "Plain"}, {1, "Marked"}}));

    // A story level ignores the target area; survival goes to it; a chapter teleport moves on.
    Put(*hero, At(marked));
    ASSERT_EQ(mode->teleports.size(), 1u);
    EXPECT_EQ(mode->teleports[0], nullptr);
    Away(*hero);
    mode->mode = GameClient::GameMode::Survival;
    // The teleport is spent after firing; it takes this Reset, and the hero having stepped out,
    // for the next Put to count.
    marked.Reset();
    Put(*hero, At(marked));
    ASSERT_EQ(mode->teleports.size(), 2u);
    EXPECT_EQ(mode->teleports[1], &Area(3));
    Away(*hero);
    mode->mode = GameClient::GameMode::Level;
    // NextArea is still set to area 3, yet the chapter flag decides what happens.
    marked.GotoNextChapter = true;
    marked.Reset();
    Put(*hero, At(marked));
    EXPECT_EQ(mode->chapters, 1);
}

TEST_F(Areas, NeighboursReopenAllButTheAreaLeftLastUnlessItIsTheOnlyOne) {
    Area(2).NeighbourAreas = {&Area(1), &Area(3)};
    Area(3).NeighbourAreas = {&Area(2)};
    // The hero came from area 1, so of area 2's neighbours 1 stays shut and 3 opens.
    areas->lastAreaIndex = 1;
    Area(2).OpenNeighbouringArea();
    EXPECT_FALSE(Area(1).Open());
    EXPECT_TRUE(Area(3).Open());
    // Area 3 has area 2 as its only neighbour. Skipping it as the area left last would leave
    // nowhere to go, so it opens all the same.
    areas->lastAreaIndex = 2;
    Area(3).OpenNeighbouringArea();
    EXPECT_TRUE(Area(2).Open());
}

TEST_F(Areas, AStoryTriggerSendsItsNameOrGrantsItsItem) {
    engine::Object& o = level.world->create_object("Story");
    // At z = 8 the trigger lies beyond the areas, which end at z = 3, so the hero touches nothing
    // else there.
    o.transform().set_position({0, 0, 8});
    TriggerBox(o, {1, 2, 1});
    StoryTrigger& story = o.add_component<StoryTrigger>();
    story.TriggerName = "Gate";
    level.Frames(1);
    Put(*hero, At(story));
    auto named = log.Of(EventEnum::Game_Stroy_Triggered);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(named[0].at(0)), "Gate");
    Away(*hero);
    story.Type = StoryTriggerType::DropItem;
    story.DropType = DropType::Coin_100;
    // Lets the same trigger fire a second time, now as an item drop.
    story.Reset();
    Put(*hero, At(story));
    auto items = log.Of(EventEnum::Game_Get_Item);
    ASSERT_EQ(items.size(), 1u);
    // Coin_100 arrives as the amount 100, stored as a 32-bit integer.
    EXPECT_EQ(std::any_cast<std::int32_t>(items[0].at(0)), 100);
}

}  // namespace
}  // namespace Games
