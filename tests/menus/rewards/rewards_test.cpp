// The reward screens: the queue of reward tips, the bundle offer with its
// paid follow-up, the surprise box and the video-or-diamond dialogs, the
// main menu's video reward and the redeem-code dialog.
#include <gtest/gtest.h>

#include <set>

#include "client/player/player_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/rewards/buy_success_tip.h"
#include "menus/rewards/menu_shop_screens.h"
#include "menus/rewards/redeem.h"
#include "menus/rewards/spree_dialogs.h"
#include "menus/rewards/video_dialogs.h"
#include "services/ads/time_counter.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/spree/mod_spree.h"
#include "tests/menus/pay/pay_screens.h"
#include "ui/base/ui_info.h"

namespace {

using GameClient::AwardItem;
using GameClient::Client;
using KorviPlugin::Security::PlayerPrefsAES;
using test::ButtonNode;
using test::Node;
using test::TextNode;
using testbackend::Json;

// Puts the shop screens on top of the pay-screen fixture and adds helpers for building a tip
// board, reading its visible tips and running frames by the clock.
class Rewards : public test::PayScreens {
protected:
    void SetUp() override {
        PayScreens::SetUp();
        // Needs the game the base SetUp opened. Video::Host repeats this call after its Reopen for
        // the same reason.
        UI::InstallShopScreens();
    }
    void TearDown() override {
        // The reward list is static and outlives the fixture, so entries left here would still be
        // there for the next test in the same process.
        UI::UIInfo::RewardItems.clear();
        PayScreens::TearDown();
    }
    // Builds a bare tip board and gives it a parsed template whose Txt field points at the child
    // named Text. The template is set before the board is returned, so the tests can show tips at
    // once.
    UI::BuySuccessTip& Tips() {
        engine::Object& board = Make(Node("BuySuccessTip", R"({"type": "BuySuccessTip"})"));
        auto& tips = *board.get_component<UI::BuySuccessTip>();
        tips.tip = Parse(Node("Tip", R"({"type": "TipItem", "Txt": "Text"})", TextNode("Text")));
        return tips;
    }
    // Lists the texts of the tips now on screen, in the order of Items and not in the order of the
    // grants. Finished tips stay in Items as idle entries, so they are skipped here along with
    // handles that no longer point at anything.
    static std::vector<std::string> Visible(const UI::BuySuccessTip& tips) {
        std::vector<std::string> shown;
        for (const auto& handle : tips.Items)
            if (const UI::TipItem* tip = handle.get(); tip && !tip->Idle()) shown.push_back(tip->Txt.get()->text());
        return shown;
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, because the cast
    // alone truncates: 0.55 s gives 33 frames even if the float product falls just below 33.
    void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
    void Diamonds(std::int32_t n) { Player().Diamond = n; }
};

TEST_F(Rewards, TipsQueueHalfASecondApartAndAVisibleTipIsNeverTakenOver) {
    UI::BuySuccessTip& tips = Tips();
    tips.ShowTips({AwardItem(101, 1), AwardItem(101, 2), AwardItem(101, 3)});
    EXPECT_EQ(Visible(tips), (std::vector<std::string>{"Got Coinsx1"}));
    Seconds(0.25f);
    // A second grant while the first runs: its tips interleave with the first's.
    tips.ShowTips({AwardItem(102, 7), AwardItem(102, 8)});
    // The second list does not wait for the first: its first tip appears at once beside "Got
    // Coinsx1", which makes two at 0.25 s.
    EXPECT_EQ(Visible(tips).size(), 2u);
    Seconds(0.3f);  // 0.55 s: the first list's second tip
    EXPECT_EQ(Visible(tips).size(), 3u);
    Seconds(0.25f);  // 0.8 s: the second list's second tip
    EXPECT_EQ(Visible(tips).size(), 4u);
    Seconds(0.25f);  // 1.05 s: the first list's third tip
    const std::vector<std::string> shown = Visible(tips);
    EXPECT_EQ(shown.size(), 5u);
    // Compared as a set because the two lists interleave. The size check before it rules out a
    // duplicate that the set would hide.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()),
              (std::set<std::string>{"Got Coinsx1", "Got Coinsx2", "Got Coinsx3", "Got Diamondsx7", "Got Diamondsx8"}));
    // No tip had finished by 1.05 s, so each of the five needed an item of its own. Fewer items
    // would mean that a running tip had been given a new text.
    EXPECT_EQ(tips.Items.size(), 5u);
    // Every tip fades out; the next one reuses the first made.
    Seconds(3);
    EXPECT_TRUE(Visible(tips).empty());
    tips.ShowSingleTip(AwardItem(101, 80));
    EXPECT_EQ(tips.Items.size(), 5u);
    EXPECT_EQ(tips.Items[0].get()->Txt.get()->text(), "Got Coinsx80");
    EXPECT_EQ(Visible(tips).size(), 1u);
}

// Grants through the spree service and never calls the tip board itself, so it covers the path
// from a grant to the screen. RewardItems holds both rewards immediately, while the second tip
// still waits its half second.
TEST_F(Rewards, AGrantShowsItsTipsThroughTheServices) {
    UI::BuySuccessTip& tips = Tips();
    Client::Spree()->GetAllReward({AwardItem(101, 5), AwardItem(102, 6)});
    EXPECT_EQ(UI::UIInfo::RewardItems.size(), 2u);
    EXPECT_EQ(Visible(tips), (std::vector<std::string>{"Got Coinsx5"}));
    Seconds(0.55f);
    EXPECT_EQ(Visible(tips).size(), 2u);
}

// Builds the dialog with three reward slots, each an image, a name and an amount. Each slot's text
// begins with a comma because it is appended after the Close button. Body has to stay the first
// child, since Offer::BodyShown looks it up by position.
std::string SpreeDialogJson() {
    std::string slots;
    for (int i = 1; i <= 3; ++i)
        slots += ", " + Node("R" + std::to_string(i), R"({"type": "Image"})") + ", " + TextNode("N" + std::to_string(i)) +
                 ", " + TextNode("A" + std::to_string(i));
    return Node("SpreeDialog",
                R"({"type": "SpreeDialog", "Dialog": "Body", "Title": "Body/Title", "BtnName": "Body/Buy/Text",
                    "RewardImg": ["Body/R1", "Body/R2", "Body/R3"], "RewardName": ["Body/N1", "Body/N2", "Body/N3"],
                    "RewardAmount": ["Body/A1", "Body/A2", "Body/A3"], "Buy": "Body/Buy", "Close": "Body/Close"})",
                Node("Body", R"({"type": "UIEffectDialog"})",
                     TextNode("Title") + ", " + Node("Buy", R"({"type": "Button"})", TextNode("Text")) + ", " +
                         ButtonNode("Close") + slots));
}

class Offer : public Rewards {
protected:
    // The offer of a show point: free bundle 1, paid once-only bundle 3 (code 303).
    UI::SpreeDialog& Open(std::int32_t freeId = 1, std::int32_t paidId = 3) {
        // The show info and the stack entry are in place before the dialog is made, because the
        // tests read its data as soon as Open returns, without running a frame. An ID of 0 means
        // there is no bundle of that kind: Open(0, 3) starts directly on the paid one.
        Client::Spree()->CurrentShowInfo = GameClient::SpreeShowInfo(GameClient::ShowPoint::MainMenu, freeId, paidId);
        stack->Show(UI::DialogType::Spree);
        dialog = &Make(SpreeDialogJson());
        return *dialog->get_component<UI::SpreeDialog>();
    }
    // Looks at the body and not at the dialog object: while a payment is pending only the body is
    // hidden, and the dialog keeps its place on the stack.
    bool BodyShown() const { return dialog->child(0).active_self(); }
    // Points at the dialog of the latest Open. It dangles once a test destroys that object, until
    // Open is called again.
    engine::Object* dialog = nullptr;
};

TEST_F(Offer, AShowPointWithAnOfferOpensIt) {
    // Show point 1 (the main menu) offers free bundle 1 and paid bundle 3.
    Client::Spree()->ShowSpree = true;
    // Each row holds a free and a paid bundle ID, and the main menu reads row 1. The zeros in row
    // 0 mean no bundle, so arriving at EnterGame opens nothing.
    Client::Spree()->UpdateSpreeShowInfos(*KorviPlugin::Data::Json::JArray::OptParse("[[0, 0], [1, 3]]"));
    Client::Spree()->OnArriveShowPoint(GameClient::ShowPoint::EnterGame);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    Client::Spree()->OnArriveShowPoint(GameClient::ShowPoint::MainMenu);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::Spree);
}

TEST_F(Offer, ClosingTheFreeOfferShowsThePaidOne) {
    UI::SpreeDialog& offer = Open();
    EXPECT_EQ(UI::SpreeDialog::Ins(), &offer);
    EXPECT_EQ(offer.data->SpreeID, 1);
    EXPECT_EQ(Text(*dialog, "Body/Title"), "Gift");
    // Cancelling the free offer loads the paid bundle into the same dialog. The stack entry stays,
    // so the reference in offer remains valid and shows the new data.
    offer.OnCancel();
    EXPECT_EQ(offer.data->SpreeID, 3);
    EXPECT_EQ(Text(*dialog, "Body/Title"), "Once");
    EXPECT_TRUE(BodyShown());
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::Spree);
    // Closing the paid offer closes the dialog (after its closing animation).
    offer.OnCancel();
    // Twelve frames, enough for the closing animation to end. The stack is checked only after it.
    Seconds(0.2f);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(Offer, TakingTheFreeBundleOffersThePaidOneUnlessItWasBought) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "paid bundle bought before" : "paid bundle for sale");
        // The purchase flag is keyed by the bundle's code, 303, and not by its ID, 3. It is
        // written before Open so that this pass sees it.
        PlayerPrefsAES::SetInt("HasBuySpree303", bought ? 1 : 0);
        UI::SpreeDialog& offer = Open();
        const std::int32_t coins = Player().Coin;
        offer.OnBuy();  // free: granted at once
        // Bundle 1 holds 30 coins, and they arrive inside OnBuy with no payment step and no frame
        // in between.
        EXPECT_EQ(Player().Coin, coins + 30);
        if (bought) {
            EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
        } else {
            EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::Spree);
            EXPECT_EQ(offer.data->SpreeID, 3);
            EXPECT_TRUE(BodyShown());
            // The paid offer is still open in this pass. Left on the stack, it would spoil the
            // next pass's check that no dialog remains.
            stack->CloseDialogButton();
        }
        // The old dialog is destroyed and a frame is run before the next pass makes its own, so
        // the two passes do not share a dialog.
        dialog->destroy();
        Frames(1);
    }
}

TEST_F(Offer, AFailedPaymentShowsTheOfferAgainAndAPaidOneClosesIt) {
    UI::SpreeDialog& offer = Open(0, 3);
    // The test plays the store: it holds the bundle's own cost record and reports failure or
    // success on it by hand.
    GameClient::SpreeData& once = *Client::Spree()->GetSpreeDataByID(3);
    offer.OnBuy();
    EXPECT_FALSE(BodyShown());
    offer.OnBuy();  // a second press while it waits
    // One failure must settle the wait even though Buy was pressed twice. If the second press had
    // begun another payment, the offer would still be busy.
    once.CostInfo.CostFail();
    EXPECT_TRUE(BodyShown());  // to retry or to close
    EXPECT_FALSE(offer.Busy());
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::Spree);
    const std::int32_t coins = Player().Coin;
    offer.OnBuy();
    once.CostInfo.CostSuccess();
    // A repeated success report must not grant again: the balance grows by the bundle's 100 coins,
    // not by 200.
    once.CostInfo.CostSuccess();
    EXPECT_EQ(Player().Coin, coins + 100);
    EXPECT_EQ(PlayerPrefsAES::GetInt("HasBuySpree303", 0), 1);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(Offer, AGrantElsewhereLeavesAHiddenOfferAlone) {
    UI::SpreeDialog& offer = Open();
    stack->CloseDialogButton();
    // The offer is off the stack and inactive but still exists. If it reacted to the grant below
    // by closing the current dialog, it would close the unrelated CommonTip.
    dialog->set_active(false);
    stack->Show(UI::DialogType::CommonTip);
    Client::Spree()->GetAllReward({AwardItem(101, 1)});
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::CommonTip);
    (void)offer;
}

TEST_F(Offer, AutoBuyStartsThePaidBundlesPaymentAndTheBoughtDialogConfirms) {
    // Set before Open, so the dialog finds it when it appears.
    Client::Spree()->AutoBuy = true;
    UI::SpreeDialog& offer = Open(0, 3);
    GameClient::SpreeData& once = *Client::Spree()->GetSpreeDataByID(3);
    // The payment does not start on opening. It is pending only after the 0.4 s run below, which
    // is 24 frames.
    EXPECT_FALSE(once.CostInfo.Pending());
    Seconds(0.4f);
    ASSERT_TRUE(once.CostInfo.Pending());
    EXPECT_FALSE(BodyShown());
    once.CostInfo.CostSuccess();
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    // The bought dialog shows the granted list and, when hidden, confirms the offer.
    std::string slots;
    // Here the slots are the only children, so the first one has no leading comma, unlike in
    // SpreeDialogJson, where they follow other nodes.
    for (int i = 1; i <= 3; ++i)
        slots += std::string(i > 1 ? ", " : "") + Node("R" + std::to_string(i), R"({"type": "Image"})") + ", " +
                 TextNode("N" + std::to_string(i)) + ", " + TextNode("A" + std::to_string(i));
    engine::Object& bought = Make(Node("Bought",
                                       R"({"type": "BuySpreeSuccessDialog", "RewardImg": ["R1", "R2", "R3"],
                                           "RewardName": ["N1", "N2", "N3"], "RewardAmount": ["A1", "A2", "A3"]})",
                                       slots));
    // The first slot carries the paid bundle's reward, 100 of item 101, which this test's tables
    // call "Coins".
    EXPECT_EQ(Text(bought, "N1"), "Coins");
    EXPECT_EQ(Text(bought, "A1"), "x100");
    (void)offer;
}

// For dialogs that pay out for a video or for diamonds. Tests that play a video choose its outcome
// with Host before making any object, because Host reopens the game.
class Video : public Rewards {
protected:
    // Videos complete after `delay` frames.
    void Host(const char* outcome, int delay = 3) {
        // The host always has a video ready, and the outcome decides whether it counts as watched.
        // Reopening discards what SetUp had prepared, so the shop screens are installed again.
        Reopen(nlohmann::json{{"video", {{"ready", true}, {"outcome", outcome}, {"delay", delay}}}});
        UI::InstallShopScreens();
    }
};

TEST_F(Video, TheSurpriseBoxForExactly200DiamondsLeavesNone) {
    engine::Object& made = Make(Node("Box", R"({"type": "SurpriseBoxDialog", "txtDes": "Des", "txtCost": "Cost"})",
                                    TextNode("Des") + ", " + TextNode("Cost")));
    auto& box = *made.get_component<UI::SurpriseBoxDialog>();
    EXPECT_EQ(Text(made, "Cost"), "200");
    // The box picks its own type when made, so only the range is checked. The type is then fixed
    // to Atk to make the bonus below predictable.
    const int type = int(box.boxType);
    EXPECT_TRUE(type >= 1 && type <= 3);
    box.boxType = UI::SurpriseBoxType::Atk;
    stack->Show(UI::DialogType::SurpriseBox);
    // One diamond short of the price: the press must leave the balance alone and only post the
    // notice. With exactly 200 it must go through.
    Diamonds(199);
    box.BtnCost();
    EXPECT_EQ(Player().Diamond, 199);
    EXPECT_EQ(UI::UIInfo::TipDialogTxt, "Not enough diamonds!");
    Diamonds(200);
    auto& bonus = ui->add_component<GameClient::TomorrowRefresh>();
    // Starts from 1 so that a single grant reads 1.1. If the second press granted again, the value
    // would pass that.
    bonus.Atk_Up_Percent = 1;
    box.BtnCost();
    box.BtnCost();
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_FLOAT_EQ(bonus.Atk_Up_Percent, 1.1f);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(Video, TheSurpriseBoxGrantsOnTheFrameAfterTheVideoOnce) {
    Host("complete");
    engine::Object& made = Make(Node("Box", R"({"type": "SurpriseBoxDialog"})"));
    auto& box = *made.get_component<UI::SurpriseBoxDialog>();
    box.boxType = UI::SurpriseBoxType::Atk;
    stack->Show(UI::DialogType::SurpriseBox);
    box.BtnAds();
    box.BtnAds();  // a second video asked before the first finished
    // Waits for the flag or for the closed dialog, whichever comes first. A grant made in the
    // completion frame itself would end the wait too and then fail the next check.
    ASSERT_TRUE(FramesUntil([&] { return box.isRefresh || stack->CurrentDialogType() == UI::DialogType::None; }));
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::SurpriseBox);  // the flag only; the grant comes next frame
    // Long enough for the second video, asked in the same frame with the same three-frame delay,
    // to finish as well. A second close would take away the entry underneath.
    Frames(10);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    EXPECT_EQ(stack->Stack().size(), 1u);  // closed once
}

TEST_F(Video, TheHeroUnlockForExactly200DiamondsOrAVideoRunsItsActionOnce) {
    Host("complete");
    engine::Object& made = Make(Node("Unlock", R"({"type": "AdUnlockHeroDialog"})"));
    auto& unlock = *made.get_component<UI::AdUnlockHeroDialog>();
    int unlocked = 0;
    unlock.Action = [&] { ++unlocked; };
    stack->Show(UI::DialogType::AdUnlockHero);
    Diamonds(200);
    unlock.BtnCost();
    // The second press comes after the dialog has been paid for and closed. It must neither run
    // the action again nor take the balance below zero.
    unlock.BtnCost();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    // Opened again: by video, granted on the frame after the completion. The
    // first opening's action went with its closing.
    made.set_active(false);
    // Hiding the dialog drops its action, so one has to be set after each activation. Setting it
    // before set_active(true) is not what is tested here.
    EXPECT_FALSE(unlock.Action);
    made.set_active(true);
    unlock.Action = [&] { ++unlocked; };
    stack->Show(UI::DialogType::AdUnlockHero);
    unlock.BtnAds();
    ASSERT_TRUE(FramesUntil([&] { return unlocked == 2; }));
    // A few more frames would expose an action that ran again after the one completion.
    Frames(5);
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(Video, ACancelledVideoGrantsNothing) {
    Host("cancel");
    engine::Object& made = Make(Node("Up", R"({"type": "FreeUpWeaponDialog"})"));
    auto& up = *made.get_component<UI::FreeUpWeaponDialog>();
    int upgraded = 0;
    up.Action = [&] { ++upgraded; };
    stack->Show(UI::DialogType::FreeUpWeapon);
    up.BtnAds();
    // Far more than the three-frame delay, so the cancelled result has arrived by now and the
    // missing upgrade is not just a matter of waiting. The dialog stays open.
    Frames(20);
    EXPECT_EQ(upgraded, 0);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::FreeUpWeapon);
}

TEST_F(Video, TheMainMenuVideoGives80DiamondsAndItsTip) {
    Host("complete");
    UI::BuySuccessTip& tips = Tips();
    // Set apart from the tip's 80 on purpose of the checks below: the balance must follow this
    // value, while the text does not.
    Client::Ads()->WatchVideoReward = 50;
    engine::Object& made = Make(Node("Ok", R"({"type": "BtnWatchVideoOk"})"));
    auto& button = *made.get_component<UI::BtnWatchVideoOk>();
    stack->Show(UI::DialogType::WatchVideo);
    const std::int32_t diamonds = Player().Diamond;
    button.onClick();
    ASSERT_TRUE(FramesUntil([&] { return Player().Diamond != diamonds; }));
    EXPECT_EQ(Player().Diamond, diamonds + 50);
    EXPECT_FALSE(Client::Ads()->isCanWatchVideo);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
    // The tip names the usual reward, item 101 (the diamond in the shipped
    // tables, named "Coins" in this test's), 80 of it, whatever the configured one.
    EXPECT_EQ(Visible(tips), (std::vector<std::string>{"Got Coinsx80"}));
}

// Opens the redeem dialog against a backend that knows one code, GIFT-1, worth 80 of item 101.
class Redeem : public Rewards {
protected:
    void SetUp() override {
        // The script has to be in place before the base SetUp starts the game against this
        // backend.
        backend.set_script(Json{{"redeemCodes", {{"GIFT-1", {{101, 80}}}}}});
        Rewards::SetUp();
        stack->Show(UI::DialogType::ExchangeReward);
        made = &Make(Node("Redeem",
                          R"({"type": "Button"}, {"type": "BtnGetExChange", "labError": "Error", "ExchangeCode": "Field"})",
                          TextNode("Error") + ", " +
                              Node("Field", R"({"type": "InputField", "text_component": "Field/Text"})", TextNode("Text"))));
        button = made->get_component<UI::BtnGetExChange>();
        field = button->ExchangeCode.get();
    }
    engine::Object* made = nullptr;
    UI::BtnGetExChange* button = nullptr;
    engine::ui::InputField* field = nullptr;
};

TEST_F(Redeem, AnEmptyCodeShowsTheErrorAndSendsNothing) {
    // Nothing, plain spaces, and a mix ending in a multi-byte UTF-8 space: trimming has to reduce
    // all three to an empty code, so handling ASCII blanks alone would not pass.
    for (const char* typed : {"", "   ", "\t \xE3\x80\x80"}) {
        field->set_text(typed);
        button->OnClick();
        EXPECT_EQ(Text(*made, "Error"), "Please enter a redeem code.");
    }
    // Gives a wrongly sent request time to reach the backend before the count is taken.
    Frames(20);
    EXPECT_EQ(backend.count("Client.UseRedeemCode"), 0u);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::ExchangeReward);
}

TEST_F(Redeem, TheCodeIsSentTrimmedAndLimitedAndItsRewardsGranted) {
    EXPECT_EQ(UI::BtnGetExChange::CleanCode("  GIFT-1 \n"), "GIFT-1");
    // Codes are cut to 32 characters: 40 letters go in and 32 come out. The input field's own
    // limit, checked below, is the same number.
    EXPECT_EQ(UI::BtnGetExChange::CleanCode(std::string(40, 'A')), std::string(32, 'A'));
    // The newline and the control character each become one space, so a service's error stays on
    // one line of the label.
    EXPECT_EQ(UI::BtnGetExChange::PlainError("bad\ncode\x01!"), "bad code !");
    EXPECT_EQ(field->character_limit, 32);
    field->set_text(" GIFT-1 ");
    const std::int32_t coins = Player().Coin;
    button->OnClick();
    button->OnClick();  // while the answer is awaited
    ASSERT_TRUE(FramesUntil([&] { return Player().Coin != coins; }));
    const auto requests = backend.requests("Client.UseRedeemCode");
    // Two presses, one request: the button ignores presses while it waits. The assertion also
    // guards the index into the list below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params()["code"], "GIFT-1");
    EXPECT_EQ(Player().Coin, coins + 80);
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::None);
}

TEST_F(Redeem, AnUnknownCodeShowsTheServicesErrorAndStaysOpen) {
    // The quotes are part of the typed code. They must be escaped in the request, or they would
    // end the JSON string early.
    field->set_text("\"WRONG\"");
    button->OnClick();
    ASSERT_TRUE(FramesUntil([&] { return !button->Waiting(); }));
    // The wording comes from the service, so only its presence is checked.
    EXPECT_FALSE(Text(*made, "Error").empty());
    const auto requests = backend.requests("Client.UseRedeemCode");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params()["code"], "\"WRONG\"");  // inside the JSON body, as typed
    EXPECT_EQ(stack->CurrentDialogType(), UI::DialogType::ExchangeReward);
}

}  // namespace
