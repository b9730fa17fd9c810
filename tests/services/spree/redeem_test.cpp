// Redeem codes against the loopback backend: the items reach the completion
// and the shared list, an "E" error is handed over, a malformed result grants
// nothing; the waiting dialog always closes and the code is never logged.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "foundation/localization/localization.h"
#include "services/config/mod_config.h"
#include "services/spree/interface.h"
#include "services/spree/mod_spree.h"
#include "tests/services/spree/shop_client.h"

namespace {

using GameClient::AwardItem;
using GameClient::Interface;
using testbackend::Json;

class Redeem : public test::ShopClient {
protected:
    struct Outcome {
        // Two kinds of failure, kept apart: a service error fills err and leaves netErr empty. The
        // values are copied because the completion only receives references.
        std::optional<std::string> netErr, err;
        std::vector<AwardItem> items;
    };
    // Redeems with the waiting dialog; the completion's values.
    std::optional<Outcome> Use(const std::string& code) {
        std::optional<Outcome> outcome;
        Interface::GetChangeReward(true, code, [&](const auto& netErr, const auto& err, const auto& items) {
            outcome = Outcome{netErr, err, items};
        });
        // A completion that never comes fails here and leaves the optional empty, which the tests
        // check before they read it.
        EXPECT_TRUE(FramesUntil([&] { return outcome.has_value(); }));
        return outcome;
    }
};

// 14 characters long; the log may give that length but not the text.
constexpr const char* kCode = "SECRET-CODE-42";

TEST_F(Redeem, AResultFillsTheSharedListAndReachesTheCompletion) {
    // Logging is switched on, or the check that the code is not logged would pass without proving
    // anything.
    GameClient::Client::Config()->Log = true;
    backend.set_script(Json{{"redeemCodes", {{kCode, {{101, 80}, {102, 1}}}}}});
    engine::LogCapture log;
    const auto outcome = Use(kCode);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->netErr);
    EXPECT_FALSE(outcome->err);
    ASSERT_EQ(outcome->items.size(), 2u);
    EXPECT_EQ(outcome->items[0].ItemID, 101);
    EXPECT_EQ(outcome->items[0].Amount, 80);
    EXPECT_EQ(screens.rewardItems.size(), 2u);
    // One opening and one closing, and no board update: redeeming only delivers the items, and
    // granting them is a separate step.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"Waiting+", "Waiting-"}));
    const auto requests = backend.requests("Client.UseRedeemCode");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params()["code"], kCode);
    // The request carries the current language's code, here that of English.
    EXPECT_EQ(requests[0].params()["lang"], "en_US");
    EXPECT_TRUE(log.contains("[UseRedeemCode] info: "));
    EXPECT_TRUE(log.contains("14 characters"));
    EXPECT_FALSE(log.contains(kCode));
    // The caller grants the completion's items.
    const std::int32_t coins = Player().Coin;
    GameClient::Client::Spree()->GetAllReward(outcome->items);
    EXPECT_EQ(Player().Coin, coins + 80);
}

TEST_F(Redeem, AServiceErrorIsHandedOverAndTheListStays) {
    GameClient::Client::Config()->Log = true;
    // One item is put in first, so that a list left alone can be told from one that was cleared.
    screens.rewardItems = {AwardItem(101, 1)};
    engine::LogCapture log;
    const auto outcome = Use(kCode);  // not in the script: "E"
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->netErr);
    // Comparing the optional with a text also fails when it is empty, so this covers the presence
    // of the error as well.
    EXPECT_EQ(outcome->err, "Invalid redeem code");
    EXPECT_TRUE(outcome->items.empty());
    EXPECT_EQ(screens.rewardItems.size(), 1u);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"Waiting+", "Waiting-"}));
    EXPECT_TRUE(log.contains("err: Invalid redeem code"));
    EXPECT_FALSE(log.contains(kCode));
}

TEST_F(Redeem, AMalformedResultGrantsNothing) {
    GameClient::Client::Config()->Log = true;
    struct Case {
        const char* name;
        Json result;
        std::size_t items;
    };
    // Of the five elements in the second case only [102, 3] is kept. The others are a bare number,
    // an array of one, an id given as text and an array of three. One bad element does not discard
    // the good one.
    const Case cases[] = {
        {"not an array", Json{{"101", 80}}, 0},
        {"elements that are not pairs",
         Json::array(
             {101, Json::array({101}), Json::array({"101", 80}), Json::array({101, 80, 1}), Json::array({102, 3})}),
         1},
        {"null", Json(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.set_script(Json{{"redeemCodes", {{kCode, c.result}}}});
        // The recorder adds up calls over the whole test, so each case has to start with an empty
        // list.
        screens.calls.clear();
        engine::LogCapture log;
        const auto outcome = Use(kCode);
        ASSERT_TRUE(outcome);
        // A malformed result is not reported as a service error; the caller sees only that items
        // are missing.
        EXPECT_FALSE(outcome->err);
        EXPECT_EQ(outcome->items.size(), c.items);
        EXPECT_EQ(screens.calls, (std::vector<std::string>{"Waiting+", "Waiting-"}));
        EXPECT_FALSE(log.contains(kCode));
    }
}

TEST_F(Redeem, TheLanguageCodes) {
    using KorviPlugin::Localization::LanguageEnum;
    using KorviPlugin::Localization::Localization;
    // French stands for a language without a code of its own, which falls back to "en_US".
    const std::pair<LanguageEnum, const char*> cases[] = {{LanguageEnum::zh, "zh_CN"},
                                                          {LanguageEnum::zht, "zh_TW"},
                                                          {LanguageEnum::en, "en_US"},
                                                          {LanguageEnum::fr, "en_US"}};
    for (const auto& [language, code] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Interface::GetLangStr(), code);
    }
    // The language is shared by the whole process and this fixture does not reset it, so it is put
    // back for the tests that expect "en_US".
    Localization::SetLanguage(LanguageEnum::en);
}

}  // namespace
