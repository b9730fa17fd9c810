// The shop tutorial on the shipped game: a new player's first visit and the
// steps kept across a restart.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "menus/shop/shop_board_use_guide.h"
#include "menus/shop/shop_equip_board.h"
#include "tests/menus/shop/shop_fixture.h"

namespace UI {
namespace {

using GameClient::Client;
using testing::ShopFixture;

class ShopTutorialTest : public ShopFixture {
protected:
    static bool Showing(const engine::Handle<engine::Object>& hint) { return hint && hint->active_self(); }
    ShopBoardUseGuide& Guide() { return *ShopBoardUseGuide::Ins(); }
    engine::Object* Slide() { return Guide().SelectWeaponUseGuide->selectWeapon.get(); }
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
    EXPECT_EQ(ReadSave()["Player"]["MainWeaponStep"], 1003) << "saved at once";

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
    Step(2);
    EXPECT_FALSE(Showing(Guide().MainWeapon->Upgrade));
    EXPECT_FALSE(Showing(Guide().MainWeapon->SelectWeaponType));
}

}  // namespace
}  // namespace UI
