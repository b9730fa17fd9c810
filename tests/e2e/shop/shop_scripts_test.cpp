// The shop driven through the real executable by UI driver scripts.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

test::ProcessResult RunScript(const test::TempDir& data, const std::filesystem::path& script) {
    return test::run_game("--headless --data-dir " + data.path().string() + " --script " + script.string() +
                          " --seconds 1");
}

test::ProcessResult RunScript(const test::TempDir& data, const char* script) {
    return RunScript(data, test::source_dir() / "tests/e2e/scenes" / script);
}

struct ShopScript {
    const char* name;
    const char* script;
};

class ShopScripts : public ::testing::TestWithParam<ShopScript> {};

TEST_P(ShopScripts, Passes) {
    test::TempDir data;
    const auto r = RunScript(data, GetParam().script);
    EXPECT_EQ(r.status, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopScripts,
                         ::testing::Values(
                             // Buy, upgrade, equip and unlock from the main menu.
                             ShopScript{"FromTheMainMenu", "shop_menu.script"},
                             // The coin and diamond buttons open the pay board on their panels.
                             ShopScript{"PayButtons", "shop_pay.script"},
                             // The level's shop returns to the playing HUD once.
                             ShopScript{"FromALevel", "shop_level.script"},
                             // The level's shop re-equips the hero on the back key.
                             ShopScript{"FromALevelBackKey", "shop_level_equip.script"}),
                         [](const ::testing::TestParamInfo<ShopScript>& info) { return std::string(info.param.name); });

TEST(ShopOffer, ABundleOfferedAtTheShopIsPaidAndGrantedOnceAndKeptAcrossARestart) {
    test::TempDir data;
    const auto first = RunScript(data, "spree_offer.script");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("==>Buy spree success, costtype : RMB"), std::string::npos) << first.output;
    // The bundle's sub-weapon the player did not own is owned before and after a restart alike.
    std::ofstream(data / "restart.script") << "wait 2\nexpect_menu Main\nexpect_balance 5500 0\n"
                                              "expect_skill 4006 10 owned\nexpect_skill 4002 25 equipped\n";
    const auto second = RunScript(data, data / "restart.script");
    EXPECT_EQ(second.status, 0) << second.output;
}

}  // namespace
