// The in-level HUD board and its controls on a loaded client: health text,
// combo pieces, the vignette's pulse and alarm, the interstitial rule, skill
// buttons with counts and videos, the click-through area and the coin board.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/battle_services.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/play_board.h"
#include "battle/skills/character_skill.h"
#include "client/core/client.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "foundation/uicomponents/image_sprite_reassign.h"
#include "level/effects/fade_controller.h"
#include "level/game/level_screens.h"
#include "services/ads/tomorrow_refresh.h"
#include "tests/ui/support/level_ui_fixture.h"
#include "ui/hud/board_answers.h"
#include "ui/hud/controls.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/hud_parts.h"

namespace UI {
namespace {

// Builds HUD parts by hand under one root object, wires them to a GamePlayBoard or tests them
// alone, and checks texts, active flags and counters after direct calls. Rules that need no
// objects, such as the health text, the interstitial rule and the typed coin amount, are tested as
// plain functions without the fixture. Hero puts a main hero into the static Heros table, where
// the skill button looks for it, and TearDown empties that table. Frames are run where a pulse or
// a video's grant takes effect later than the call.
class Hud : public test::LevelUiFixture {
protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        root = &Node("GameBoard");
    }
    void TearDown() override {
        // The table is static and holds pointers to objects of this test's world, so it is emptied
        // before the base fixture tears down.
        Game::Hero::Heros.clear();
        LevelUiFixture::TearDown();
    }

    // The combo pieces: counter with two digits and the bonus labels, the
    // milestone picture, four tier effects.
    void BuildCombo(GamePlayBoard& board) {
        // The three parts start hidden, because showing them is the board's work and what the
        // tests look for. Batter's sprite names are pushed in digit order, so that a digit is also
        // the index of its picture.
        engine::Object& counter = Node("Batter", root, false);
        auto& batter = counter.add_component<Batter>();
        for (int d = 0; d < 10; ++d) batter.Numbers.push_back("Number_" + std::to_string(d));
        batter.firstNumber = &NewImage("First", &counter);
        batter.secondNumber = &NewImage("Second", &counter);
        batter.damageUp = &NewText("DamageUp", &counter);
        batter.damageLabel = &NewText("DamageLabel", &counter);
        board.Batter = &batter;
        engine::Object& milestone = Node("BatterTip", root, false);
        auto& tip = milestone.add_component<BatterTip>();
        tip.image = &NewImage("Picture", &milestone);
        tip.image->object().add_component<KorviPlugin::UI::ImageSpriteReassign>();
        for (int k = 1; k <= 5; ++k) tip.Contents.push_back("Combo_" + std::to_string(k * 10));
        board.BatterTip = &tip;
        engine::Object& tiers = Node("Effects", root, false);
        auto& effects = tiers.add_component<DribbleEffects>();
        for (int k = 0; k < 4; ++k)
            effects.BatterEffect.push_back(
                &Node("Tier" + std::to_string(k), &tiers, false).add_component<Games::FadeController>());
        board.BatterEffect = &effects;
    }

    GamePlayBoard& Board() { return root->get_or_add_component<GamePlayBoard>(); }

    // A main hero whose state machine and skill flag tests set.
    Game::CharacterState& Hero() {
        engine::Object& o = Node("Hero");
        // The skill component is on the object before Init runs; tests reach it afterwards through
        // the state's characterSkill. The state machine is set by hand so that a test can feed it
        // events such as Roll.
        o.add_component<Game::CharacterSkill>();
        auto& state = o.add_component<Game::CharacterState>();
        state.Init();
        state.fsm = std::make_unique<Game::FSM>();
        Game::Hero::Heros[Game::Hero::mainHeroIndex] = &state;
        return state;
    }

    engine::Object* root = nullptr;
};

// 120 * 0.601 is 72.12, shown as 73, so a sliver of health does not read as 0. 0.6f is slightly
// more than 0.6: multiplied in double precision it gives 72.000003, whose ceiling is 73. The
// expected 72 holds because a single-precision product rounds back to exactly 72.
TEST(HudText, HealthIsTheCeilingOfMaxTimesFraction) {
    const struct {
        int max;
        float value;
        const char* want;
    } cases[] = {{120, 0.6f, "72/120"}, {120, 0.601f, "73/120"}, {120, 1.0f, "120/120"}, {120, 0.0f, "0/120"}};
    for (const auto& c : cases) EXPECT_EQ(GamePlayBoard::HpText(c.max, c.value), c.want) << c.value;
}

TEST_F(Hud, TheHealthBarTakesTheTextAndAHurtStopsThePulseUntilTheNextWarning) {
    GamePlayBoard& board = Board();
    engine::Object& bar = Node("HP", root);
    auto& hp = bar.add_component<Game::HUDBar>();
    hp.Text = &NewText("Text", &bar);
    board.HPHUD = &hp;
    engine::Object& blood = Node("LessBlood", root, false);
    board.LessBlood = &blood.add_component<LessBlood>();
    board.SetGlobalHUDValue(120, 0.2f, false);
    EXPECT_EQ(hp.Text->text(), "24/120");
    board.ShowLessBlood();
    EXPECT_TRUE(board.LessBlood->Splashing());
    board.SetGlobalHUDValue(120, 0.6f, false);  // a cure
    EXPECT_EQ(hp.Text->text(), "72/120");
    // No frame has run since the call, so SetGlobalHUDValue itself stopped the pulse.
    EXPECT_FALSE(board.LessBlood->Splashing());
}

TEST_F(Hud, ComboDigitsMilestonesBonusAndTiers) {
    GamePlayBoard& board = Board();
    BuildCombo(board);
    struct Case {
        int count;
        bool first, second;  // digit images shown
        // -1 marks a case whose digits are hidden and whose values are not compared.
        int units, tens;
        const char* milestone;  // sprite of the milestone picture, "" when it does not change
        bool bonus;
        int tiers;  // tier effects shown
    };
    const Case cases[] = {
        {10, true, true, 0, 1, "Combo_10", true, 0},
        {11, true, true, 1, 1, "", true, 1},
        {50, true, true, 0, 5, "Combo_50", false, 0},
        {100, false, false, -1, -1, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The picture and the effects are switched off and the sprite name cleared before each
        // count, so that nothing left from the previous one passes for a result. An empty name
        // afterwards means that Batters chose no milestone.
        board.BatterTip->object().set_active(false);
        board.BatterEffect->object().set_active(false);
        auto* reassign = board.BatterTip->image->get_component<KorviPlugin::UI::ImageSpriteReassign>();
        reassign->spriteName.clear();
        board.Batters(c.count);
        EXPECT_TRUE(board.Batter->object().active_self());
        EXPECT_EQ(board.Batter->firstNumber->object().active_self(), c.first);
        EXPECT_EQ(board.Batter->secondNumber->object().active_self(), c.second);
        if (c.units >= 0) {
            EXPECT_EQ(board.Batter->first, c.units);
            EXPECT_EQ(board.Batter->second, c.tens);
        }
        EXPECT_EQ(reassign->spriteName, c.milestone);
        EXPECT_EQ(board.BatterTip->object().active_self(), *c.milestone != '\0');
        EXPECT_EQ(board.Batter->damageUp->object().active_self(), c.bonus);
        if (c.bonus) {
            EXPECT_EQ(board.Batter->damageUp->text(), c.count < 20 ? "+5%" : "+10%");
        }
        int tiers = 0;
        // Counted through the hierarchy, because a tier may still be switched on itself while its
        // parent, switched off above, keeps it from showing. Each true adds one.
        for (auto& e : board.BatterEffect->BatterEffect) tiers += e->object().active_in_hierarchy();
        EXPECT_EQ(tiers, c.tiers);
    }
}

TEST_F(Hud, TheFirstPulseIsSilentAndLaterReappearancesSound) {
    engine::Object& blood = Node("LessBlood", root, false);
    auto& vignette = blood.add_component<LessBlood>();
    // 0.29 lies under the 0.3 mark, so the pulse starts. The object is still switched off at this
    // point, and the pulse has to bring it up by itself.
    vignette.UpdateInfo(0.29f);
    Frame(8);  // the first Splash after 0.1 s
    EXPECT_TRUE(blood.active_self());
    EXPECT_EQ(vignette.alarms, 0);  // it showed with the starting 2.5 s
    Frame(60 * 3);                  // faded out by 2.5 s; the next tick brings it back with 1 s
    EXPECT_GE(vignette.alarms, 1);
    // Exactly 0.3 in single precision counts as above it: one flash, no pulse.
    vignette.UpdateInfo(0.3f);
    EXPECT_FALSE(vignette.Splashing());
}

// The interstitial shows when the wave count modulo the ad count is 1: with 3 that is waves 1, 4
// and 7. With 1 or -1 the remainder is 0 for each wave, so none shows. 0 cannot be a divisor in
// C++ and has a result of its own: wave 1 alone.
TEST(HudInterstitial, FollowsClearsByWaveCountModuloAdCount) {
    const struct {
        int adCount;
        std::vector<int> shown;  // wave counts 1..8 that show it
    } cases[] = {{3, {1, 4, 7}}, {0, {1}}, {1, {}}, {2, {1, 3, 5, 7}}, {-1, {}}};
    for (const auto& c : cases) {
        std::vector<int> got;
        for (int wave = 1; wave <= 8; ++wave)
            if (GamePlayBoard::InterstitialAfterClear(wave, c.adCount)) got.push_back(wave);
        EXPECT_EQ(got, c.shown) << c.adCount;
    }
}

TEST_F(Hud, ASubWeaponButtonUsesItsCountThenOffersAVideoGrantedTheFrameAfter) {
    Game::CharacterState& hero = Hero();
    GameClient::TomorrowRefresh& refresh = Node("Refresh").add_component<GameClient::TomorrowRefresh>();
    refresh.FreePropNums = 5;
    engine::Object& o = Node("Skill", root);
    auto& button = o.add_component<SkillButton>();
    button.Number = &NewText("Number", &o);
    button.Shadow = &NewImage("Shadow", &o);
    button.Mask = &NewImage("Mask", &o);
    auto record = std::make_shared<GameClient::SkillInfo>(*GameClient::Client::Skill()->Item(4002), 1);
    record->SetNumber(1);
    bool cooling = false;
    int casts = 0, accepted = 0;
    auto slot = std::make_shared<SkillButtonSlot>();
    slot->SkillInfo = record;
    slot->SkillUseIndex = 2;
    // The slot's callbacks capture the test's locals by reference, so changing cooling later
    // changes what the button sees without another InitSkillButton.
    slot->IsCD = [&] { return cooling; };
    slot->CDFraction = [] { return 0.5f; };
    slot->Cast = [&] { ++casts; };
    // The fields and the slot are filled first, since this call already sets the index and the
    // shadow. With one use left the shadow is off.
    button.InitSkillButton(slot);
    auto pressed = button.OnButton.subscribe([&] { ++accepted; });
    EXPECT_EQ(button.SkillIndex, 2);
    EXPECT_FALSE(button.Shadow->object().active_self());

    // Refused presses: while cooling, rolling or busy with a skill.
    cooling = true;
    button.OnButtonClick();
    // One cause is set at a time and cleared before the next press, so each refusal has a single
    // reason.
    cooling = false;
    hero.fsm->processEvent(Game::FSM::Event::Roll);
    button.OnButtonClick();
    hero.fsm->processEvent(Game::FSM::Event::Back_To_Idle);
    hero.characterSkill->UsingSkill = true;
    button.OnButtonClick();
    hero.characterSkill->UsingSkill = false;
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(casts, 0);

    // With nothing in the way, the press spends the last use, 1 to 0, casts once and brings up the
    // shadow.
    button.OnButtonClick();
    EXPECT_EQ(record->Number(), 0);
    EXPECT_EQ(button.Number->text(), "0");
    EXPECT_TRUE(button.Shadow->object().active_self());
    EXPECT_EQ(casts, 1);

    VideoReady(true);
    button.OnButtonClick();  // exhausted: a video is offered
    EXPECT_EQ(casts, 1);
    ASSERT_TRUE(FinishVideo());
    EXPECT_EQ(record->Number(), 0);  // not inside the host's callback
    // The grant lands in a later frame: three uses for the skill, and one less of the free videos
    // counted in FreePropNums, 5 to 4.
    Frame(3);
    EXPECT_EQ(record->Number(), 3);
    EXPECT_EQ(refresh.FreePropNums, 4);
    EXPECT_EQ(UIInfo::TipDialogTxt, LocalizedUtil::t("UI_SKILLWEAPONDETAIL_ONBUY"));
    EXPECT_FALSE(button.Shadow->object().active_self());
}

TEST_F(Hud, TheTouchAreaClicksEveryButtonUnderIt) {
    // Two stacked buttons under the guide's hole, on a full-screen canvas.
    auto& ui = engine::ui::UISystem::of(World());
    // With this size the click at (960, 540) is the middle of the screen, where the three 200 by
    // 200 rectangles lie on top of each other.
    ui.set_screen_size({1920, 1080});
    auto rect = [&](const std::string& name, engine::Object* parent) -> engine::Object& {
        engine::Object& o = World().create_object_with_transform<engine::ui::RectTransform>(
            name, parent ? &parent->transform() : nullptr);
        static_cast<engine::ui::RectTransform&>(o.transform()).set_size_delta({200, 200});
        return o;
    };
    engine::Object& canvas = World().create_object_with_transform<engine::ui::RectTransform>("Canvas");
    canvas.add_component<engine::ui::Canvas>();
    std::vector<std::string> clicks;
    engine::Object& lowerObject = rect("Lower", &canvas);
    lowerObject.add_component<engine::ui::Image>();
    engine::ui::Button& lower = lowerObject.add_component<engine::ui::Button>();
    engine::Object& upperObject = rect("Upper", &canvas);
    upperObject.add_component<engine::ui::Image>();
    engine::ui::Button& upper = upperObject.add_component<engine::ui::Button>();
    engine::Object& hole = rect("TouchArea", &canvas);
    hole.add_component<engine::ui::Image>();
    auto& area = hole.add_component<TouchArea>();
    auto a = lower.on_click.subscribe([&] { clicks.push_back("lower"); });
    auto b = upper.on_click.subscribe([&] { clicks.push_back("upper"); });
    // No frame runs in this test, so the layout is worked out by hand; the rectangles must be in
    // place before the click looks for what lies under it.
    ui.update_layout();
    engine::ui::PointerEventData data;
    data.position = {960, 540};
    area.OnPointerClick(data);
    // Topmost first: Upper was created after Lower and is drawn over it. The hole lies over both,
    // but it carries no Button and adds no click of its own.
    EXPECT_EQ(clicks, (std::vector<std::string>{"upper", "lower"}));
}

TEST_F(Hud, LevelPlayAndCharactersReachTheBoardThroughTheirInterfaces) {
    // Both installs come before the first call through LevelScreens or Services, which reach the
    // board without being given a pointer to it. Below, 12 leaves 2 as the units digit, and half
    // of 301 is 150.5, shown as 151.
    InstallBoardAnswers();
    game_app::InstallBattleServices();
    GamePlayBoard& board = Board();
    BuildCombo(board);
    engine::Object& bar = Node("HP", root);
    auto& hp = bar.add_component<Game::HUDBar>();
    hp.Text = &NewText("Text", &bar);
    board.HPHUD = &hp;
    Games::LevelScreens::Current().ShowBatters(12);
    EXPECT_TRUE(board.Batter->object().active_self());
    EXPECT_EQ(board.Batter->first, 2);
    Games::LevelScreens::Current().HideBatters();
    EXPECT_FALSE(board.Batter->object().active_self());
    Game::Services().SetGlobalHUDValue(301, 0.5f, false);
    EXPECT_EQ(hp.Text->text(), "151/301");
    Games::LevelScreens::Current().ShowGameMenu();
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::Game);
    EXPECT_TRUE(Game::Board().Exists());
}

// The whole text must be a number, so "12x" and an empty text are refused. The sum with the
// balance must fit an int as well: 2147483647 passes on a balance of 0 and is refused on 1, where
// the sum would overflow. The amount is compared for accepted texts alone.
TEST(ChangeCoin, TheTypedAmountIsAWholeNonNegativeNumberThatFits) {
    const struct {
        const char* text;
        int balance;
        bool ok;
        int amount;
    } cases[] = {{"250", 10, true, 250},
                 {"-5", 10, false, 0},
                 {"", 0, false, 0},
                 {"12x", 0, false, 0},
                 {"2147483647", 0, true, 2147483647},
                 {"2147483647", 1, false, 0},
                 {"99999999999", 0, false, 0}};
    for (const auto& c : cases) {
        int amount = 0;
        EXPECT_EQ(ChangeCoinBoard::ParseAmount(c.text, c.balance, amount), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(amount, c.amount);
        }
    }
}

TEST_F(Hud, TheCoinBoardGrantsOnlyWithTheDeveloperKeysSetting) {
    engine::Object& o = Node("ChangeCoinBoard");
    auto& text = NewText("Text", &o);
    auto& coins = o.add_component<ChangeCoinBoard>();
    coins.Text = &text;
    text.set_text("100");
    const int before = Player().Coin;
    // DevKeys is static, so its value is kept and put back at the end for the tests that follow.
    const bool saved = ChangeCoinBoard::DevKeys;
    ChangeCoinBoard::DevKeys = false;
    EXPECT_FALSE(coins.Check());
    EXPECT_EQ(Player().Coin, before);
    ChangeCoinBoard::DevKeys = true;
    EXPECT_TRUE(coins.Check());
    EXPECT_EQ(Player().Coin, before + 100);
    // With the setting on, a negative amount is still refused, so the board cannot be used to take
    // coins away.
    text.set_text("-100");
    EXPECT_FALSE(coins.Check());
    EXPECT_EQ(Player().Coin, before + 100);
    ChangeCoinBoard::DevKeys = saved;
}

}  // namespace
}  // namespace UI
