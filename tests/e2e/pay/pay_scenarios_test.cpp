// The pay menu on the real game, driven by UI scripts, against the desktop
// host (scripted by desktop_host.json in the data folder) and the loopback
// backend: a coin pack for exactly its diamonds, diamonds bought through the
// host's payment and granted once across a restart, a cancelled payment, and
// redeem codes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using testbackend::Json;

// Product 1: 80 diamonds (item 101), 0.99 dollars.
const Json kOrder = Json::parse(R"({"id": 1, "name": "Gems", "payload": [[101, 80]],
    "info": {"name": "80 Diamonds", "desc": "d", "img": "Icon_IAP_1"}, "usPrice": 0.99, "cnPrice": 6,
    "googlePlayID": "gem.80", "order": 1})");

class PayScenarios : public ::testing::Test {
protected:
    void Host(const Json& script) { std::ofstream(data / "desktop_host.json") << script.dump(); }
    std::filesystem::path Script(const std::string& name, const std::string& text = "") {
        if (text.empty()) return test::source_dir() / "tests/e2e/scenes" / name;
        std::ofstream(data / name) << text;
        return data / name;
    }
    // The game in real time (the backend answers on its own threads).
    test::ProcessResult Run(const std::filesystem::path& script, const std::string& extra = "--seconds 0.1") {
        return test::run_process("GAME_BACKEND_URL=" + backend.base_url() +
                                 " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                 (test::build_dir() / "bin" / "game").string() + " --data-dir '" +
                                 data.path().string() + "' --script '" + script.string() + "' " + extra);
    }

    test::TempDir data;
    testbackend::TestBackend backend{Json::object()};
};

TEST_F(PayScenarios, ACoinPackForExactlyItsDiamondsIsBoughtOnce) {
    backend.set_script(Json{{"payResults", Json::array({{{"payload", {{101, 20}}}, {"count", 1}, {"orderId", "gift"}}})}});
    const auto shot = data / "pay.png";
    const auto r = Run(Script("pay_coin_pack.script"), "--seconds 0.5 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[UI] script passed"), std::string::npos) << r.output;
    // The pay board stays up for the picture: the orange top bar across the top.
    const auto img = engine::read_image(shot);
    ASSERT_TRUE(img);
    const std::uint8_t* bar = img->at(img->width / 2, 10);
    EXPECT_GT(bar[0], bar[2] + 40);
}

TEST_F(PayScenarios, DiamondsBoughtThroughTheHostAreGrantedOnceAcrossARestart) {
    // The start-up's query finds nothing paid; after the payment the service reports the order at every query.
    const Json paid = Json::array({{{"payload", {{101, 80}}}, {"count", 1}, {"orderId", "order-1"}}});
    backend.set_script(Json{{"orders", Json::array({kOrder})},
                            {"apis", {{"Order.GetPayResult", Json::array({Json{{"P", Json::array()}}, Json{{"P", paid}}})}}}});
    Host(Json{{"config", {{"SupportIAP", true}}}, {"pay", {{"outcome", "success"}, {"delay", 10}}}});
    const auto first = Run(Script("pay_diamonds.script"));
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(backend.count("Order.CreateOrder"), 1u);
    // A restart is told the same paid order and grants nothing more.
    const auto second = Run(Script("restart.script", "wait 2\nexpect_menu Main\nwait_balance 500 80 20\nwait_real 4\n"));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("[IAP] Order order-1 was granted before: skipped"), std::string::npos)
        << second.output;
}

TEST_F(PayScenarios, ACancelledPaymentGrantsNothing) {
    const Json paid = Json::array({{{"payload", {{101, 80}}}, {"count", 1}, {"orderId", "order-2"}}});
    backend.set_script(Json{{"orders", Json::array({kOrder})},
                            {"apis", {{"Order.GetPayResult", Json::array({Json{{"P", Json::array()}}, Json{{"P", paid}}})}}}});
    Host(Json{{"config", {{"SupportIAP", true}}}, {"pay", {{"outcome", "success"}, {"delay", 10}}}});
    const auto r = Run(Script("pay_cancelled.script"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(backend.count("Order.GetPayResult"), 1u);  // only the start-up's
}

TEST_F(PayScenarios, RedeemCodes) {
    backend.set_script(Json{{"redeemCodes", {{"GIFT-80", {{101, 80}}}}}});
    Host(Json{{"config", {{"SupportCDKey", true}}}});
    const auto r = Run(Script("redeem.script"));
    ASSERT_EQ(r.status, 0) << r.output;
    const auto requests = backend.requests("Client.UseRedeemCode");
    ASSERT_EQ(requests.size(), 2u) << r.output;
    EXPECT_EQ(requests[0].params()["code"], "NOPE");
    EXPECT_EQ(requests[1].params()["code"], "GIFT-80");
}

}  // namespace
