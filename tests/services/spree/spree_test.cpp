// Bundles: the show-point table with the level's pause, the bundle list, the
// cost completion, granting and the server forms; the lucky draw.
#include <string>

#include <gtest/gtest.h>

#include "client/data/mod_item.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/base/log.h"
#include "foundation/security/player_prefs_aes.h"
#include "level/game/game_manager.h"
#include "services/spree/cost_info.h"
#include "services/spree/mod_shop.h"
#include "services/spree/mod_spree.h"
#include "services/spree/shop_screens.h"
#include "tests/services/spree/shop_client.h"

namespace {

using GameClient::AwardItem;
using GameClient::Client;
using GameClient::CostInfo;
using GameClient::CostType;
using GameClient::ModSpree;
using GameClient::ShowPoint;
using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Security::PlayerPrefsAES;

// Player(), World(), fixture and screens, used throughout the tests, are inherited from
// ShopClient. The numbers checked below therefore depend on the tables and the save that fixture
// sets up.
class Spree : public test::ShopClient {
protected:
    // Looks the module up on each call instead of keeping a pointer, so the client must already
    // exist when a test calls it.
    ModSpree& Module() { return *Client::Spree(); }
};

// Runs each offer through the boss start and the main menu, first with an offer that opens and
// then with one that cannot. The level may stay paused only while an offer is really on screen.
TEST_F(Spree, ShowPointsAndTheBossStartPause) {
    // Show points: 4 (BossLevelStart) and 1 (MainMenu) get the offer of each case.
    struct Case {
        const char* name;
        bool display;
        std::int32_t freeId, rmbId;
        bool bought;       // "HasBuySpree" of the paid bundle's code
        bool stillPaused;  // at the boss start
    };
    // The paid bundles 2 and 3 use the pay codes 202 and 303, which end the "HasBuySpree" keys.
    // Both are marked as bought in the repeatable and the once-only case, yet only the once-only
    // bundle 3 loses its offer.
    const Case cases[] = {
        {"display off", false, 1, 3, false, false},
        {"free bundle", true, 1, 0, false, true},
        {"repeatable bundle", true, 0, 2, true, true},
        {"once-only, bought", true, 0, 3, true, false},
        {"once-only, not bought", true, 0, 3, false, true},
        {"nothing offered", true, 0, 0, false, false},
        {"a bundle that does not exist", true, 0, 99, false, false},
    };
    engine::Object& level = World().create_object("Level");
    level.add_component<Games::GameManager>();
    // The screens open the offer, or cannot (then the level goes on at once).
    struct OfferScreens : GameClient::ShopScreens {
        // Returned by ShowSpreeOffer, so one object can play both a working and a failing screen.
        bool opens = true;
        int asked = 0;
        bool ShowSpreeOffer() override {
            // Counted before the result is known, so a refused offer counts as asked too.
            ++asked;
            return opens;
        }
    } screens;
    // Install returns the screens that were active. They are kept because this local object dies
    // with the test and must not stay installed. It also hides the fixture's own member of the
    // same name.
    GameClient::ShopScreens* previous = GameClient::ShopScreens::Install(&screens);
    for (const bool opens : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (opens ? "" : ", the offer cannot open"));
            screens.opens = opens;
            // The position in the outer array is the show point and each pair is free bundle, then
            // paid bundle. For the case 0 and 3 the text is [[0,0],[0,3],[0,0],[0,0],[0,3]], so
            // points 1 and 4 carry the offer.
            KorviPlugin::Data::Json::JRef<JArray> points = JArray::OptParse(
                "[[0,0],[" + std::to_string(c.freeId) + "," + std::to_string(c.rmbId) + "],[0,0],[0,0],[" +
                std::to_string(c.freeId) + "," + std::to_string(c.rmbId) + "]]");
            Module().UpdateSpreeShowInfos(*points);
            Module().ShowSpree = c.display;
            // Cleared so that a value found after the boss start was set by that call and not by
            // the previous case.
            Module().CurrentShowInfo.reset();
            // Both keys are written in each case, which also wipes what the previous case left in
            // the preferences.
            PlayerPrefsAES::SetInt("HasBuySpree303", c.bought ? 1 : 0);
            PlayerPrefsAES::SetInt("HasBuySpree202", c.bought ? 1 : 0);

            // GameStarted is static and outlives a case, so it is put back to paused before each
            // arrival. A true value afterwards means the call resumed the level.
            Games::GameManager::GameStarted = false;
            screens.asked = 0;
            Module().OnArriveShowPoint(ShowPoint::BossLevelStart);
            // The level resumes unless an offer is due and also opens. The free bundle, for
            // example, keeps it paused in the first pass, but in the second pass it is asked for
            // once and the level starts.
            EXPECT_EQ(Games::GameManager::GameStarted, !(c.stillPaused && opens));
            EXPECT_EQ(screens.asked, c.stillPaused ? 1 : 0);
            // The show info is recorded whenever display is on, even for the pair 0 and 0 or the
            // unknown bundle 99, where no screen is asked for.
            EXPECT_EQ(Module().CurrentShowInfo.has_value(), c.display);
            if (c.display) {
                EXPECT_EQ(Module().CurrentShowInfo->RMBSpreeID, c.rmbId);
            }

            // Any other point never resumes the level.
            Games::GameManager::GameStarted = false;
            Module().OnArriveShowPoint(ShowPoint::MainMenu);
            EXPECT_FALSE(Games::GameManager::GameStarted);
        }
    }
    // Must run before the local screens go out of scope, or the installed pointer would dangle.
    GameClient::ShopScreens::Install(previous);
}

// Checks the list before and after a purchase, since the bought flags are read again on each call.
TEST_F(Spree, TheListForSaleHoldsRepeatableAndUnboughtPaidBundlesBySort) {
    PlayerPrefsAES::SetInt("HasBuySpree404", 1);
    std::vector<std::int32_t> ids;
    for (const GameClient::SpreeData* spree : Module().GetAllSpreeData()) ids.push_back(spree->SpreeID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2}));  // 1 is free, 4 bought once-only
    PlayerPrefsAES::SetInt("HasBuySpree303", 1);
    // Bundle 2 is repeatable, so its bought flag does not remove it, while the same flag on bundle
    // 3 does.
    PlayerPrefsAES::SetInt("HasBuySpree202", 1);
    ids.clear();
    for (const GameClient::SpreeData* spree : Module().GetAllSpreeData()) ids.push_back(spree->SpreeID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2}));
    // The table holds the price in hundredths: 600 becomes 6.
    EXPECT_EQ(Module().GetSpreeDataByID(3)->CostInfo.PayValue, 6);  // "PayValue" 600
}

TEST_F(Spree, ACostCompletionRunsOnce) {
    CostInfo cost(CostType::RMB, 303, 600);
    int granted = 0;
    // Success adds 1 and failure 100, so the final sum tells both how often and with which result
    // the completion ran.
    cost.Cost([&](bool ok) { granted += ok ? 1 : 100; });
    cost.CostSuccess();
    // Capturing starts after the first report, so the count of two below belongs to the late
    // success and the late failure.
    engine::LogCapture log;
    cost.CostSuccess();  // a second or late report
    cost.CostFail();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(log.count("==>CostInfo onDone is null"), 2u);
    // A completion may start the next payment of the same cost.
    cost.Cost([&](bool) { cost.Cost([&](bool ok) { granted += ok ? 10 : 0; }); });
    // A cancel also runs the completion, here the outer one, which ignores the result. The cost is
    // then pending again with the inner completion, and the next success adds 10 to the earlier 1.
    cost.CostCancel();
    EXPECT_TRUE(cost.Pending());
    cost.CostSuccess();
    EXPECT_EQ(granted, 11);
}

// Item 101 is coins and 102 diamonds. Each appears twice, so the sums show that repeated entries
// add up: 10 + 20 = 30 coins and 5 + 7 = 12 diamonds.
TEST_F(Spree, FourItemsAreAllGrantedThenSavedAndShown) {
    const std::int32_t coins = Player().Coin, diamonds = Player().Diamond;
    const std::vector<AwardItem> items{{101, 10}, {102, 5}, {101, 20}, {102, 7}};
    EXPECT_TRUE(fixture->Saves([&] { Module().GetAllReward(items); }));
    EXPECT_EQ(Player().Coin, coins + 30);
    EXPECT_EQ(Player().CoinGot, 30);
    EXPECT_EQ(Player().Diamond, diamonds + 12);
    // The reward screen receives the four entries as given; equal IDs are not merged.
    EXPECT_EQ(screens.rewardItems.size(), 4u);
    // The order matters here: the two boards are reported before the success tip, and the dialog
    // comes last.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"TopBoard", "GamePlayBoard", "BuySuccessTip", "SpreeDialog"}));
    // Read from the file itself, which proves that the save took place after the coins were added
    // and not before.
    EXPECT_EQ(fixture->SavedFile()["Player"]["Coin"], coins + 30);
}

TEST_F(Spree, UnknownItemsAndAmountsOfZeroOrLessGrantNothing) {
    const std::int32_t coins = Player().Coin, diamonds = Player().Diamond;
    engine::LogCapture log;
    // Mixes a negative amount, a zero and an ID outside the tables. A negative amount must not
    // take anything away: with -500 the coins stay as they were.
    Module().GetAllReward({{101, -500}, {102, 0}, {999, 5}, {102, -3}});
    EXPECT_EQ(Player().Coin, coins);
    EXPECT_EQ(Player().Diamond, diamonds);
    // The log has to name the rejected ID and the rejected amount, so a bad reward table can be
    // traced.
    EXPECT_TRUE(log.contains("999"));
    EXPECT_TRUE(log.contains("-500"));
}

TEST_F(Spree, EachKindOfItemIsGrantedByItsRules) {
    GameClient::PlayerInfo& player = Player();
    // These asserts pin the starting state the grants depend on: skill 4002 and weapon 3005 are
    // owned, while 4003, 4010 and 3006 are not. If the tables change, the test stops here instead
    // of failing later for an unclear reason.
    ASSERT_TRUE(player.MySkills.Contains(4002));
    const std::int32_t turretCharges = (*player.MySkills.Find(4002))->Number();
    ASSERT_FALSE(player.MySkills.Contains(4003));
    ASSERT_FALSE(player.MyWeapons.Contains(3006));
    ASSERT_TRUE(player.MyWeapons.Contains(3005));
    ASSERT_FALSE(player.MySkills.Contains(4010));
    // One call covers adding to an owned skill, creating a counted skill, unlocking a weapon,
    // repeating an owned weapon and creating a skill for which only the unlocking is checked.
    Module().GetAllReward({{4002, 3}, {4003, 2}, {3006, 1}, {3005, 1}, {4010, 1}});
    EXPECT_EQ((*player.MySkills.Find(4002))->Number(), turretCharges + 3);
    ASSERT_TRUE(player.MySkills.Contains(4003));
    EXPECT_EQ((*player.MySkills.Find(4003))->Number(), 2);
    // Owned now, as the save read back at the next start would make it.
    EXPECT_TRUE((*player.MySkills.Find(4003))->Unlocked);
    ASSERT_TRUE(player.MyWeapons.Contains(3006));
    EXPECT_TRUE((*player.MyWeapons.Find(3006))->Unlocked);
    ASSERT_TRUE(player.MySkills.Contains(4010));
    EXPECT_TRUE((*player.MySkills.Find(4010))->Unlocked);
    // An owned main weapon grants nothing, and the grant still saves and shows the tip.
    screens.calls.clear();
    // Comparing the size shows that granting 3005 again adds no second entry.
    const std::size_t weapons = player.MyWeapons.size();
    EXPECT_TRUE(fixture->Saves([&] { Module().GetAllReward({{3005, 1}}); }));
    EXPECT_EQ(player.MyWeapons.size(), weapons);
    EXPECT_EQ(screens.calls.size(), 4u);
}

TEST_F(Spree, ServerFormsReplaceTheTables) {
    // IDs, flags and amounts come both as numbers and as strings, and both forms must parse. Entry
    // 8 lacks most of its fields, and entry 9 has an empty award list, which is still valid.
    const auto bundles = JArray::OptParse(R"([
        {"id": "7", "name": "Server", "hot": 1, "buy_more": "0", "btn_name": "Go", "sort": 2, "type": 1,
         "pay_code": 70, "pay_value": "900", "award": [[101, 5], ["102", "6"], [4002, 1]]},
        {"id": 8, "name": "no sort"},
        {"id": 9, "name": "Free", "hot": 0, "buy_more": 1, "btn_name": "", "sort": 1, "type": 0, "award": []}])");
    engine::LogCapture log;
    Module().UpdateSpreeDatas(*bundles);
    ASSERT_NE(Module().GetSpreeDataByID(7), nullptr);
    const GameClient::SpreeData& server = *Module().GetSpreeDataByID(7);
    EXPECT_TRUE(server.IsHot);
    EXPECT_FALSE(server.IsBuyMore);
    EXPECT_EQ(server.CostInfo.CostType, CostType::RMB);
    EXPECT_EQ(server.CostInfo.PayCode, 70);
    // The server's price is converted like the table's: the text "900" becomes 9.
    EXPECT_EQ(server.CostInfo.PayValue, 9);
    ASSERT_EQ(server.Contents.size(), 3u);
    EXPECT_EQ(server.Contents[1].ItemID, 102);
    EXPECT_EQ(server.Contents[1].Amount, 6);
    EXPECT_EQ(Module().GetSpreeDataByID(8), nullptr);  // malformed: skipped
    EXPECT_EQ(Module().GetSpreeDataByID(1), nullptr);  // the table's are gone
    EXPECT_EQ(Module().GetSpreeDataByID(9)->CostInfo.CostType, CostType::Free);
    EXPECT_TRUE(log.contains("==>payvalue : 900"));
    // An empty array changes nothing.
    Module().UpdateSpreeDatas(*JArray::OptParse("[]"));
    EXPECT_NE(Module().GetSpreeDataByID(7), nullptr);
    // Bundles alone do not set this flag; it turns true once the show points have arrived as well.
    EXPECT_FALSE(Module().isGetDataFormServer);
    // A malformed row must keep its place or the later points would shift. "bad" leaves point 1
    // without an entry, and [9, 0] still lands on point 2, GameModStart.
    Module().UpdateSpreeShowInfos(*JArray::OptParse(R"([[0, 7], "bad", [9, 0]])"));
    EXPECT_TRUE(Module().isGetDataFormServer);
    EXPECT_EQ(Module().GetSpreeShowInfo(ShowPoint::EnterGame)->RMBSpreeID, 7);
    EXPECT_EQ(Module().GetSpreeShowInfo(ShowPoint::MainMenu), nullptr);
    EXPECT_EQ(Module().GetSpreeShowInfo(ShowPoint::GameModStart)->FreeSpreeID, 9);
}

// The roller is replaced by a fixed sequence, so the draw can be checked row by row. The second
// half uses a table whose rows no roll can reach.
TEST(LuckyDraw, DrawsByProbabilityAndEndsWhenNothingCanMatch) {
    engine::World world;
    GameClient::ModShop& shop = world.create_object("Shop").add_component<GameClient::ModShop>();
    GameClient::JsonLiteDB db;
    db.Load(std::string_view(R"({"ShopItem": {"Columes": ["ID", "Probability", "OpenLevel", "CloseLevel", "ItemID"],
        "Values": [[1, 10, 0, 0, 101], [2, 20, 0, 0, 102], [3, 10, 0, 0, 103]]}})"));
    shop.InitData(db);
    // Rolls 10, 20 and 10 line up with the result as rows 1 and 3, then 2, then 1, where the
    // fourth row ends the draw.
    std::vector<std::int32_t> rolls{50, 10, 20, 10};
    std::size_t next = 0;
    // Captures rolls and next by reference, so both must outlive the draws. The index wraps
    // around, so extra rolls do not run past the end.
    shop.SetRoll([&] { return rolls[next++ % rolls.size()]; });
    std::vector<std::int32_t> ids;
    for (const auto& row : shop.GetLuckyDraw(7001, 4)) ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3, 2, 1}));  // 50 matches none and is rolled again
    ASSERT_NE(shop.GetLuckyDraw(), nullptr);

    db.Load(std::string_view(R"({"ShopItem": {"Columes": ["ID", "Probability", "OpenLevel", "CloseLevel", "ItemID"],
        "Values": [[1, 99, 0, 0, 101], [2, -1, 0, 0, 102]]}})"));
    shop.InitData(db);
    // An empty function drops the fixed rolls before the table that cannot match is drawn from.
    shop.SetRoll({});
    // A miss is rolled again, so the draw has to notice that no row can match; otherwise it would
    // loop forever. It gives an empty list here, and the form without arguments gives null.
    EXPECT_TRUE(shop.GetLuckyDraw(7001, 3).empty());
    EXPECT_EQ(shop.GetLuckyDraw(), nullptr);
}

}  // namespace
