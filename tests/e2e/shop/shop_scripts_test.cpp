// The shop driven through the real executable by UI driver scripts.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

test::ProcessResult RunScript(const test::TempDir& data, const char* script) {
    const auto file = test::source_dir() / "tests/e2e/scenes" / script;
    return test::run_game("--headless --data-dir " + data.path().string() + " --script " + file.string() +
                          " --seconds 1");
}

TEST(ShopScripts, BuyUpgradeEquipAndUnlockFromTheMainMenu) {
    test::TempDir data;
    const auto r = RunScript(data, "shop_menu.script");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ShopScripts, TheCoinAndDiamondButtonsOpenThePayBoardOnTheirPanels) {
    test::TempDir data;
    const auto r = RunScript(data, "shop_pay.script");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ShopScripts, ABundleOfferedAtTheShopIsPaidAndGrantedOnceAndKeptAcrossARestart) {
    test::TempDir data;
    const auto first = RunScript(data, "spree_offer.script");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("==>Buy spree success, costtype : RMB"), std::string::npos) << first.output;
    // The bundle's sub-weapon the player did not own is owned before and after a restart alike.
    std::ofstream(data / "restart.script") << "wait 2\nexpect_menu Main\nexpect_balance 5500 0\n"
                                              "expect_skill 4006 10 owned\nexpect_skill 4002 25 equipped\n";
    const auto second = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                       (data / "restart.script").string() + " --seconds 0.1");
    EXPECT_EQ(second.status, 0) << second.output;
}

TEST(ShopScripts, TheLevelsShopReturnsToThePlayingHudOnce) {
    test::TempDir data;
    const auto r = RunScript(data, "shop_level.script");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ShopScripts, TheLevelsShopReequipsTheHeroOnTheBackKey) {
    test::TempDir data;
    const auto r = RunScript(data, "shop_level_equip.script");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
