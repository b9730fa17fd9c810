// Purchases against the desktop host and the loopback backend: prices, the
// packs, online and offline orders, paid results granted once, retries of an
// empty result, and results that lack members.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "foundation/localization/localization.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/config/mod_config.h"
#include "services/pay/iap_product.h"
#include "services/pay/korvi_game_pay_order.h"
#include "services/pay/mod_iap.h"
#include "tests/services/spree/shop_client.h"

namespace {

using GameClient::Client;
using GameClient::IAPProduct;
using GameClient::KorviGamePayOrder;
using GameClient::ModIAP;
using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Localization::LanguageEnum;
using KorviPlugin::Localization::Localization;
using KorviPlugin::Security::PlayerPrefsAES;
using testbackend::Json;

// Product 1: 80 diamonds (item 102), store id "gem.80", 0.99 dollars or 6 yuan.
constexpr const char* kOrder =
    R"({"id": 1, "name": "Gems", "payload": [[102, 80]], "info": {"name": "80 gems", "desc": "d", "img": "i"},
        "usPrice": 0.99, "cnPrice": 6, "googlePlayID": "gem.80", "order": 1})";

// Request counts in these tests start from zero, because the start-up's own requests are cleared
// once they are answered. A test that restarts the client and then counts requests has to go
// through Started() again.
class Purchase : public test::ShopClient {
protected:
    // The order script goes in before the base class starts the client, since the start-up already
    // asks for the product list.
    void SetUp() override {
        backend.set_script(Json{{"orders", Json::array({Json::parse(kOrder)})}});
        ShopClient::SetUp();
        ASSERT_TRUE(Started());
    }
    // The start-up's requests have been answered.
    bool Started() {
        // Both conditions are needed: the start-up also queries paid results, and a query arriving
        // later would use up an answer or raise a count that belongs to the test.
        const bool done = FramesUntil(
            [&] { return !Module().Products.empty() && backend.count("Order.GetPayResult") >= 1; });
        // The count rises with the request, not with the handling of its reply, so a few more
        // frames let the reply be worked off before the requests are cleared.
        Frames(3);
        backend.clear_requests();
        return done;
    }
    // The language outlives the client, so a test that changes it would otherwise alter the prices
    // in the next one.
    void TearDown() override {
        Localization::SetLanguage(LanguageEnum::en);
        ShopClient::TearDown();
    }
    ModIAP& Module() { return *Client::IAP(); }
    // Look the product up again after a restart; a reference kept from before belongs to the
    // destroyed client.
    IAPProduct& Product() { return *Module().Products.at(1); }
    // The host gets its script when the client starts, so another outcome takes a restart,
    // followed by a new wait for the start-up's requests.
    void Pay(const char* outcome) {
        Restart(nlohmann::json{{"pay", {{"outcome", outcome}, {"delay", 2}}}});
        ASSERT_TRUE(Started());
    }
    // Buys product 1 as the diamond pay board does; the callback's array, or null.
    std::optional<JRef<JArray>> Buy(float frameSeconds = 1.0f / 60) {
        // Two levels of absence: an empty optional means the callback never ran, a null array
        // inside it means it ran without a result, as after a cancel.
        std::optional<JRef<JArray>> answer;
        Product().Consumable([&](const JRef<JArray>& results) { answer = results; }, false);
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }, frameSeconds));
        return answer;
    }
};

TEST_F(Purchase, ThePriceTable) {
    struct Case {
        LanguageEnum language;
        const char* override;  // "IAPPrice" entry for the store id, or null
        const char* price;
    };
    // Only zh takes the yuan price; zht gets dollars like en. An entry in the configuration wins
    // in either language and is shown as it stands. The first price is split into two literals
    // because a hex escape would otherwise take the 6 as one more digit.
    const Case cases[] = {
        {LanguageEnum::zh, nullptr,
         "\xEF\xBF\xA5"
         "6"},
        {LanguageEnum::en, nullptr, "$0.99"},
        {LanguageEnum::zht, nullptr, "$0.99"},
        {LanguageEnum::zh, "HK$7.80", "HK$7.80"},
        {LanguageEnum::en, "HK$7.80", "HK$7.80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Localization::SetLanguage(c.language);
        auto prices = JNew<JObject>();
        if (c.override) prices->Add("gem.80", std::string(c.override));
        auto layer = JNew<JObject>();
        layer->Add("IAPPrice", prices);
        // Each case starts from an empty configuration, so a price from an earlier case cannot
        // answer for this one. Without an override the layer still holds an empty "IAPPrice",
        // which must fall through to the order's own price.
        Client::Config()->NativeConfig = JNew<JObject>();
        Client::Config()->UpdateNativeConfig(layer);
        EXPECT_EQ(Product().LocalPrice(), c.price);
    }
}

TEST_F(Purchase, TheHostsStorePricesReachTheConfiguration) {
    GameClient::ModNative& native = *Client::Native();
    native.OnEvent("IAP.Update", R"({"gem.80": "¥7"})");
    // The second update names another store id and must leave the first entry in place, so updates
    // are merged, not swapped in whole.
    native.OnEvent("IAP.Update", R"({"gem.300": "¥30"})");
    EXPECT_EQ(Product().LocalPrice(), "¥7");
    EXPECT_EQ((*(*Client::Config())["IAPPrice"])["gem.300"]->OptString(), "¥30");
}

TEST_F(Purchase, TheRevivePackAndThePacksByDiamonds) {
    struct Case {
        std::int32_t given, stored;
    };
    // 5 and 10 are stored as given, while their neighbours 4 and 11 turn into 6, as does -1. The
    // id is not checked against the table: 10 is stored though no pack has it.
    for (const Case c : {Case{11, 6}, Case{5, 5}, Case{10, 10}, Case{4, 6}, Case{-1, 6}}) {
        Module().SetReviveData(c.given);
        EXPECT_EQ(PlayerPrefsAES::GetInt("reviveID", 0), c.stored) << c.given;
    }
    // The loop ended with 6 stored, so 5 is set again; the pack must follow at once, without
    // another InitData.
    Module().SetReviveData(5);
    ASSERT_NE(Module().reviveIAPData, nullptr);
    EXPECT_EQ(Module().reviveIAPData->Amount, 120);
    // A pack of exactly the wanted amount is passed over: 60 picks the pack of 120, and 10 the
    // pack of 60. 5000 is more than any pack holds and gets the largest, 330.
    EXPECT_EQ(Module().GetIAPDataByDiamond(60)->ID, 5);
    EXPECT_EQ(Module().GetIAPDataByDiamond(10)->ID, 1);
    EXPECT_EQ(Module().GetIAPDataByDiamond(5000)->ID, 6);
    std::vector<std::int32_t> amounts;
    for (const auto* pack : Module().GetAllIAPData()) amounts.push_back(pack->Amount);
    // Largest amount first, the reverse of the table's rows.
    EXPECT_EQ(amounts, (std::vector<std::int32_t>{330, 120, 60}));
    EXPECT_EQ(Module().Item(6)->CostInfo.PayValue, 30);
}

TEST_F(Purchase, AnOnlinePurchaseIsGrantedOnceAcrossARestart) {
    Pay("success");
    // A count of 2 repeats the payload, so one order gives two results and 2 x 80 = 160 diamonds.
    const Json paid = Json::array({{{"payload", {{102, 80}}}, {"count", 2}, {"orderId", "order-1"}}});
    // Set only after Pay() has restarted the client; the start-up's query would otherwise receive
    // the order before the balance is read.
    backend.set_answer("Order.GetPayResult", Json{{"P", paid}});  // reported at every query
    const std::int32_t diamonds = Player().Diamond;
    const auto results = Buy();
    ASSERT_TRUE(results && *results);
    ASSERT_EQ((*results)->Count(), 2);
    const auto created = backend.requests("Order.CreateOrder");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].params()["id"], 1);
    EXPECT_EQ(created[0].params()["count"], 1);
    EXPECT_EQ(created[0].params()["payType"], "test");
    // The grant has to reach the save at once, since the restart below loads the player from that
    // file.
    EXPECT_TRUE(fixture->Saves([&] { EXPECT_TRUE(Module().UpdateResults(*results, false)); }));
    EXPECT_EQ(Player().Diamond, diamonds + 160);
    EXPECT_TRUE(GameClient::TomorrowRefresh::Ins() == nullptr || GameClient::TomorrowRefresh::Ins()->IsNoADS);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("IsNoADS", false));
    EXPECT_TRUE(ModIAP::IsGranted("order-1"));
    // The same result once more grants nothing.
    EXPECT_FALSE(Module().UpdateResults(*results, false));
    EXPECT_EQ(Player().Diamond, diamonds + 160);

    // A restart reads the balance and the granted ids back; the start-up's
    // query reports the order again and grants nothing.
    engine::LogCapture log;
    Restart();
    // Waiting for this message proves that the repeated order was handled; an unchanged balance
    // alone could also mean that the query was still on its way.
    ASSERT_TRUE(FramesUntil([&] { return log.contains("Order order-1 was granted before"); }));
    EXPECT_EQ(Player().Diamond, diamonds + 160);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("IsNoADS", false));
}

TEST_F(Purchase, AHostCancelGrantsNothing) {
    for (const char* outcome : {"cancel", "fail", "refuse"}) {
        SCOPED_TRACE(outcome);
        Pay(outcome);
        // A paid order lies ready in every round, so an unchanged balance cannot come from an
        // empty answer.
        backend.set_answer("Order.GetPayResult", Json{{"P", Json::array({{{"payload", {{102, 80}}}, {"count", 1}}})}});
        // Read anew in each round: the previous round's answer is still set while Pay() restarts
        // the client, so the start-up may have changed the balance.
        const std::int32_t diamonds = Player().Diamond;
        const auto results = Buy();
        ASSERT_TRUE(results);
        EXPECT_FALSE(*results);
        EXPECT_FALSE(Module().UpdateResults(*results, false));
        EXPECT_EQ(Player().Diamond, diamonds);
        // Without a successful host result the backend is not even asked.
        EXPECT_EQ(backend.count("Order.GetPayResult"), 0u);
    }
}

TEST_F(Purchase, AnEmptyResultIsAskedAgainBeforeItFails) {
    Pay("success");
    const Json paid = Json::array({{{"payload", {{102, 80}}}, {"count", 1}, {"orderId", "order-9"}}});
    // The array is a sequence of answers, one for each query: empty, empty, then the paid order at
    // the third.
    backend.set_answer("Order.GetPayResult",
                       Json::array({Json{{"P", Json::array()}}, Json{{"P", Json::array()}}, Json{{"P", paid}}}));
    // Quarter-second frames make game time run far ahead of real time, so waits between retries
    // fit into the ten real seconds of FramesUntil.
    const auto results = Buy(0.25f);
    ASSERT_TRUE(results && *results);
    EXPECT_EQ((*results)->Count(), 1);
    EXPECT_EQ(backend.count("Order.GetPayResult"), 3u);

    // Always empty: three retries, then the empty answer (the board's failure tip).
    backend.set_answer("Order.GetPayResult", Json{{"P", Json::array()}});
    backend.clear_requests();
    const auto none = Buy(0.25f);
    ASSERT_TRUE(none && *none);
    // Running out of retries gives an empty array, not the null of a cancelled purchase.
    EXPECT_EQ((*none)->Count(), 0);
    // The first query and three retries.
    EXPECT_EQ(backend.count("Order.GetPayResult"), 4u);
    EXPECT_FALSE(Module().UpdateResults(*none, false));
}

TEST_F(Purchase, AnOfflineOrderGoesStraightToTheHost) {
    Pay("success");
    std::optional<KorviGamePayOrder::OrderList> orders;
    KorviGamePayOrder::GetOrderList([&](const auto& list) { orders = list; },
                                    std::string("[") + kOrder + R"(, {"id": 2, "name": "no payload"}])");
    // No frame has run since the call: with the list given as text, GetOrderList calls back before
    // it returns.
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 1u);  // the element without its members is skipped
    IAPProduct offline(orders->front());
    std::optional<JRef<JArray>> answer;
    offline.Consumable([&](const JRef<JArray>& results) { answer = results; }, false);
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->ToString(), "[[102,80]]");
    // A few more frames, so that a stray request would show up before the counts are compared with
    // zero.
    Frames(5);
    for (const char* api : {"Order.GetList", "Order.CreateOrder", "Order.GetPayResult"})
        EXPECT_EQ(backend.count(api), 0u) << api;
}

TEST_F(Purchase, OnlyANonConsumableProductRestores) {
    // The outcomes are used in order, one for each restore that reaches the host. The refused
    // consumable must not use one up, or the second restore below would get the cancel.
    Restart(nlohmann::json{{"restore", {{"outcomes", {"success", "cancel"}}, {"delay", 1}}}});
    ASSERT_TRUE(Started());
    auto restore = [&](IAPProduct& product) {
        std::optional<JRef<JArray>> answer;
        product.Restore([&](const JRef<JArray>& goods) { answer = goods; });
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    };
    engine::LogCapture log;
    EXPECT_FALSE(restore(Product()));  // a consumable
    EXPECT_TRUE(log.contains("This Product is not NonConsumable, can not restore!"));
    // Changes the module's own product, so the later Product() calls see the new type.
    Product().Type = GameClient::IAPProductType::NonConsumable;
    const auto goods = restore(Product());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->ToString(), "[[102,80]]");
    EXPECT_FALSE(restore(Product()));  // the host cancels
}

TEST_F(Purchase, PaidResultsWithoutTheirMembersAreSkipped) {
    // The first element has no count, the second no payload, and 7 is no object. Only the last one
    // counts, and of its two entries "junk" is logged and dropped, which leaves 5 diamonds.
    backend.set_answer(
        "Order.GetPayResult",
        Json{{"P",
              Json::array(
                  {{{"payload", {{101, 1}}}}, {{"count", 1}}, 7, {{"payload", {{102, 5}, "junk"}}, {"count", 1}}})}});
    std::optional<JRef<JArray>> answer;
    ModIAP::QueryResults([&](const JRef<JArray>& results) { answer = results; });
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(*answer);
    const std::int32_t diamonds = Player().Diamond;
    engine::LogCapture log;
    // One usable entry is enough for true, even with broken ones beside it.
    EXPECT_TRUE(Module().UpdateResults(*answer, false));
    EXPECT_EQ(Player().Diamond, diamonds + 5);
    EXPECT_TRUE(log.contains("not [item id, amount]"));
    // A service error answers null.
    backend.set_answer("Order.GetPayResult", Json{{"E", "busy"}});
    // Without the reset the wait below would end at once on the earlier answer.
    answer.reset();
    ModIAP::QueryResults([&](const JRef<JArray>& results) { answer = results; });
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
}

}  // namespace
