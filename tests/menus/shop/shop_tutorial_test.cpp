// The shop tutorial on the shipped game: a new player's first visit and the
// steps kept across a restart.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/data/skill_info.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "menus/shop/detail_boards.h"
#include "menus/shop/shop_board_use_guide.h"
#include "menus/shop/shop_equip_board.h"
#include "tests/ui/support/game_fixture.h"

namespace UI {
namespace {

using GameClient::Client;
using ShopFixture = testing::GameFixture;

// Plays through the shop on a running game and checks which hint objects are active and which step
// number the player holds. A test opens the shop, acts on its board by changing tab, upgrading or
// buying, lets time pass, and then reads the guide's hints, the player and sometimes the save.
// Start comes before OpenShop, and the guide and board singletons are dereferenced after the shop
// has opened. In these tests the main weapon step goes 0, 1003, 1004 and the skill weapon step 0,
// 3003, 3004.
class ShopTutorialTest : public ShopFixture {
protected:
    // An empty handle counts as not showing, so a negative check also passes when the hint object
    // does not exist.
    static bool Showing(const engine::Handle<engine::Object>& hint) { return hint && hint->active_self(); }
    ShopBoardUseGuide& Guide() { return *ShopBoardUseGuide::Ins(); }
    engine::Object* Slide() { return Guide().SelectWeaponUseGuide->selectWeapon.get(); }
    // A new player's shop on the sub-weapon tab; its slide hint.
    engine::Object* FirstLookAtTheSubWeapons() {
        Start();
        OpenShop();
        ShopEquipBoard::instance()->SetShopType(WeaponType::SecondaryWeapans);
        Step(2);
        return Guide().SelectSubweaponUseGuide->selectWeapon.get();
    }
};

TEST_F(ShopTutorialTest, ANewPlayerSeesTheTabUpgradeAndSlideHintsAndTheStepIsSaved) {
    Start();
    ASSERT_EQ(Client::Player()->MainWeaponStep, 0);
    OpenShop();
    ASSERT_TRUE(ShopBoardUseGuide::Ins());
    EXPECT_TRUE(Showing(Guide().MainWeapon->SelectWeaponType));
    EXPECT_TRUE(Showing(Guide().MainWeapon->Upgrade)) << "the first weapon is owned";
    EXPECT_FALSE(Showing(Guide().MainWeapon->Buy));
    ASSERT_TRUE(Slide());
    EXPECT_TRUE(Slide()->active_self());
    // Opening the shop is enough to move the step from 0 to 1003 and write it; no time passes and
    // no quit happens before this read.
    EXPECT_EQ(ReadSave()["Player"]["MainWeaponStep"], 1003) << "saved at once";

    // The two waits bracket the 2.5 s limit: 2.3 s is still inside it, and 2.3 + 1.0 = 3.3 s is
    // past it.
    Seconds(2.3f);
    EXPECT_TRUE(Slide()->active_self());
    Seconds(1.0f);  // past 2.5 s: faded out
    EXPECT_FALSE(Slide()->active_self());
    EXPECT_TRUE(Showing(Guide().MainWeapon->Upgrade));
}

TEST_F(ShopTutorialTest, AnUpgradeWhileTheHintShowsMovesOnAndPointsAtTheSubWeapons) {
    Start();
    OpenShop();
    ShopEquipBoard& board = *ShopEquipBoard::instance();
    Client::Player()->Coin = 100000;
    ASSERT_TRUE(board.WeaponDetail->info->Equiped());
    board.WeaponDetail->OnUpgrade();
    EXPECT_EQ(Client::Player()->MainWeaponStep, 1004);
    EXPECT_EQ(ReadSave()["Player"]["MainWeaponStep"], 1004);
    EXPECT_TRUE(Showing(Guide().Subweapon->SelectWeaponType));
    // Pressing upgrade again with no hint showing changes no step.
    Seconds(1);
    board.WeaponDetail->OnUpgrade();
    EXPECT_EQ(Client::Player()->MainWeaponStep, 1004);
}

TEST_F(ShopTutorialTest, TheStepsResumeAfterARestart) {
    Start();
    OpenShop();
    EXPECT_EQ(Client::Player()->MainWeaponStep, 1003);
    Quit();
    Start();
    // Read before the shop opens again, because opening it would itself set 1003 for a new player
    // and hide a step that was not loaded.
    EXPECT_EQ(Client::Player()->MainWeaponStep, 1003) << "read back from the save";
    OpenShop();
    // Reopened at 1003: the upgrade hint again, no first-visit hints.
    EXPECT_TRUE(Showing(Guide().MainWeapon->Upgrade));
    EXPECT_FALSE(Showing(Guide().MainWeapon->SelectWeaponType));
    EXPECT_FALSE(Slide()->active_self());
}

TEST_F(ShopTutorialTest, ChangingTabClearsTheHintsAtOnce) {
    Start();
    OpenShop();
    ShopEquipBoard& board = *ShopEquipBoard::instance();
    board.SetShopType(WeaponType::Hero);
    // The upgrade hint outlasts a 3.3 s wait in the first test, so its absence after two steps
    // here comes from the tab change and not from a timeout.
    Step(2);
    EXPECT_FALSE(Showing(Guide().MainWeapon->Upgrade));
    EXPECT_FALSE(Showing(Guide().MainWeapon->SelectWeaponType));
}

TEST_F(ShopTutorialTest, TheSkillWeaponStepsFollowSelectionPurchaseAndEquip) {
    Start();
    OpenShop();
    ShopEquipBoard& board = *ShopEquipBoard::instance();
    board.SetShopType(WeaponType::Implement);
    Step(2);
    SkillWeaponDetail& detail = *board.SkillWeaponDetail;
    ASSERT_FALSE(detail.info->Unlocked) << "the first magic prop is for sale";
    ASSERT_EQ(Client::Player()->SkillWeaponStep, 0);
    EXPECT_TRUE(Guide().skillWeapon->SelectWeaponType->object().active_self());
    EXPECT_TRUE(Showing(Guide().skillWeapon->buyObj));
    EXPECT_FALSE(Showing(Guide().skillWeapon->equipObj));

    Client::Player()->Diamond = 1000;
    // The same handler is pressed three times and acts on the state of the prop: for sale it buys,
    // owned it equips, equipped it unequips. The saved step follows as 3003, then 3004, and the
    // third press leaves it there.
    detail.OnBuy();
    ASSERT_TRUE(detail.info->Unlocked);
    EXPECT_FALSE(Showing(Guide().skillWeapon->buyObj));
    EXPECT_TRUE(Showing(Guide().skillWeapon->equipObj)) << "now equip it";
    EXPECT_EQ(ReadSave()["Player"]["SkillWeaponStep"], 3003);

    detail.OnBuy();  // owned: the button equips
    EXPECT_TRUE(detail.info->Equiped());
    EXPECT_FALSE(Showing(Guide().skillWeapon->equipObj));
    EXPECT_EQ(ReadSave()["Player"]["SkillWeaponStep"], 3004);
    detail.OnBuy();  // unequipping afterwards leaves the finished step alone
    EXPECT_EQ(Client::Player()->SkillWeaponStep, 3004);
}

TEST_F(ShopTutorialTest, AFirstLookAtTheSubWeaponsPointsAtTheirListForAWhile) {
    engine::Object* slide = FirstLookAtTheSubWeapons();
    ASSERT_TRUE(slide);
    EXPECT_FALSE(slide->active_self()) << "first the tab and buy hints";
    Seconds(3.2f);  // the template's WaitTime is 3 s
    EXPECT_TRUE(slide->active_self());
    Seconds(4.0f);
    EXPECT_FALSE(slide->active_self());
}

TEST_F(ShopTutorialTest, TheSubWeaponSlideHintStaysOffOnceTheTabChanged) {
    engine::Object* slide = FirstLookAtTheSubWeapons();
    ASSERT_TRUE(slide);
    ShopEquipBoard::instance()->SetShopType(WeaponType::Hero);
    // Longer than the 3 s wait, so a delayed hint still pending from the sub-weapon tab would have
    // appeared by now.
    Seconds(3.5f);
    EXPECT_FALSE(slide->active_self());
}

}  // namespace
}  // namespace UI
