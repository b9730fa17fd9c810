// The pay menu: panel widths, entries and prices, the three purchase roads
// with and without confirmation, and the busy flag that makes a purchase
// happen once.
#include <gtest/gtest.h>

#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "foundation/localization/localization.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/pay/buy_dialogs.h"
#include "menus/pay/pay_board.h"
#include "menus/pay/pay_goods.h"
#include "menus/pay/pay_panels.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "services/pay/mod_iap.h"
#include "services/spree/mod_spree.h"
#include "tests/menus/pay/pay_screens.h"
#include "ui/base/ui_info.h"
#include "ui/toolkit/tips.h"

namespace {

using GameClient::Client;
using KorviPlugin::Localization::LanguageEnum;
using KorviPlugin::Localization::Localization;
using KorviPlugin::Security::PlayerPrefsAES;
using test::ButtonNode;
using test::Node;
using test::TextNode;
using testbackend::Json;

// Store product n: 80 x n diamonds (item 102), n - 0.01 dollars or 6 x n yuan, listed in order n.
Json Order(int n) {
    // Order(2), for example, is 160 diamonds for 1.99 dollars or 12 yuan. The price, dialog and
    // store purchase tests repeat such figures as literals, so a change to these formulas has to
    // be carried over to them.
    return Json{{"id", n},
                {"name", "Gems " + std::to_string(n)},
                {"payload", Json::array({Json::array({102, 80 * n})})},
                {"info", {{"name", "Gems " + std::to_string(n)}, {"desc", "d"}, {"img", "Icon_IAP_1"}}},
                {"usPrice", n - 0.01},
                {"cnPrice", 6 * n},
                {"googlePlayID", "gem." + std::to_string(n)},
                {"order", n}};
}

// The type serves both as the object's name and as its component's type. Extra fields are spliced
// in behind "isHot" and so must start with a comma. Extra children must not, because the comma
// before them is added here.
std::string Entry(const std::string& type, const std::string& fields = "", const std::string& children = "") {
    std::string c = TextNode("Name") + ", " + TextNode("Money") + ", " + Node("Mark") + ", " + Node("Hot");
    if (!children.empty()) c += ", " + children;
    return Node(type,
                R"({"type": "Button"}, {"type": ")" + type +
                    R"(", "Name": "Name", "Money": "Money", "SelectMark": "Mark", "isHot": "Hot")" + fields + "}",
                c);
}

// Scroll rect, list and board sit on one object, which lets MakePanel find the list and the board
// with get_component on the root. Content starts 0 wide and 640 high, so a width measured later
// comes from the list's layout and not from this template.
std::string Panel(const std::string& list, const std::string& board) {
    return Node("Panel",
                R"({"type": "ScrollRect", "content": "Content"}, {"type": ")" + list + R"(", "ScrollRect": ""}, )" +
                    R"({"type": ")" + board + R"(", "list": "", "panel": "Content"})",
                R"({"name": "Content", "components": [{"type": "RectTransform", "anchor_min": [0, 0.5],
                    "anchor_max": [0, 0.5], "size_delta": [0, 640]}]})");
}

// Builds the nodes R1, N1, C1 up to R3, N3, C3. kSlotFields refers to them by these names, so the
// two have to be changed together.
std::string Slots() {
    std::string s;
    for (int i = 1; i <= 3; ++i) {
        // The comma goes in front of the second and third group, since JSON allows none after the
        // last.
        if (i > 1) s += ", ";
        s += Node("R" + std::to_string(i), R"({"type": "Image"})") + ", " + TextNode("N" + std::to_string(i)) + ", " +
             TextNode("C" + std::to_string(i));
    }
    return s;
}
// Starts with a comma because Entry appends it to a component that already has fields.
constexpr const char* kSlotFields =
    R"(, "RewardImg": ["R1", "R2", "R3"], "RewardName": ["N1", "N2", "N3"], "RewardCount": ["C1", "C2", "C3"])";

// The three confirmation dialogs share these field names, so one template serves them, with the
// type as object name and component. The "Cancel" field points at the node called "No".
std::string Confirm(const std::string& type) {
    return Node(type, R"({"type": ")" + type + R"(", "price": "Price", "Goods": "Goods", "Buy": "Buy", "Cancel": "No"})",
                TextNode("Price") + ", " + TextNode("Goods") + ", " + ButtonNode("Buy") + ", " + ButtonNode("No"));
}

// Gives each test a running client whose five store products have arrived, plus helpers that build
// one pay panel at a time from the inline templates.
class Pay : public test::PayScreens {
protected:
    void SetUp() override {
        // The orders go into the backend's script before the client starts, so the product list it
        // fetches has five entries.
        backend.set_script(Json{{"orders", Json::array({Order(1), Order(2), Order(3), Order(4), Order(5)})}});
        PayScreens::SetUp();
        // The products arrive over several frames. Without this wait a test could build its panel
        // from an empty product list.
        ASSERT_TRUE(FramesUntil([&] { return Client::IAP()->Products.size() == 5; }));
        Frames(3);
    }
    void TearDown() override {
        // The language is static and outlives the fixture. ProductPricesByLanguage ends on zh,
        // which would otherwise change the texts and prices that later tests compare.
        Localization::SetLanguage(LanguageEnum::en);
        // The chosen product and the chosen rows are static too. They are dropped before the base
        // class takes the client down, so no selection reaches the next test.
        UI::PayDiamondBoard::SelectBuyProduct.reset();
        UI::UIInfo::ForgetRows();
        PayScreens::TearDown();
    }

    // Makes a shown panel, hands its list the entry template and runs the frames in which the
    // entries are built. The returned board belongs to the World and is gone after Reopen().
    template <class Board, class Item>
    Board& MakePanel(const std::string& list, const std::string& board, const std::string& entry) {
        engine::Object& made = Make(Panel(list, board));
        auto* b = made.get_component<Board>();
        // The entry template can be set after the panel is already shown because the list rebuilds
        // a frame later. It must be in place before the frames below run.
        made.get_component<UI::BaseList>()->Prefab = Parse(entry);
        Frames(2);  // the rebuild runs one frame after showing
        return *b;
    }
    // The strings are the type names that the template is parsed with, so "PayMonenyList" has to
    // keep the spelling it is registered under.
    UI::PayMoneyBoard& Coins() {
        return MakePanel<UI::PayMoneyBoard, UI::PayMoneyListItem>(
            "PayMonenyList", "PayMoneyBoard", Entry("PayMoneyListItem", R"(, "Icon": "Icon")", Node("Icon", R"({"type": "Image"})")));
    }
    // The entries may still be missing on return, because this panel requests the products again
    // when shown. Tests that read entries first wait until Items() has five.
    UI::PayDiamondBoard& Diamonds() {
        return MakePanel<UI::PayDiamondBoard, UI::PayDiamondListItem>(
            "PayDiamondList", "PayDiamondBoard",
            Entry("PayDiamondListItem", R"(, "Icon": "Icon")", Node("Icon", R"({"type": "Image"})")));
    }
    // Bundle entries carry three reward slots in place of the single icon of the other two panels.
    UI::PaySpreeBoard& Bundles() {
        return MakePanel<UI::PaySpreeBoard, UI::PaySpreeListItem>("PaySpreeList", "PaySpreeBoard",
                                                                  Entry("PaySpreeListItem", kSlotFields, Slots()));
    }
    // Measures the scrolled content, which grows with the entries, and not the panel object around
    // it.
    static float Width(const UI::PayPanelBoard& board) { return board.panel.get()->rect().width; }
    // at() throws for a missing entry, so a list that was not filled fails the test instead of
    // reading past its end.
    static std::string Money(const UI::PayPanelBoard& board, int i) {
        return board.Items().at(i).get()->Money.get()->text();
    }
    // Five coin packs; pack 5 costs 100 diamonds for 9000 coins.
    static test::ojson FivePacks() {
        test::ojson doc = test::ShopDocument();
        // The third value is the price in diamonds and the fourth the coins given. Row 5 takes 100
        // for 12000 coins, exactly the starting diamonds; row 1 takes 20, which leaves 80.
        doc["Cash"]["Values"] = test::ojson::parse(R"([[1, "A", 20, 2000, false, "a"], [2, "B", 50, 5500, true, "b"],
            [3, "C", 70, 8000, false, "c"], [4, "D", 90, 9000, false, "d"], [5, "E", 100, 12000, true, "e"]])");
        return doc;
    }
    // Chooses the road of a purchase: off, a click on an entry buys directly; on, it opens the
    // confirmation dialog first.
    void Confirming(bool on) { Client::Spree()->ShouldConfirm = on; }
};

TEST_F(Pay, ThePanelsAreAsWideAsTheirEntries) {
    Reopen();
    // The packs are replaced before the coin panel is made, so its first build already shows five
    // entries.
    fixture->LoadData(FivePacks());
    ASSERT_TRUE(FramesUntil([&] { return Client::IAP()->Products.size() == 5; }));
    UI::PayMoneyBoard& coins = Coins();
    EXPECT_EQ(coins.Items().size(), 5u);
    EXPECT_FLOAT_EQ(Width(coins), 3100);
    EXPECT_FLOAT_EQ(coins.Height, 640);
    UI::PayDiamondBoard& diamonds = Diamonds();
    // The width is checked here and again after the products have been fetched anew, so the
    // rebuild must not change it.
    EXPECT_FLOAT_EQ(Width(diamonds), 3000);
    // Shown, the diamond panel asks for the products again and rebuilds with them.
    ASSERT_TRUE(FramesUntil([&] { return diamonds.Items().size() == 5; }));
    EXPECT_FLOAT_EQ(Width(diamonds), 3000);
    // Entry 0 is selected; moving left from it wraps to the last, right from the last to the first.
    EXPECT_TRUE(diamonds.Items()[0].get()->Selected());
    diamonds.OnMove(engine::ui::MoveDirection::Left);
    EXPECT_EQ(diamonds.selectIndex, 4);
    EXPECT_TRUE(diamonds.Items()[4].get()->Selected());
    // Moving the selection must also clear the mark on the entry it leaves, or two entries would
    // look selected.
    EXPECT_FALSE(diamonds.Items()[0].get()->Selected());
    diamonds.OnMove(engine::ui::MoveDirection::Right);
    EXPECT_EQ(diamonds.selectIndex, 0);
    // The entries lie in one row, so a vertical move leaves the index at 0.
    diamonds.OnMove(engine::ui::MoveDirection::Up);
    EXPECT_EQ(diamonds.selectIndex, 0);
}

TEST_F(Pay, ProductPricesByLanguage) {
    struct Case {
        LanguageEnum language;
        const char* first;  // product 1: 0.99 dollars, 6 yuan
        const char* second; // product 2: 1.99 dollars, 12 yuan
    };
    // Traditional Chinese is priced in dollars like English; just zh uses yuan. The zh literals
    // are split after the currency sign because a hex escape takes in the hex digits that follow
    // it, and would swallow the 6 or the 12.
    const Case cases[] = {{LanguageEnum::en, "$ 0.99", "$ 1.99"},
                          {LanguageEnum::zht, "$ 0.99", "$ 1.99"},
                          {LanguageEnum::zh, "\xEF\xBF\xA5" "6", "\xEF\xBF\xA5" "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // Each language gets a new panel made after the switch, so the test does not depend on an
        // open panel following a language change.
        Localization::SetLanguage(c.language);
        UI::PayDiamondBoard& board = Diamonds();
        ASSERT_TRUE(FramesUntil([&] { return board.Items().size() == 5; }));
        EXPECT_EQ(Money(board, 0), c.first);
        EXPECT_EQ(Money(board, 1), c.second);
    }
    EXPECT_EQ(UI::ShortestDecimal(6), "6");
    // 0.99f is not exactly 0.99. The shortest digits that still name the same float are wanted,
    // not the longer expansion of its stored value.
    EXPECT_EQ(UI::ShortestDecimal(0.99f), "0.99");
}

TEST_F(Pay, ACoinPackCostingTheWholeBalanceLeavesNoDiamonds) {
    // Either road: straight from the panel, or through the confirmation dialog.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "direct");
        // Each road starts on a new client with freshly loaded data. The check for 100 diamonds
        // below makes sure that the first pass's spending was not carried into the second.
        Reopen();
        fixture->LoadData(FivePacks());
        Confirming(confirm);
        UI::PayMoneyBoard& coins = Coins();
        // Made switched off, because the dialog fills its texts from the selection when it is
        // switched on, and nothing has been selected yet.
        engine::Object& dialog = Make(Confirm("CheckIsBuyMoneyDialog"), false);
        auto& check = *dialog.get_component<UI::CheckIsBuyMoneyDialog>();
        // This balance counts coins; the diamonds are compared with plain numbers.
        const std::int32_t balance = Player().Coin;
        ASSERT_EQ(Player().Diamond, 100);

        // Buys one pack by the road under test. On the direct road the click is the whole
        // purchase, so the helper stops after checking the selection.
        auto buy = [&](int index) {
            coins.PayMoneyListOnClick(index);
            EXPECT_EQ(coins.selectIndex, index);
            if (!confirm) return;
            EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::CheckIsBuyMoney);
            // The stack just records which dialog is current. In these tests the object has to be
            // switched on by hand.
            dialog.set_active(true);
            Frames(2);
            EXPECT_EQ(Text(dialog, "Goods"), "Buy " + UI::UIInfo::SelectBuyCash->Name);
            // The click does not buy at once; the buy step runs in the frames that follow.
            check.BuyOnclick();
            Frames(2);
            EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);  // one step back
            // Switched off again so that the next call really shows the dialog anew and it picks
            // up the new selection.
            dialog.set_active(false);
        };
        buy(4);
        // 100 - 100 = 0: a price equal to the balance must be accepted, so the comparison may not
        // demand a rest.
        EXPECT_EQ(Player().Diamond, 0);
        EXPECT_EQ(Player().Coin, balance + 12000);
        EXPECT_EQ(Player().CoinGot, 0);  // not counted as coins earned in play
        // Nothing left: the next pack is refused and nothing is taken.
        buy(0);
        // Pack 1 costs 20 against a balance of 0. On the confirmed road the helper has also
        // checked that a refused purchase closes the dialog.
        EXPECT_EQ(Player().Diamond, 0);
        EXPECT_EQ(Player().Coin, balance + 12000);
        EXPECT_EQ(UI::UIInfo::TipDialogTxt, "Not enough diamonds!");
        // An index without a pack only moves the selection.
        coins.PayMoneyListOnClick(7);
        // The packs have indexes 0 to 4, yet the index is stored as given. Code that reads
        // selectIndex therefore has to check it against the list.
        EXPECT_EQ(coins.selectIndex, 7);
    }
}

TEST_F(Pay, ADoubleClickOnBuyBuysOnce) {
    fixture->LoadData(FivePacks());
    Confirming(true);
    UI::PayMoneyBoard& coins = Coins();
    engine::Object& dialog = Make(Confirm("CheckIsBuyMoneyDialog"), false);
    auto& check = *dialog.get_component<UI::CheckIsBuyMoneyDialog>();
    coins.PayMoneyListOnClick(0);  // 20 diamonds
    dialog.set_active(true);
    Frames(2);
    // The click sets the busy flag and locks the button immediately, while the purchase itself
    // waits for a later frame.
    check.BuyOnclick();
    EXPECT_TRUE(check.Busy());
    EXPECT_FALSE(check.Buy.get()->interactable());
    // Calling the handler directly bypasses the locked button, so it is the busy flag that has to
    // stop the second purchase.
    check.BuyOnclick();  // the second click of the double click, before the buy step ran
    Frames(3);
    // 100 - 20 = 80; a second purchase would have left 60.
    EXPECT_EQ(Player().Diamond, 80);
    EXPECT_FALSE(check.Busy());
    EXPECT_TRUE(check.Buy.get()->interactable());
    // One purchase, one step back: the menu under the dialog stays.
    EXPECT_EQ(stack->CurrentMenuType(), UI::MenuType::Main);
    // The one entry left is the main menu. A second step back would have shown up here.
    EXPECT_EQ(stack->Stack().size(), 1u);
}

TEST_F(Pay, ADialogClosedBeforeItsBuyStepBuysNothingAndWorksAgain) {
    fixture->LoadData(FivePacks());
    Confirming(true);
    UI::PayMoneyBoard& coins = Coins();
    engine::Object& dialog = Make(Confirm("CheckIsBuyMoneyDialog"), false);
    auto& check = *dialog.get_component<UI::CheckIsBuyMoneyDialog>();
    coins.PayMoneyListOnClick(0);
    dialog.set_active(true);
    Frames(2);
    check.BuyOnclick();
    // No frame runs between the click and this line, so the buy step is still waiting when the
    // dialog goes away and must be dropped with it.
    dialog.set_active(false);
    Frames(2);
    EXPECT_EQ(Player().Diamond, 100);
    // Closing has to clear the flag as well. If it stayed set, the dialog would ignore the buy
    // button when shown again.
    EXPECT_FALSE(check.Busy());
}

TEST_F(Pay, ABundleIsGrantedOnceAndAOnceOnlyBundleLeavesTheList) {
    // Bundles for sale by Sort: 3 (once-only, code 303), 4 (once-only, 404), 2 (repeatable, 202).
    UI::PaySpreeBoard& bundles = Bundles();
    ASSERT_EQ(bundles.Items().size(), 3u);
    EXPECT_EQ(Money(bundles, 0), "6 CNY");
    const std::int32_t coins = Player().Coin;
    bundles.PaySpreeListOnClick(0);
    GameClient::SpreeData& once = *Client::Spree()->GetSpreeDataByID(3);
    // The click just starts a payment. The test then plays the provider by calling CostSuccess,
    // CostFail or CostCancel on the bundle itself.
    ASSERT_TRUE(once.CostInfo.Pending());
    EXPECT_TRUE(bundles.Busy());
    // Clicks while the payment waits start no second payment.
    bundles.PaySpreeListOnClick(0);
    // Index 2 is a different bundle, the repeatable one. The busy flag holds for the whole panel
    // and not for a single bundle.
    bundles.PaySpreeListOnClick(2);
    EXPECT_FALSE(Client::Spree()->GetSpreeDataByID(2)->CostInfo.Pending());
    // The provider reports twice: one grant.
    once.CostInfo.CostSuccess();
    once.CostInfo.CostSuccess();
    // One grant adds 100 coins; counting both reports would have added 200.
    EXPECT_EQ(Player().Coin, coins + 100);
    // The purchase is stored under the bundle's code, 303, and not under its ID, 3.
    EXPECT_EQ(PlayerPrefsAES::GetInt("HasBuySpree303", 0), 1);
    EXPECT_EQ(UI::UIInfo::RewardItems.size(), 0u);  // the services' screens are recorded in this test
    EXPECT_EQ(screens.rewardItems.size(), 3u);
    Frames(2);
    ASSERT_EQ(bundles.Items().size(), 2u);
    // With bundle 3 gone, bundle 4 moves to index 0 and the repeatable bundle 2 to index 1, which
    // is the index clicked from here on.
    EXPECT_EQ(bundles.spreeDatas[0]->SpreeID, 4);
    // A repeatable bundle stays after it is bought.
    bundles.PaySpreeListOnClick(1);
    Client::Spree()->GetSpreeDataByID(2)->CostInfo.CostSuccess();
    Frames(2);
    EXPECT_EQ(bundles.Items().size(), 2u);
    EXPECT_EQ(Player().Coin, coins + 200);
    // A failed payment grants nothing and frees the panel.
    bundles.PaySpreeListOnClick(1);
    // A failure has to end the pending payment and release the panel, or no further bundle could
    // be bought from it.
    Client::Spree()->GetSpreeDataByID(2)->CostInfo.CostFail();
    EXPECT_FALSE(bundles.Busy());
    EXPECT_EQ(Player().Coin, coins + 200);
}

TEST_F(Pay, ABundleWithFourContentsShowsTheFirstThree) {
    GameClient::SpreeData& once = *Client::Spree()->GetSpreeDataByID(3);
    // The contents are replaced before the panel is made, since the entries are filled from them.
    // The fourth item has no slot, so filling must stop at the three slots rather than run past
    // them.
    once.Contents = {GameClient::AwardItem(101, 1), GameClient::AwardItem(102, 2), GameClient::AwardItem(3006, 3),
                     GameClient::AwardItem(4002, 4)};
    UI::PaySpreeBoard& bundles = Bundles();
    // The list hands out entries as their base type. Casting to a reference throws if the entry is
    // of another type, so no null check is needed.
    auto& entry = *dynamic_cast<UI::PaySpreeListItem*>(bundles.Items().at(0).get());
    EXPECT_EQ(entry.RewardName[0].get()->text(), "Coins");
    EXPECT_EQ(entry.RewardCount[0].get()->text(), "x1");
    EXPECT_EQ(entry.RewardName[2].get()->text(), "Rifle");
    EXPECT_EQ(entry.RewardCount[2].get()->text(), "x3");
    EXPECT_TRUE(entry.isHot.get()->active_self());
    // Pictures by kind: coins and diamonds from the menu atlas, weapons from the game atlas.
    EXPECT_EQ(UI::RewardSprite(101), "Atlas_Menu/Icon_PayDiamond_Coin_4");
    EXPECT_EQ(UI::RewardSprite(102), "Atlas_Menu/Icon_PayDiamond_Demain_3");
    // Weapon and skill pictures carry the item's ID in their name, while coins and diamonds have
    // fixed ones. An ID of no known kind, such as 9999, gives an empty name.
    EXPECT_EQ(UI::RewardSprite(3006), "Atlas_Game/Icon_ShopBoard_MainWeapon_3006");
    EXPECT_EQ(UI::RewardSprite(4002), "Atlas_Game/Icon_Skill_4002");
    EXPECT_EQ(UI::RewardSprite(4010), "Atlas_Game/Icon_Skill_4010");
    EXPECT_EQ(UI::RewardSprite(9999), "");
}

TEST_F(Pay, TheConfirmedBundleStaysOpenUntilPaidAndAFailureLeavesItOpen) {
    Confirming(true);
    UI::PaySpreeBoard& bundles = Bundles();
    engine::Object& dialog = Make(Confirm("CheckIsBuySpreeDialog"), false);
    auto& check = *dialog.get_component<UI::CheckIsBuySpreeDialog>();
    bundles.PaySpreeListOnClick(0);
    ASSERT_EQ(stack->CurrentDialogType(), UI::DialogType::CheckIsBuySpree);
    dialog.set_active(true);
    Frames(2);
    EXPECT_EQ(Text(dialog, "Price"), "6 CNY");
    check.BuyOnclick();
    // This second click comes before the first one's buy step has run, so it must not start
    // another payment.
    check.BuyOnclick();
    Frames(2);
    GameClient::SpreeData& once = *Client::Spree()->GetSpreeDataByID(3);
    ASSERT_TRUE(once.CostInfo.Pending());
    // The button stays locked after the buy step has run, because the payment has not reported
    // yet.
    EXPECT_FALSE(check.Buy.get()->interactable());
    once.CostInfo.CostCancel();
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::CheckIsBuySpree);  // open: buy again or cancel
    // Cancelling ends this attempt and unlocks the button, so the same dialog can start a second
    // payment below.
    EXPECT_TRUE(check.Buy.get()->interactable());
    const std::int32_t coins = Player().Coin;
    check.BuyOnclick();
    Frames(2);
    once.CostInfo.CostSuccess();
    EXPECT_EQ(Player().Coin, coins + 100);
    // Back to the pay menu, then the message over it.
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::CommonTip);
    // Main menu plus message. The dialog has to step back before the message is pushed; the other
    // way round, the step back would remove the message.
    EXPECT_EQ(stack->Stack().size(), 2u);
    EXPECT_EQ(UI::CommonTipDialog::TipStr, "Bundle purchased! The rewards have been added.");
    Frames(2);
    EXPECT_EQ(bundles.Items().size(), 2u);
}

TEST_F(Pay, TheDiamondDialogConfirmsTheChosenProduct) {
    Confirming(true);
    UI::PayDiamondBoard& diamonds = Diamonds();
    ASSERT_TRUE(FramesUntil([&] { return diamonds.Items().size() == 5; }));
    engine::Object& dialog = Make(Confirm("CheckIsBuyDiamondDialog"), false);
    // Index 2 is product 3, whose price is 3 - 0.01 = 2.99 dollars. The click stores the
    // selection, and the dialog reads it once it is switched on.
    diamonds.PayDiamodListOnClick(2);
    ASSERT_EQ(stack->CurrentDialogType(), UI::DialogType::CheckIsBuyDiamond);
    dialog.set_active(true);
    Frames(2);
    EXPECT_EQ(Text(dialog, "Goods"), "Buy Gems 3");
    EXPECT_EQ(Text(dialog, "Price"), "$ 2.99");
}

TEST_F(Pay, AStorePurchaseIsPaidOnceAndGrantedOnce) {
    // The host's payment succeeds after 5 frames; the service then reports the order.
    Reopen(nlohmann::json{{"pay", {{"outcome", "success"}, {"delay", 5}}}});
    ASSERT_TRUE(FramesUntil([&] { return Client::IAP()->Products.size() == 5; }));
    UI::PayDiamondBoard& diamonds = Diamonds();
    ASSERT_TRUE(FramesUntil([&] { return diamonds.Items().size() == 5; }));
    // The paid order o-1 grants 80 of item 102. This answer stays in place for the rest of the
    // test, so later queries receive the same order again.
    backend.set_answer("Order.GetPayResult",
                       Json{{"P", Json::array({{{"payload", {{102, 80}}}, {"count", 1}, {"orderId", "o-1"}}})}});
    auto& host = dynamic_cast<GameClient::DesktopHost&>(GameClient::ModNative::CurrentHost());
    // Calls are compared with this earlier count, so orders placed before the click do not matter.
    const std::size_t orders = host.CallCount("order");
    const std::int32_t balance = Player().Diamond;
    diamonds.PayDiamodListOnClick(0);
    // The first purchase still waits for the host, so this click must not reach it as a second
    // order.
    diamonds.PayDiamodListOnClick(0);
    EXPECT_TRUE(diamonds.Busy());
    ASSERT_TRUE(FramesUntil([&] { return !diamonds.Busy(); }));
    EXPECT_EQ(host.CallCount("order"), orders + 1);
    EXPECT_EQ(Player().Diamond, balance + 80);
    // The service keeps reporting the paid order: a later purchase's results skip it.
    diamonds.PayDiamodListOnClick(0);
    ASSERT_TRUE(FramesUntil([&] { return !diamonds.Busy(); }));
    // The second purchase gets just o-1 back, which was already granted. It therefore adds nothing
    // and ends with the failure message.
    EXPECT_EQ(Player().Diamond, balance + 80);
    EXPECT_EQ(UI::CommonTipDialog::TipStr, "The purchase could not be completed. Please try again later.");
}

TEST_F(Pay, ACancelledStorePurchaseGrantsNothing) {
    Reopen(nlohmann::json{{"pay", {{"outcome", "cancel"}, {"delay", 2}}}});
    ASSERT_TRUE(FramesUntil([&] { return Client::IAP()->Products.size() == 5; }));
    UI::PayDiamondBoard& diamonds = Diamonds();
    ASSERT_TRUE(FramesUntil([&] { return diamonds.Items().size() == 5; }));
    // The text is static, and another test may have left the same message in it. Cleared here, the
    // check below proves that this purchase set it.
    UI::CommonTipDialog::TipStr.clear();
    const std::int32_t balance = Player().Diamond;
    diamonds.PayDiamodListOnClick(1);
    ASSERT_TRUE(FramesUntil([&] { return !diamonds.Busy(); }));
    EXPECT_EQ(Player().Diamond, balance);
    EXPECT_EQ(UI::CommonTipDialog::TipStr, "The purchase could not be completed. Please try again later.");
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::CommonTip);
}

TEST_F(Pay, ThePayBoardShowsOnePanelAndTheOtherTabsMarkers) {
    const std::string tabs = Node("Money") + ", " + Node("Diamond") + ", " + Node("Spree") + ", " + Node("MF") + ", " +
                             Node("DF") + ", " + Node("SF");
    engine::Object& made = Make(Node("PayBoard",
                                     R"({"type": "PayBoard", "PayMoneyPanel": "Money", "PayDiamondPanel": "Diamond",
                                         "PaySpreePanel": "Spree", "BtnMoneyFlag": "MF", "BtnDiamondFlag": "DF",
                                         "BtnSpreeFlag": "SF"})",
                                     tabs));
    auto& board = *made.get_component<UI::PayBoard>();
    EXPECT_EQ(UI::PayBoard::Ins(), &board);
    // Lists the visible children in template order, each followed by a space. The expected strings
    // depend on the order of the nodes in tabs.
    auto shown = [&] {
        std::string s;
        for (std::size_t i = 0; i < made.child_count(); ++i)
            if (made.child(i).active_self()) s += made.child(i).name() + " ";
        return s;
    };
    EXPECT_EQ(shown(), "Spree MF DF ");  // opens on the bundles
    board.ShowPanel(UI::PayPanel::Money);
    // The markers belong to the two tabs that are not open, so opening Money hides MF and brings
    // SF back.
    EXPECT_EQ(shown(), "Money DF SF ");
    board.ShowPanel(UI::PayPanel::Diamond);
    EXPECT_EQ(shown(), "Diamond MF SF ");
    made.set_active(false);
    // Switching the board on chooses the panel afresh; the Diamond panel from before is not
    // remembered.
    made.set_active(true);
    EXPECT_EQ(board.CurrentPanel, UI::PayPanel::Spree);
}

// The shop's coin and diamond buttons open the pay board as menus of their
// own; each opens on its panel, and the pay menu itself on the bundles again.
TEST_F(Pay, TheCoinAndDiamondShopsOpenOnTheirPanels) {
    // The marker nodes and their fields are left out, so the board also has to work without
    // markers.
    const std::string tabs = Node("Money") + ", " + Node("Diamond") + ", " + Node("Spree");
    engine::Object& made = Make(Node("PayBoard",
                                     R"({"type": "PayBoard", "PayMoneyPanel": "Money", "PayDiamondPanel": "Diamond",
                                         "PaySpreePanel": "Spree"})",
                                     tabs),
                                false);
    auto& board = *made.get_component<UI::PayBoard>();
    // PayCoin comes again after Pay to show that the panel follows the menu at each opening, not
    // just at the first.
    const struct {
        UI::MenuType menu;
        UI::PayPanel panel;
        const char* shown;
    } cases[] = {{UI::MenuType::PayCoin, UI::PayPanel::Money, "Money"},
                 {UI::MenuType::PayDemoind, UI::PayPanel::Diamond, "Diamond"},
                 {UI::MenuType::Pay, UI::PayPanel::Spree, "Spree"},
                 {UI::MenuType::PayCoin, UI::PayPanel::Money, "Money"}};
    for (const auto& c : cases) {
        made.set_active(false);
        // The menu is set while the board is off, because the board picks its panel from the
        // current menu when it is switched on.
        stack->Show(c.menu);
        made.set_active(true);
        EXPECT_EQ(board.CurrentPanel, c.panel) << c.shown;
        std::string shown;
        for (std::size_t i = 0; i < made.child_count(); ++i)
            if (made.child(i).active_self()) shown += made.child(i).name();
        // The names are joined without a separator, so a second visible panel would also fail the
        // comparison.
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace

namespace {

// Uses the Pay fixture unchanged and groups the prompt and diamond pack tests under a name of
// their own.
class PayDialogs : public Pay {};

TEST_F(PayDialogs, TheShopPromptOpensTheDiamondPanelOrCloses) {
    engine::Object& made = Make(Node("Prompt", R"({"type": "IsOpenShopBoardDialog", "Yes": "Yes", "No": "No"})",
                                     ButtonNode("Yes") + ", " + ButtonNode("No")));
    auto& prompt = *made.get_component<UI::IsOpenShopBoardDialog>();
    stack->Show(UI::DialogType::IsOpenShop);
    // No takes a single step back, which leaves the main menu in place.
    prompt.NoOnclick();
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    EXPECT_EQ(stack->CurrentMenuType(), UI::MenuType::Main);
    stack->Show(UI::DialogType::IsOpenShop);
    // Yes has to leave the prompt as well as open the pay menu, otherwise the dialog would still
    // be current.
    prompt.YesOnclick();
    EXPECT_EQ(stack->CurrentMenuType(), UI::MenuType::Pay);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(PayDialogs, TheDiamondPackDialogCreditsOnlyAPaidPack) {
    engine::Object& made = Make(Node("IsBuy", R"({"type": "IsBuyDialog", "Name": "Name", "ensure": "Ok", "cancel": "No"})",
                                     TextNode("Name") + ", " + ButtonNode("Ok") + ", " + ButtonNode("No")),
                                false);
    // Has to be set before the dialog is switched on, since the dialog shows the chosen pack's
    // name from then on.
    UI::UIInfo::SelectCPayItemID = 0;  // the pack with the most diamonds: "Big", 330
    stack->Show(UI::DialogType::CheckIsBuyDiamond);
    made.set_active(true);
    auto& dialog = *made.get_component<UI::IsBuyDialog>();
    EXPECT_EQ(Text(made, "Name"), "\"Big\"");
    const std::int32_t diamonds = Player().Diamond;
    dialog.EnsureButton();
    // The second click falls into the pending payment and must not credit anything either.
    dialog.EnsureButton();
    EXPECT_EQ(Player().Diamond, diamonds);  // nothing before the payment reports back
    // Item 6 is the pack that the dialog chose. Its payment is answered by hand from here.
    GameClient::IAPData& pack = *Client::IAP()->Item(6);
    pack.CostInfo.CostFail();
    EXPECT_EQ(Player().Diamond, diamonds);
    // After the failed payment the dialog must accept a new attempt without being reopened.
    dialog.EnsureButton();
    pack.CostInfo.CostSuccess();
    pack.CostInfo.CostSuccess();
    // The success was reported twice, but 330 diamonds are added and not 660.
    EXPECT_EQ(Player().Diamond, diamonds + 330);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    // Cancel goes back.
    stack->Show(UI::DialogType::CheckIsBuyDiamond);
    dialog.CancelButton();
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

}  // namespace
