// The shop board, its lists and detail boards on the shipped game.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "menus/shop/detail_boards.h"
#include "menus/shop/shop_dialogs.h"
#include "menus/shop/shop_equip_board.h"
#include "menus/showcase/showcase_root.h"
#include "services/ads/tomorrow_refresh.h"
#include "tests/ui/support/game_fixture.h"
#include "ui/base/ui_info.h"
#include "ui/boards/result_boards.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

using GameClient::Client;
using ShopFixture = testing::GameFixture;

// Stands in for a level's mode and counts how often the shop asks it to re-equip the hero, without
// building a real hero.
struct CountingMode : Games::GameLevelMode {
    int updates = 0;
    void UpdateHeroEuqipment() override { ++updates; }
};

// Starts the shipped game and opens its shop for each test. Most tests call the board directly and
// then step frames where it needs them to rebuild a list or finish a delay.
class ShopBoardTest : public ShopFixture {
protected:
    void SetUp() override {
        Start();
        OpenShop();
        board = ShopEquipBoard::instance();
        // A fatal failure here makes gtest skip the test body, so the tests can use board without
        // checking it.
        ASSERT_TRUE(board);
        // The tutorial is not what these tests look at.
        GameClient::PlayerInfo* p = Client::Player();
        // Moves each tutorial counter well past the early steps, so that no guide takes over the
        // clicks.
        p->MainWeaponStep = p->MainWeaponBuyStep = p->SubWeaponStep = p->SubWeaponEquipStep = p->SkillWeaponStep = 9999;
    }
    // The hooks are static and hold lambdas that capture a test's locals by reference. Left set,
    // they would refer to dead variables in the next test. isOnGame is static as well and would
    // make later tests believe a level is running.
    void TearDown() override {
        ShopDialogs::ShowPayMoneyPanel = nullptr;
        ShopDialogs::SetFreeUpWeaponAction = nullptr;
        ShopDialogs::SetAdUnlockHeroAction = nullptr;
        Games::GameManager::isOnGame = false;
    }
    // Switching tabs rebuilds the list and its detail board, and the two frames let that finish
    // before a test reads them.
    void Tab(WeaponType tab) {
        board->SetShopType(tab);
        Step(2);
    }
    GameClient::PlayerInfo& Player() { return *Client::Player(); }
    MainUIController& Stack() { return *MainUIController::Instance(); }
    // A running level, paused as its shop pauses it, whose mode counts the
    // re-equips; a story level unless `story` is false.
    CountingMode& PausedLevel(bool story = true) {
        // The counting reference is taken before the mode is moved into the manager, which then
        // owns it. It stays valid only until EndLevel. The frame between setting the mode and
        // pausing lets the manager start first.
        levelObject = &world->create_object("GameManager");
        auto& manager = levelObject->add_component<Games::GameManager>();
        auto mode = std::make_unique<CountingMode>();
        CountingMode& counting = *mode;
        manager.GameMode = std::move(mode);
        if (story) Client::Game()->Mode = GameClient::GameMode::Level;
        Step();
        manager.PauseGame();
        return counting;
    }
    // The frame after destroy carries out the removal while the test is still running. The
    // counting mode must not be read after this.
    void EndLevel() {
        levelObject->destroy();
        Step();
    }

    ShopEquipBoard* board = nullptr;
    engine::Object* levelObject = nullptr;
};

TEST_F(ShopBoardTest, OpensOnMainWeaponsWithTheFirstItemAndItsPreview) {
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::Shop);
    EXPECT_EQ(board->SelectWeaponType, WeaponType::MainWeapon);
    // One list item for each weapon the service knows, locked ones included, as the test that buys
    // a locked weapon relies on.
    EXPECT_EQ(board->WeaponListItem.size(), Client::Weapon()->GetHeroWeapons().size());
    EXPECT_EQ(board->SelectIndex, 0);
    ASSERT_TRUE(board->WeaponDetail);
    EXPECT_TRUE(board->WeaponDetail->object().active_self());
    EXPECT_FALSE(board->HeroDetail->object().active_self());
    EXPECT_EQ(board->WeaponDetail->Data, board->MainWeapon[0]);
    // The preview: a model in the main-weapon showcase, its camera drawing into the shop's image.
    MainWeaponShow* show = ShowcaseRoot::instance()->mainWeaponShow.get();
    ASSERT_TRUE(show && show->weaponPos && board->weapon);
    // The model hangs under the showcase's position node at the offset of its tab. The shop does
    // not draw it directly but shows the camera's target texture.
    EXPECT_EQ(board->weapon->transform().parent(), show->weaponPos.get());
    EXPECT_EQ(board->weapon->transform().local_position(), MainWeaponShow::TabPosition(WeaponType::MainWeapon));
    ASSERT_TRUE(show->ShowCamera());
    EXPECT_TRUE(show->ShowCamera()->object().active_self());
    EXPECT_TRUE(show->ShowCamera()->target_texture());
}

TEST_F(ShopBoardTest, LeftOnTheFirstItemWrapsAndTheScrollFollows) {
    const int n = board->ItemCount();
    ASSERT_GT(n, 1);
    // Wider items than the view, so that the list scrolls.
    board->itemWidth = 800;
    board->UpdateInfo();
    Step(3);
    board->OnMove(engine::ui::MoveDirection::Left);
    EXPECT_EQ(board->SelectIndex, n - 1);
    // The scroll position is the index divided by the count, not by the count minus one. With five
    // items the last one scrolls to 0.8, not to 1.
    EXPECT_FLOAT_EQ(board->selectWeapon->ScrollRect->normalized_position().x, float(n - 1) / float(n));
    EXPECT_EQ(board->WeaponDetail->Data, board->MainWeapon[n - 1]);
    board->OnMove(engine::ui::MoveDirection::Right);
    EXPECT_EQ(board->SelectIndex, 0);
}

TEST_F(ShopBoardTest, TheListsArrowsScrollItAQuarterAtATime) {
    board->itemWidth = 800;
    board->UpdateInfo();
    Step(3);
    SelectWeapon& list = *board->selectWeapon;
    ASSERT_TRUE(list.LeftArrow && list.RightArrow) << "the template's arrow buttons";
    engine::ui::ScrollRect& scroll = *list.ScrollRect;
    // Starts from a known position, so the presses give 0.25, 0.5 and back to 0.25.
    list.SetHorizontalValue(0);
    list.RightArrow->press();
    EXPECT_FLOAT_EQ(scroll.normalized_position().x, 0.25f);
    list.RightArrow->press();
    EXPECT_FLOAT_EQ(scroll.normalized_position().x, 0.5f);
    list.LeftArrow->press();
    EXPECT_FLOAT_EQ(scroll.normalized_position().x, 0.25f);
    EXPECT_EQ(board->SelectIndex, 0) << "the arrows scroll, they do not select";
}

TEST_F(ShopBoardTest, UpAndDownCycleTheThreeWeaponTabs) {
    // Up from the first tab wraps round to the last one, Implement, and Down from there wraps back
    // to the first.
    board->OnMove(engine::ui::MoveDirection::Up);
    EXPECT_EQ(board->SelectWeaponType, WeaponType::Implement);
    Step(2);
    // Props fill a list of their own, SkillListItem, and use their own detail board.
    // WeaponListItem belongs to the main weapons.
    EXPECT_EQ(board->SkillListItem.size(), board->Magicweapon.size());
    EXPECT_TRUE(board->SkillWeaponDetail->object().active_self());
    board->OnMove(engine::ui::MoveDirection::Down);
    EXPECT_EQ(board->SelectWeaponType, WeaponType::MainWeapon);
}

TEST_F(ShopBoardTest, ClickingTheSelectedItemChangesNothing) {
    ShopListItem* first = board->WeaponListItem[0].get();
    ShopListItem* second = board->WeaponListItem[1].get();
    // Item 0 is already selected, so this click must not move the selection. The click on the
    // second item shows that the handler does work.
    first->OnPointerClick();
    EXPECT_EQ(board->SelectIndex, 0);
    second->OnPointerClick();
    EXPECT_EQ(board->SelectIndex, 1);
    EXPECT_TRUE(second->SelectedNow);
    EXPECT_FALSE(first->SelectedNow);
}

TEST_F(ShopBoardTest, ASecondSelectionOfAWeaponShowsItsCachedPreview) {
    engine::Object* first = board->weapon.get();
    board->OnWeaponClick(1);
    EXPECT_NE(board->weapon.get(), first);
    // The previous preview is switched off and kept. Selecting the weapon again must bring back
    // this same object, so destroying it here would leave the pointer dangling.
    EXPECT_FALSE(first->active_self());
    board->OnWeaponClick(0);
    EXPECT_EQ(board->weapon.get(), first);
    EXPECT_TRUE(first->active_self());
}

TEST_F(ShopBoardTest, AShrunkListClampsTheSelectionAndAnEmptyOneSelectsNothing) {
    const std::size_t n = board->MainWeapon.size();
    // An index past the end is clamped to the last item: with 5 weapons, 8 becomes 4.
    board->OnWeaponClick(static_cast<int>(n) + 3);
    EXPECT_EQ(board->SelectIndex, static_cast<int>(n) - 1);
    // Emptied without rebuilding the board, so the next click meets a list with nothing in it. The
    // index must stop at 0 rather than fall to -1, and the preview must be let go.
    board->MainWeapon.clear();
    board->OnWeaponClick(0);
    EXPECT_EQ(board->SelectIndex, 0);
    EXPECT_FALSE(board->weapon);
}

// --- Back ---

TEST_F(ShopBoardTest, BackInTheMenuIsAPlainPop) {
    // With no level running there is nothing to re-equip or resume, so the menu changes at once
    // and no delayed return is left pending.
    board->Back();
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::Main);
    EXPECT_FALSE(board->BackPending());
}

TEST_F(ShopBoardTest, BackInALevelBlacksOutReequipsAtOnceAndResumesAndPopsHalfASecondLater) {
    CountingMode* counting = &PausedLevel();
    const auto depth = Stack().Stack().size();

    board->Back();
    EXPECT_EQ(counting->updates, 1) << "the hero is re-equipped at once";
    // The screen stays black for a full second while the return happens halfway through it, so the
    // pop and the resume are covered.
    EXPECT_EQ(UIInfo::BlackScreenShowTime, 1.0f);
    board->Back();  // a second press while the return runs
    EXPECT_EQ(counting->updates, 1);
    // Just short of the half second: the level is still paused and the shop is still on the stack.
    // The 0.2 s below carries the clock past it.
    Seconds(0.4f);
    EXPECT_FALSE(Games::GameManager::GameStarted);
    EXPECT_EQ(Stack().Stack().size(), depth);
    Seconds(0.2f);
    EXPECT_TRUE(Games::GameManager::GameStarted);
    // Had the second press been taken as a new return, a second menu would be missing here.
    EXPECT_EQ(Stack().Stack().size(), depth - 1) << "one pop only";
    EndLevel();
}

TEST_F(ShopBoardTest, TheBackKeyInALevelLeavesAsBackDoes) {
    CountingMode* counting = &PausedLevel();
    const auto depth = Stack().Stack().size();
    engine::Input* input = world->find_service<engine::Input>();
    ASSERT_NE(input, nullptr);

    // Press and release go into separate frames, so the key is seen going down once and then
    // coming up.
    input->queue(engine::KeyEvent{engine::Key::Escape, true});
    Step();
    input->queue(engine::KeyEvent{engine::Key::Escape, false});
    Step();
    EXPECT_EQ(counting->updates, 1) << "the hero is re-equipped at once";
    EXPECT_EQ(UIInfo::BlackScreenShowTime, 1.0f);
    // The stack controller must not handle the key by itself: an immediate pop would already show
    // as one menu fewer here, before the delayed return.
    EXPECT_EQ(Stack().Stack().size(), depth) << "no plain pop";
    Seconds(0.6f);
    EXPECT_TRUE(Games::GameManager::GameStarted) << "play resumes";
    EXPECT_EQ(Stack().Stack().size(), depth - 1);
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::Main);
    EndLevel();
}

TEST_F(ShopBoardTest, BackInALevelWhileAPayMenuIsCurrentOnlyPops) {
    CountingMode* counting = &PausedLevel(false);
    // Opens the coin pay menu on top of the shop, so Back now has something else to close. It must
    // return to the shop and leave the level alone.
    board->OnAddCoin();
    ASSERT_EQ(Stack().CurrentMenuType(), MenuType::PayCoin);
    board->Back();
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::Shop);
    EXPECT_EQ(counting->updates, 0);
    // Twice the delay of a real return, so a resume that had been scheduled by mistake would have
    // happened by now.
    Seconds(1);
    EXPECT_FALSE(Games::GameManager::GameStarted) << "the game stays paused";
    EndLevel();
}

TEST_F(ShopBoardTest, BuyingAMagicPropShowsItsUnlockEffectForAWhile) {
    board->SetShopType(WeaponType::Implement);
    Step(2);
    SkillWeaponDetail& detail = *board->SkillWeaponDetail;
    ASSERT_FALSE(detail.info->Unlocked);
    Client::Player()->Diamond = 1000;
    detail.OnBuy();
    ASSERT_TRUE(detail.info->Unlocked);
    ASSERT_TRUE(detail.effect);
    EXPECT_EQ(detail.effect->name(), detail.Data->UnLockEffect);
    // The effect hangs beside the detail board, under the same parent, and not under the board
    // itself.
    EXPECT_EQ(detail.effect->transform().parent(), detail.transform().parent());
    EXPECT_TRUE(detail.effect->active_in_hierarchy());
    Seconds(3.5f);
    // The object must still exist after 3.5 s: the burst is deactivated, not destroyed.
    ASSERT_TRUE(detail.effect);
    EXPECT_FALSE(detail.effect->active_self()) << "the burst hides itself";
}

// --- main weapons ---

TEST_F(ShopBoardTest, UpgradeFrom29To30ThenRefusedWithoutSpending) {
    WeaponDetail& detail = *board->WeaponDetail;
    GameClient::WeaponInfo& info = *detail.info;
    ASSERT_TRUE(info.Unlocked);
    // One below the highest level, so the first upgrade is the last one allowed and the second
    // meets the limit.
    info.Level = 29;
    Player().Coin = 1000000;
    detail.OnUpgrade();
    EXPECT_EQ(info.Level, 30);
    const int coins = Player().Coin;
    // The price comes from the shipped tables, so the test only asks that something was paid. The
    // balance after this is the exact reference for the refused upgrade.
    EXPECT_LT(coins, 1000000);
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_WEAPONDETAIL_ONUPGRADE_1"));
    detail.OnUpgrade();
    EXPECT_EQ(info.Level, 30);
    EXPECT_EQ(Player().Coin, coins);
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_WEAPONDETAIL_ONUPGRADE"));
}

TEST_F(ShopBoardTest, ShortOfCoinsWithAVideoAndNoFreeUpgradeOpensThePayBoardWithANotice) {
    WeaponDetail& detail = *board->WeaponDetail;
    Player().Coin = 0;
    // With no free upgrades left, a lack of coins leads to the pay menu. The next test sets 2 here
    // and gets the video dialog instead.
    GameClient::TomorrowRefresh::Ins()->UpWeaponNums = 0;
    int panels = 0;
    ShopDialogs::ShowPayMoneyPanel = [&panels] { ++panels; };
    // Cleared so that the notice read below can only come from this upgrade.
    UIInfo::TipDialogTxt.clear();
    const int level = detail.info->Level;
    detail.OnUpgrade();
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::Pay);
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_HERODETAIL_ONBUY_1"));
    EXPECT_EQ(detail.info->Level, level);
}

TEST_F(ShopBoardTest, ShortOfCoinsWithAFreeUpgradeOffersTheVideoDialogWhichUpgradesForFree) {
    WeaponDetail& detail = *board->WeaponDetail;
    Player().Coin = 0;
    GameClient::TomorrowRefresh::Ins()->UpWeaponNums = 2;
    std::function<void()> action;
    // Keeps the action the board hands to the dialog. Calling it by hand takes the place of a
    // finished video.
    ShopDialogs::SetFreeUpWeaponAction = [&action](std::function<void()> a) { action = std::move(a); };
    const int level = detail.info->Level;
    detail.OnUpgrade();
    EXPECT_EQ(Stack().CurrentDialogType(), DialogType::FreeUpWeapon);
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(detail.info->Level, level + 1);
    EXPECT_EQ(Player().Coin, 0);
    // The free upgrade costs no coins but uses up one of the allowance, from 2 to 1.
    EXPECT_EQ(GameClient::TomorrowRefresh::Ins()->UpWeaponNums, 1);
}

TEST_F(ShopBoardTest, BuyingALockedWeaponShortOfItsCurrencyIsRefused) {
    board->OnWeaponClick(1);
    WeaponDetail& detail = *board->WeaponDetail;
    ASSERT_FALSE(detail.info->Unlocked);
    Player().Coin = 0;
    Player().Diamond = 0;
    // Starts as true, so the false below proves that the callback ran and reported the refusal.
    bool reported = true;
    auto token = detail.OnBuyCallBack.add([&reported](bool ok) { reported = ok; });
    detail.OnUpgrade();
    EXPECT_FALSE(reported);
    EXPECT_FALSE(detail.info->Unlocked);
    // The callback captures a local by reference, and the detail board outlives the test body, so
    // it is removed before the local goes away.
    detail.OnBuyCallBack.remove(token);
}

// --- sub-weapons ---

class SubWeaponTest : public ShopBoardTest {
protected:
    void SetUp() override {
        ShopBoardTest::SetUp();
        Tab(WeaponType::SecondaryWeapans);
        // The equip test uses rows 0, 1 and 2, so fewer rows would send it past the end.
        ASSERT_GE(board->Subweapon.size(), 3u);
    }
    SubWeaponDetail& Detail() { return *board->SubWeaponDetail; }
};

TEST_F(SubWeaponTest, AVideoGrantAtOneBelowTheMaximumIsAddedInFull) {
    GameClient::SkillData* row = nullptr;
    // Keeps the last row whose ID is not 4008. The assertion below catches a table that has no
    // such row.
    for (GameClient::SkillData* r : board->Subweapon)
        if (r->ID != 4008) row = r;
    ASSERT_TRUE(row);
    // The board selects by position, so the row is turned back into its index in the list.
    board->OnWeaponClick(static_cast<int>(std::find(board->Subweapon.begin(), board->Subweapon.end(), row) -
                                          board->Subweapon.begin()));
    row->MySkillInfo->SetNumber(row->MaxCount - 1);
    GameClient::TomorrowRefresh::Ins()->BuyPropNums = 2;
    Detail().BtnAdsGetProp();
    // The desktop host completes the video some frames later; the board grants on its next frame.
    Seconds(1);
    // The grant is 3 and is not cut at the maximum: with a maximum of 10, 9 becomes 12. A
    // purchase, in the next test, does stop at the maximum.
    EXPECT_EQ(row->MySkillInfo->Number(), row->MaxCount + 2);
    EXPECT_EQ(GameClient::TomorrowRefresh::Ins()->BuyPropNums, 1);
}

TEST_F(SubWeaponTest, BuyingAtOneBelowTheMaximumSucceedsOnceThenIsRefused) {
    GameClient::SkillData& row = *Detail().Data;
    row.MySkillInfo->SetNumber(row.MaxCount - 1);
    Player().Coin = 100000;
    Detail().OnBuy();
    EXPECT_EQ(row.MySkillInfo->Number(), row.MaxCount);
    const int coins = Player().Coin;
    // Already at the maximum, so the purchase is refused before any coins are taken.
    Detail().OnBuy();
    EXPECT_EQ(row.MySkillInfo->Number(), row.MaxCount);
    EXPECT_EQ(Player().Coin, coins);
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_SUBWEAPONDETAIL_ONBUY"));
}

TEST_F(SubWeaponTest, AFourthSubWeaponIsRefusedAndUnequippingOneFreesAPlace) {
    // Three equipped: every row but the one shown, and a stand-in for the rest.
    auto& skills = Player().MainHeroInfo->Skills;
    // Starts from no sub-weapons at all, so that the ones added below are exactly three, whatever
    // the game equipped at the start.
    std::erase_if(skills, [](const auto& s) { return s->Data->Type == GameClient::SkillType::HeroSubWeapon; });
    GameClient::SkillData extra;
    extra.ID = 4999;
    extra.Type = GameClient::SkillType::HeroSubWeapon;
    auto extraInfo = std::make_shared<GameClient::SkillInfo>(extra, 1);
    skills.push_back(extraInfo);
    for (std::size_t i = 1; i < 3; ++i) skills.push_back(board->Subweapon[i]->MySkillInfo);
    board->OnWeaponClick(0);
    GameClient::SkillInfo& shown = *Detail().info;
    // Row 0 is shown but neither marked as equipped nor in the hero's list, so equipping it asks
    // for a fourth place.
    shown.equiped = false;
    for (std::size_t i = 1; i < 3; ++i) board->Subweapon[i]->MySkillInfo->equiped = true;
    Detail().OnEquipe();
    EXPECT_FALSE(shown.Equiped());
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_SUBWEAPONDETAIL_ONEQUIPE_3"));
    std::erase(skills, extraInfo);
    Detail().OnEquipe();
    EXPECT_TRUE(shown.Equiped());
    // Empties the list that was filled by hand, so none of these entries stay with the hero after
    // the test.
    Player().MainHeroInfo->Skills.clear();
}

// --- heroes ---

class HeroTest : public ShopBoardTest {
protected:
    void SetUp() override {
        ShopBoardTest::SetUp();
        Tab(WeaponType::Hero);
    }
    // Selects a hero by ID, since the board itself only takes positions. A missing ID is reported
    // as a non-fatal failure, so the test goes on with the earlier selection still in place.
    int Select(std::int32_t id) {
        for (std::size_t i = 0; i < board->Hero.size(); ++i)
            if (board->Hero[i]->ID == id) {
                board->OnWeaponClick(static_cast<int>(i));
                return static_cast<int>(i);
            }
        ADD_FAILURE() << "no hero " << id;
        return -1;
    }
    HeroDetail& Detail() { return *board->HeroDetail; }
};

TEST_F(HeroTest, EquipInALevelIsRefusedButBuyingIsAllowed) {
    Player().Diamond = 1000;
    Select(8004);  // sold for diamonds
    // Only the flag is set, with no level behind it, because that is enough for the refusal. The
    // fixture's TearDown clears it.
    Games::GameManager::isOnGame = true;
    Detail().OnBuy();
    EXPECT_TRUE(Player().MyHeros.Contains(8004));
    // The price is read from the hero's own row, so a change in the tables does not break the
    // test.
    EXPECT_EQ(Player().Diamond, 1000 - Detail().Data->UnlockValue);
    Detail().OnEquip();
    EXPECT_EQ(LastNotice(), LocalizedUtil::t("UI_HERODETAIL_ONEQUIP"));
    EXPECT_NE(Player().MainHeroInfo->Data->ID, 8004);
}

TEST_F(HeroTest, AnOwnedHeroIsNotSoldAgain) {
    Player().Diamond = 1000;
    Select(8004);
    Detail().OnBuy();
    const int diamonds = Player().Diamond;
    // The hero is already in MyHeros, so this second purchase must cost nothing.
    Detail().OnBuy();
    EXPECT_EQ(Player().Diamond, diamonds);
}

TEST_F(HeroTest, EquippingAnotherHeroBuildsItAtThePlayersLevel) {
    Player().Diamond = 1000;
    // Set before equipping, because the hero is built with the player's level at that moment.
    Player().Level = 7;
    Select(8004);
    Detail().OnBuy();
    Detail().OnEquip();
    ASSERT_EQ(Player().MainHeroInfo->Data->ID, 8004);
    EXPECT_EQ(Player().MainHeroInfo->Level, 7);
}

TEST_F(HeroTest, TheUnlockActionOfOneOpeningRunsOnce) {
    Select(8003);  // survival condition not met
    ASSERT_FALSE(Player().MyHeros.Contains(8003));
    std::function<void()> action;
    ShopDialogs::SetAdUnlockHeroAction = [&action](std::function<void()> a) { action = std::move(a); };
    // Equipping a hero that is not owned offers the unlock dialog and hands it the action that
    // grants the hero.
    Detail().OnEquip();
    EXPECT_EQ(Stack().CurrentDialogType(), DialogType::AdUnlockHero);
    ASSERT_TRUE(action);
    action();
    // Counted after the first run, so a second grant of the same hero would show as one more
    // entry.
    const auto heroes = Player().MyHeros.size();
    action();  // the video flag and a payment in one frame
    EXPECT_TRUE(Player().MyHeros.Contains(8003));
    EXPECT_EQ(Player().MyHeros.size(), heroes);
}


// --- The shop over a survival result ---

class ShopOverSurvivalResultTest : public ShopFixture {
protected:
    void SetUp() override { Start(); }
    MainUIController& Stack() { return *MainUIController::Instance(); }
};

TEST_F(ShopOverSurvivalResultTest, BackFromTheShopShowsTheResultWithoutCountingItAgain) {
    Stack().Show(MenuType::SurviveAccount);
    Step(2);
    SurviveAccountBoard* account = SurviveAccountBoard::Ins();
    ASSERT_TRUE(account && account->Time);
    // True after a full display. While it is true the next appearance counts the result, and
    // returning from the shop has to find it false.
    EXPECT_TRUE(account->IsAccount);
    // What the result display wrote; a second display would write it again.
    account->Time->set_text("shown once");
    Stack().Show(MenuType::Shop);
    Step(3);
    ASSERT_TRUE(ShopEquipBoard::instance());
    // The result board is only hidden under the shop, so the same object and its text come back
    // afterwards.
    EXPECT_FALSE(account->object().active_self());
    ShopEquipBoard::instance()->Back();
    Step(2);
    EXPECT_EQ(Stack().CurrentMenuType(), MenuType::SurviveAccount);
    EXPECT_TRUE(account->object().active_self());
    // The return from the shop was recognised, and the marker text below shows that the result was
    // not written again.
    EXPECT_FALSE(account->IsAccount);
    EXPECT_EQ(account->Time->text(), "shown once");
    // Hidden and shown again without the shop: a full display.
    Stack().MenuBackButton();
    // Leaving the result in the ordinary way sets the flag back, so the next Show writes the time
    // again and replaces the marker.
    Step();
    EXPECT_TRUE(account->IsAccount);
    Stack().Show(MenuType::SurviveAccount);
    Step(2);
    EXPECT_NE(account->Time->text(), "shown once");
}

}  // namespace
}  // namespace UI
