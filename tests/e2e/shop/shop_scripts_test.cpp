// The shop driven through the real executable by UI driver scripts.
#include <gtest/gtest.h>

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
