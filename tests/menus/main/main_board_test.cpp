// The main board on a client of its own: the launch of a survival run or the
// saved story level, the panels' hide tween, the rating entry and dialog, and
// the survival arrows.
#include <gtest/gtest.h>

#include <memory>

#include "app/registry.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_level.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/data/mod_map.h"
#include "client/data/survival_data.h"
#include "client/game/mod_game.h"
#include "client/game/survival_info.h"
#include "client/player/player_info.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "menus/loading/loading_bar.h"
#include "services/boot/zud_update.h"
#include "engine/settings/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/main/main_board.h"
#include "menus/main/main_buttons.h"
#include "menus/main/map_panels.h"
#include "menus/main/menu_scenery.h"
#include "services/ads/mod_ads.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "ui/base/ui_info.h"
#include "ui/stack/main_ui_controller.h"

namespace {

using KorviPlugin::Security::PlayerPrefsAES;
using UI::MainBoard;
using UI::MainButtonType;
using UI::MenuType;

// A scene load that never ends: the launch only has to start it.
struct HeldLoad : GameClient::LevelSceneLoad {
    // Progress stays at 0 and failed() at false, so a caller that polls sees a load neither
    // finished nor broken, and allowing activation changes nothing.
    float progress() const override { return 0; }
    bool failed() const override { return false; }
    void allow_activation() override {}
};

// Holds a client on an extended data document, a menu stack that starts on the main menu, and a
// board with its survival panel. The tests call the board directly and read the results from the
// stack, the player and `loads`, which lists the scenes asked for in order. The raw pointers refer
// to components owned by the client's world.
class Board : public ::testing::Test {
protected:
    void SetUp() override {
        test::ojson doc = test::BaseDocument();
        // Rows are positional and have to be in the document before Load reads it. Stage 9021 is
        // the one expected for maps 1002 and 1003, and map 1003 makes the list three long, so that
        // the arrows have a middle entry.
        doc["SurvivalData"]["Values"].push_back({9021, "s21", "Survival2", "{}", 1, 2, 20, "[]"});
        doc["MapData"]["Values"].push_back({1003, "M3", "", "", "", "", "bgm1", 0});
        client.Load(doc);
        // Each launch asks this loader for its scene. Recording the name and handing back a held
        // load shows that a launch happened without leaving the menu world.
        GameClient::Client::Game()->SceneLoader = [this](std::string_view scene) {
            loads.emplace_back(scene);
            return std::make_shared<HeldLoad>();
        };
        stack = &client.world().create_object("UI").add_component<UI::MainUIController>();
        // An adventure start is refused unless the main menu is the current one, so the stack has
        // to be there before a test calls StartGame.
        stack->Show(MenuType::Main);
        engine::Object& o = client.world().create_object("MainBoard");
        o.replace_transform<engine::ui::RectTransform>();
        board = &o.add_component<MainBoard>();
        engine::Object& s = client.world().create_object("Survival");
        s.transform().set_parent(&o.transform());
        survival = &s.add_component<UI::Survival>();
        // Linked by hand, since the board's SelectLeft and SelectRight move this panel's map
        // index.
        board->Survival = survival;
    }
    // UIInfo is static and outlives the fixture, while SurviveMapdata points into this client's
    // map table. TearDown runs before the members are destroyed, so the rows are forgotten while
    // the client still exists.
    void TearDown() override { UI::UIInfo::ForgetRows(); }

    test::ClientFixture client;
    std::vector<std::string> loads;
    UI::MainUIController* stack = nullptr;
    MainBoard* board = nullptr;
    UI::Survival* survival = nullptr;
};

TEST_F(Board, ASurvivalRunStartsTheFirstStageOfItsMap) {
    struct Case {
        int map;
        int stage;
    };
    const GameClient::ModMap& maps = *GameClient::Client::Map();
    for (const Case c : {Case{1001, 9001}, Case{1002, 9021}, Case{1003, 9021}}) {
        SCOPED_TRACE(c.map);
        GameClient::ModGame& game = *GameClient::Client::Game();
        // The held load never ends, so a loading flag left by the previous pass is cleared by hand
        // before the next launch.
        game.isLoadingScene = false;
        // A value well below full, so that a refill to 1.0 by the survival launch would show.
        client.player().HP = 0.25f;
        // The launch takes its map from UIInfo and its kind from CurrentType, so both are set
        // before StartGame.
        UI::UIInfo::SurviveMapdata = maps[c.map];
        board->CurrentType = MainButtonType::survive;
        board->StartGame();
        // MapInfo is held by its base type; the cast gives null if the launch made a run of
        // another kind.
        auto* run = dynamic_cast<GameClient::SurvivalInfo*>(game.MapInfo.get());
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->Data->ID, c.stage);
        EXPECT_EQ(game.MapData, maps[c.map]);
        EXPECT_EQ(game.Mode, GameClient::GameMode::Survival);
        // Only the story launch gives full health.
        EXPECT_FLOAT_EQ(client.player().HP, 0.25f);
        EXPECT_EQ(stack->CurrentMenuType(), MenuType::Game);
        // The launch moved the stack to the game menu; the next pass has to begin on the main menu
        // again.
        stack->Show(MenuType::Main);
    }
    // One load for each of the three cases: no launch was skipped and none asked twice.
    EXPECT_EQ(loads.size(), 3u);
}

// The same board and tab are started twice, with only the current menu changed between the calls.
// The first start must leave loads, MapInfo, health and menu untouched and set the tip text; the
// second must go through.
TEST_F(Board, AnAdventureStartOutsideTheMainMenuOnlyShowsTheNotice) {
    client.player().HP = 0.5f;
    stack->Show(MenuType::Shop);
    board->CurrentType = MainButtonType::adventure;
    board->StartGame();
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(GameClient::Client::Game()->MapInfo, nullptr);
    EXPECT_FLOAT_EQ(client.player().HP, 0.5f);
    EXPECT_FALSE(UI::UIInfo::TipDialogTxt.empty());
    EXPECT_EQ(stack->CurrentMenuType(), MenuType::Shop);

    // From the main menu the saved level starts at full health.
    stack->Show(MenuType::Main);
    board->StartGame();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], "Level1");
    // The refused start kept 0.5, so the rise to 1.0 comes from this launch.
    EXPECT_FLOAT_EQ(client.player().HP, 1.0f);
    EXPECT_EQ(stack->CurrentMenuType(), MenuType::Game);
}

TEST_F(Board, TheShopAndSettingTabsLaunchNothing) {
    for (MainButtonType tab : {MainButtonType::shop, MainButtonType::setting}) {
        board->CurrentType = tab;
        board->StartGame();
    }
    EXPECT_TRUE(loads.empty());
}

// Both panels begin the same hide. What separates them is the board's CurrentType, changed while
// the tween still runs: the panel whose Type matches it must come back, the other must end
// inactive.
TEST_F(Board, APanelWhoseTabIsChosenAgainWhileItFadesStays) {
    auto panel = [&](const char* name, MainButtonType type) {
        engine::Object& o = client.world().create_object(name);
        o.replace_transform<engine::ui::RectTransform>();
        o.add_component<UI::BoardAnimation>().Type = type;
        return &o;
    };
    engine::Object* kept = panel("Kept", MainButtonType::setting);
    engine::Object* gone = panel("Gone", MainButtonType::adventure);
    // 90 frames are 1.5 seconds. Starting a hide before the show tweens are over would mix the
    // two.
    for (int i = 0; i < 90; ++i) client.world().step(1.0f / 60);  // the show tweens end
    kept->get_component<UI::BoardAnimation>()->EndAnimation();
    gone->get_component<UI::BoardAnimation>()->EndAnimation();
    // A sixth of a second: the fade has begun but has not ended when the tab is chosen again.
    for (int i = 0; i < 10; ++i) client.world().step(1.0f / 60);
    board->CurrentType = MainButtonType::setting;  // reselected while fading
    // Brings the hide to 50 frames, about 0.83 seconds, which is enough for the unselected panel
    // to be switched off.
    for (int i = 0; i < 40; ++i) client.world().step(1.0f / 60);
    EXPECT_FALSE(gone->active_self());
    ASSERT_TRUE(kept->active_self());
    // Staying active is not enough: the hide tween may have changed scale and alpha, so the kept
    // panel must be back at full scale now and at full alpha after 70 more frames.
    EXPECT_FLOAT_EQ(kept->transform().local_scale().x, 1.0f);
    for (int i = 0; i < 70; ++i) client.world().step(1.0f / 60);
    EXPECT_FLOAT_EQ(kept->get_component<engine::ui::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(Board, SurvivalArrowsStopAtTheEndsOfTheMapList) {
    engine::Object& left = client.world().create_object("Left");
    engine::Object& right = client.world().create_object("Right");
    survival->LeftButton = &left.add_component<engine::ui::Button>();
    survival->RightButton = &right.add_component<engine::ui::Button>();
    auto step = [&] { client.world().step(1.0f / 60); };
    // The map row and the arrows' visibility are read only after a frame, both here and after each
    // group of selections.
    step();
    EXPECT_EQ(UI::UIInfo::SurviveMapdata->ID, 1001);
    EXPECT_FALSE(left.active_self());
    EXPECT_TRUE(right.active_self());
    // Starting from index 0 of three maps, the three calls give 1, 2 and 2 again, so the last map
    // 1003 stays chosen and the right arrow goes.
    board->SelectRight();
    board->SelectRight();
    board->SelectRight();  // past the last: stays
    step();
    EXPECT_EQ(survival->CurrentMap, 2);
    EXPECT_EQ(UI::UIInfo::SurviveMapdata->ID, 1003);
    EXPECT_TRUE(left.active_self());
    EXPECT_FALSE(right.active_self());
    // From index 2 back to 1, map 1002, which has a neighbour on both sides, so both arrows show.
    board->SelectLeft();
    step();
    EXPECT_EQ(UI::UIInfo::SurviveMapdata->ID, 1002);
    EXPECT_TRUE(left.active_self());
    EXPECT_TRUE(right.active_self());
}

TEST_F(Board, HidingTheBoardGoesBackToTheAdventureTab) {
    board->CurrentType = MainButtonType::setting;
    // Only the object is deactivated and no board method is called, so the reset has to come from
    // the board's own reaction to being hidden.
    board->object().set_active(false);
    EXPECT_EQ(board->CurrentType, MainButtonType::adventure);
}

// Adds to the board a host that counts the review calls, the menu's rate button and the dialog's
// OK button. The stored "rate" flag decides whether a press on the first goes straight to the
// review or through the dialog.
class Rating : public Board {
protected:
    void SetUp() override {
        Board::SetUp();
        host = std::make_shared<GameClient::DesktopHost>(nlohmann::json::object());
        GameClient::ModNative::UseHost(host);
        engine::Object& o = client.world().create_object("Rate");
        // The button goes on before BtnRate, which answers its presses; the OK object below is
        // built in the same order.
        o.add_component<engine::ui::Button>();
        rate = &o.add_component<UI::BtnRate>();
        engine::Object& ok = client.world().create_object("Ok");
        okButton = &ok.add_component<engine::ui::Button>();
        ok.add_component<UI::BtnRateOk>();
    }
    void TearDown() override {
        // The host is set globally, so it is taken out before the base fixture is torn down and
        // the next test does not inherit it.
        GameClient::ModNative::UseHost(nullptr);
        Board::TearDown();
    }
    std::shared_ptr<GameClient::DesktopHost> host;
    UI::BtnRate* rate = nullptr;
    engine::ui::Button* okButton = nullptr;
};

TEST_F(Rating, AStoredRatingOpensTheReviewWithoutDialogOrReward) {
    // Stored before the press, because the flag is what makes the button skip the dialog.
    PlayerPrefsAES::SetBool("rate", true);
    const int diamonds = client.player().Diamond;
    rate->get_component<engine::ui::Button>()->press();
    EXPECT_EQ(host->CallCount("review"), 1u);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    EXPECT_EQ(client.player().Diamond, diamonds);
}

TEST_F(Rating, TheDialogRewardsTheFirstRatingOnlyAndCloses) {
    const int diamonds = client.player().Diamond;
    const int reward = GameClient::Client::Ads()->WatchVideoReward;
    // With no stored rating the press opens the dialog and must not call the review yet.
    rate->get_component<engine::ui::Button>()->press();
    EXPECT_EQ(host->CallCount("review"), 0u);
    ASSERT_EQ(stack->CurrentDialogType(), UI::DialogType::Rate);
    okButton->press();
    // OK stores the flag along with paying the reward; the second OK below finds it set and pays
    // nothing.
    EXPECT_TRUE(PlayerPrefsAES::GetBool("rate", false));
    EXPECT_EQ(host->CallCount("review"), 1u);
    EXPECT_EQ(client.player().Diamond, diamonds + reward);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    // A second OK (the dialog opened again some other way) opens the review, no reward.
    stack->Show(UI::DialogType::Rate);
    // The review count goes from 1 to 2 while the diamonds stay at one reward above the start.
    okButton->press();
    EXPECT_EQ(host->CallCount("review"), 2u);
    EXPECT_EQ(client.player().Diamond, diamonds + reward);
}

// The survival entry's lock: "clear the first level" opens it once 7001 is
// cleared, although the level to resume at is still 7001 until the next
// checkpoint; the cover with its lock and line goes then.
TEST_F(Board, TheSurvivalLockOpensOnceTheFirstLevelIsCleared) {
    struct Case {
        int current;
        bool passed;
        bool open;
    };
    // Level 7001 opens the entry only with the passed flag. A later current level opens it without
    // the flag, since reaching 7002 or 7003 means 7001 is behind the player.
    const Case cases[] = {{7001, false, false}, {7001, true, true}, {7002, false, true}, {7003, false, true}};
    GameClient::PlayerInfo& player = client.player();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + (c.passed ? " passed" : ""));
        player.CurrentLevel = GameClient::Client::Level()->Item(c.current);
        ASSERT_NE(player.CurrentLevel, nullptr);
        player.CurrentLevelPassed = c.passed;
        engine::Object& start = client.world().create_object("Start");
        auto& button = start.add_component<engine::ui::Button>();
        // Button and cover both start in the locked state, so in the open cases the component
        // itself must have changed them.
        button.set_interactable(false);
        engine::Object& cover = client.world().create_object("Shadow", &start.transform());
        auto& shadow = cover.add_component<engine::ui::Image>();
        // Type, Shadow and Level are filled in before the component is added, because it applies
        // the lock on being added: the checks follow without a frame between.
        auto made = std::make_unique<UI::SurviveBoardShowShadow>();
        made->type = UI::HideShadowType::PassLevel;
        made->Shadow = &shadow;
        made->Level = 7001;
        start.add_component(std::move(made));
        EXPECT_EQ(button.interactable(), c.open);
        EXPECT_EQ(cover.active_self(), !c.open);
        // The entry is removed and a frame run, so that the next pass builds its own "Start"
        // without the old one beside it.
        start.destroy();
        client.world().step(1.0f / 60);
    }
}

TEST_F(Board, TheVideoEntryGrantsOnlyAfterAFinishedVideo) {
    auto host = std::make_shared<GameClient::DesktopHost>(
        nlohmann::json{{"video", {{"outcomes", {"cancel", "complete"}}, {"delay", 0}}}});
    GameClient::ModNative::UseHost(host);
    // Initialised after UseHost, so that the video calls go to this host.
    GameClient::Client::Native()->InitInfo({});
    const int diamonds = client.player().Diamond;
    const int reward = GameClient::Client::Ads()->WatchVideoReward;
    board->WatchVideo();
    for (int i = 0; i < 5; ++i) client.world().step(1.0f / 60);
    EXPECT_EQ(client.player().Diamond, diamonds);  // cancelled
    board->WatchVideo();
    for (int i = 0; i < 5; ++i) client.world().step(1.0f / 60);
    EXPECT_EQ(client.player().Diamond, diamonds + reward);
    // Clears the global host, which would otherwise stay in use after this test.
    GameClient::ModNative::UseHost(nullptr);
}

}  // namespace

namespace {

TEST(MenuScenery, OneLeafEffectButABirdAndSmokeEffectPerCall) {
    game_app::register_game_types();
    // The world is opened on the source tree's assets, where the MainMenuEff template for the
    // effects is looked up.
    engine::World world(engine::WorldOptions{test::source_dir() / "assets"});
    engine::Object& o = world.create_object("Effects");
    o.replace_transform<engine::ui::RectTransform>();
    auto& root = o.add_component<UI::MenuEffectRoot>();
    root.ShowLeaf();
    engine::Object* leaf = root.leafObject();
    ASSERT_NE(leaf, nullptr) << "no MainMenuEff template";
    // Hiding only deactivates the leaf object; the next ShowLeaf must wake the same one and add no
    // second child.
    root.HideLeaf();
    EXPECT_FALSE(leaf->active_self());
    root.ShowLeaf();
    EXPECT_EQ(root.leafObject(), leaf);
    EXPECT_TRUE(leaf->active_self());
    EXPECT_EQ(o.transform().child_count(), 1u);
    root.ShowBirdAndSmoke();
    root.ShowBirdAndSmoke();
    // The one leaf plus one new object for each of the two calls.
    EXPECT_EQ(o.transform().child_count(), 3u);
}

// The showcase hero is the factory's display model of the main hero, made once
// the client is ready, holding the hero's main weapon, and replaced when
// another hero or another main weapon is equipped.
TEST(MenuScenery, TheStandShowsTheMainHerosDisplayModel) {
    game_app::register_game_types();
    test::ClientFixture client;
    client.Load();
    // The shipped hero templates with their animator and sound resources.
    engine::World& w = client.world();
    engine::install_animation(w);
    engine::install_audio(w, engine::AudioDevice::Mode::Silent);
    auto& stand = w.create_object("SelectHero").add_component<UI::MenuHero>();
    // The hero and weapon rows are edited in place. The stand notices a changed Prefab on the next
    // frame, and that is how this test equips something else.
    GameClient::HeroData* main = client.player().MainHeroInfo->Data;
    ASSERT_NE(main, nullptr);
    main->Prefab = "Vanguard";
    auto& weapons = client.player().MainHeroInfo->Weapons;
    ASSERT_FALSE(weapons.empty());
    GameClient::WeaponData* weapon = weapons[0]->Data;
    weapon->Prefab = "Thomson";
    w.step(1.0f / 60);
    EXPECT_EQ(stand.Model(), nullptr);  // the client has not started up yet
    // A static flag set by hand in place of a full start-up; it is put back to false at the end
    // because it outlives the client.
    GameClient::Client::Inited = true;
    w.step(1.0f / 60);
    engine::Object* model = stand.Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "Vanguard");
    EXPECT_EQ(model->transform().parent(), &stand.transform());
    EXPECT_FALSE(model->get_component<Game::CharacterAttack>()->enabled());  // a model only
    // In its hand the main hero's weapon, as it goes into a level.
    auto held = [&] {
        // Asks the stand for its model on every call, since a change of equipment may replace it
        // and leave an earlier pointer stale. A missing component, no current weapon or an
        // inactive one all read as "nothing".
        auto* arms = stand.Model()->get_component<Game::CharacterWeapon>();
        const Game::Weapon* current = arms ? arms->CurrentWeapon.get() : nullptr;
        return current && current->object().active_in_hierarchy() ? current->object().name() : std::string("nothing");
    };
    EXPECT_EQ(held(), "Thomson");
    w.step(1.0f / 60);
    EXPECT_EQ(stand.Model(), model);  // made once

    // Another main weapon equipped in the shop: the stand's hero holds it.
    weapon->Prefab = "AK47";
    w.step(1.0f / 60);
    ASSERT_NE(stand.Model(), nullptr);
    EXPECT_EQ(held(), "AK47");
    // Whatever is done to change the weapon, no earlier model may remain under the stand.
    EXPECT_EQ(stand.transform().child_count(), 1u);

    main->Prefab = "Ranger";  // another main hero
    w.step(1.0f / 60);
    ASSERT_NE(stand.Model(), nullptr);
    EXPECT_EQ(stand.Model()->name(), "Ranger");
    EXPECT_EQ(stand.transform().child_count(), 1u);

    engine::LogCapture log;
    main->Prefab = "Nobody";  // no template: the stand stays empty, logged once
    // Five frames with the same unknown name must give one message, so a failed lookup is not
    // reported again each frame.
    for (int i = 0; i < 5; ++i) w.step(1.0f / 60);
    EXPECT_EQ(stand.Model(), nullptr);
    EXPECT_EQ(log.count("Hero/Nobody Can Not Found !"), 1u);
    GameClient::Client::Inited = false;
}

// The showcase drag: a press on the hero and a move of the pointer turn it by
// half a degree a pixel (smoothed), the short way round; a release or a press
// beside the hero turns nothing.
class Drag : public ::testing::Test {
protected:
    void SetUp() override {
        input = &engine::attach_input(world);
        engine::Physics::of(world);
        engine::Object& hero = world.create_object("SelectHero");
        // Set together with the collider: a press counts as on the hero when the ray hits a
        // collider on this layer.
        hero.set_layer(UI::ShowRotate::kSelectHeroLayer);
        hero.add_component<engine::CapsuleCollider>();
        rotate = &world.create_object("Showcase").add_component<UI::ShowRotate>();
        // The hero has to exist before this frame, as ShowRotate takes its transform when it
        // starts.
        Step(1);  // started: the hero's transform taken
        // A fixed ray decides whether the hero is hit, whatever the pointer position; the
        // pointer's x then only measures the drag.
        rotate->ray = engine::Ray({0, 0, -5}, {0, 0, 1});  // through the hero
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
    }
    void Mouse(float x) {
        // Input is queued and takes effect in a frame, so each helper steps once. The y stays at
        // 300, which leaves only sideways movement.
        input->queue(engine::MouseMoveEvent{{x, 300}});
        Step(1);
    }
    void Button(bool pressed, float x) {
        input->queue(engine::MouseButtonEvent{engine::MouseButton::Left, pressed, {x, 300}});
        Step(1);
    }
    // The angle is read as 0 to 360 degrees, so a small turn below zero appears as a value near
    // 360.
    float Yaw() const { return world.find("SelectHero")->transform().local_euler_angles().y; }

    engine::World world;
    engine::Input* input = nullptr;
    UI::ShowRotate* rotate = nullptr;
};

TEST_F(Drag, APressOnTheHeroTurnsItHalfADegreeAPixel) {
    Mouse(500);
    Button(true, 500);
    EXPECT_TRUE(rotate->ClickSelectHero);
    EXPECT_TRUE(rotate->IsPress);
    Mouse(460);  // 40 px to the left: +20 degrees
    // One second for the smoothed turn to settle at (500 - 460) * 0.5 = 20 degrees.
    Step(60);
    EXPECT_NEAR(Yaw(), 20, 0.1f);
    engine::LogCapture log;
    Button(false, 460);
    EXPECT_FALSE(rotate->IsPress);
    EXPECT_TRUE(log.contains("=====>>True"));
    // Were the drag still held, these 160 pixels would add another 80 degrees.
    Mouse(300);  // released: no turn
    Step(30);
    EXPECT_NEAR(Yaw(), 20, 0.1f);
}

TEST_F(Drag, TheTurnTakesTheShortWayRound) {
    world.find("SelectHero")->transform().set_local_euler_angles({0, 350, 0});
    Mouse(500);
    Button(true, 500);
    Mouse(460);  // 350 + 20 = 10 degrees, through 0 and not back through 180
    // Both start beyond the possible angles, so the first yaw read replaces them.
    float lowest = 360, highest = -360;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        // Angles above 180 are moved down a turn, 350 becoming -10, so the path through 0 reads as
        // one unbroken range.
        const float yaw = Yaw() > 180 ? Yaw() - 360 : Yaw();
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_NEAR(Yaw(), 10, 0.1f);
    // Within -10..10 all along: no turn the long way, no whole turn past 0.
    EXPECT_GE(lowest, -10.5f);
    // Half a degree of leeway is left for the smoothing; a turn the long way would pass far
    // outside it.
    EXPECT_LE(highest, 10.5f);
}

TEST_F(Drag, APressBesideTheHeroTurnsNothing) {
    rotate->ray = engine::Ray({3, 0, -5}, {0, 0, 1});  // misses the capsule
    Mouse(500);
    Button(true, 500);
    EXPECT_FALSE(rotate->ClickSelectHero);
    EXPECT_FALSE(rotate->IsPress);
    // 100 pixels would be 50 degrees if the press had been taken.
    Mouse(400);
    Step(30);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

// The logo tip shows its two images and takes over the preloader's finish.
TEST(MenuScenery, TheLogoTipTakesThePreloadersFinish) {
    engine::World world;
    engine::Object& boot = world.create_object("Update");
    boot.add_component<UIPreLoadManager>();
    boot.add_component<Update::ZudUpdate>().Init();
    UIPreLoadManager* preload = Update::ZudUpdate::PreloadManager();
    ASSERT_NE(preload, nullptr);
    // No finish handler is set yet, so the one found later must come from the tip.
    ASSERT_FALSE(preload->onFinish);
    engine::Object& tip = world.create_object("Logo");
    auto& logo = world.create_object("Image", &tip.transform()).add_component<engine::ui::Image>();
    auto& white = world.create_object("White", &tip.transform()).add_component<engine::ui::Image>();
    // Switched off first, so that finding both images enabled shows the tip's work.
    logo.set_enabled(false);
    white.set_enabled(false);
    // The images are assigned before the component is added, because it enables them at once; the
    // finish handler is checked only after the tip has started in a frame.
    auto made = std::make_unique<UI::LogoTip>();
    made->logo = &logo;
    made->whiteBg = &white;
    tip.add_component(std::move(made));
    EXPECT_TRUE(logo.enabled());
    EXPECT_TRUE(white.enabled());
    world.step(1.0f / 60);  // started
    ASSERT_TRUE(preload->onFinish);
    engine::LogCapture log;
    preload->onFinish();
    // The preloader keeps its handler after the tip is gone, so the handler must cope with being
    // called without it.
    tip.destroy();
    world.step(1.0f / 60);
    preload->onFinish();  // a finish after the tip went does nothing
    EXPECT_FALSE(log.contains("OnFinish = null"));
}

}  // namespace
