/*
 * Carries a purchase from the press to the granted goods. Coin packs settle within the call, while
 * store products and bundles hand a callback to the payment and finish when it reports. Whoever
 * starts a purchase pairs PurchaseBusy's Begin with End, typically from the done callback. The
 * screens are reached through instances that may be absent, in which case the sound, tip or
 * refresh is skipped and the purchase itself goes on.
 */
#include "menus/pay/purchases.h"

#include <memory>
#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "foundation/localization/localized_util.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/main/top_board.h"
#include "services/pay/mod_iap.h"
#include "services/spree/mod_cash.h"
#include "services/spree/mod_spree.h"
#include "services/spree/shop_screens.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/tips.h"

namespace UI {

bool PurchaseBusy::Begin(engine::ui::Selectable* control) {
    if (busy_) return false;
    busy_ = true;
    control_ = engine::Handle<engine::ui::Selectable>(control);
    if (control) control->set_interactable(false);
    return true;
}

void PurchaseBusy::End() {
    // The control is held by handle because the outcome may arrive long after the press; if it has
    // gone by then, only the flag is cleared.
    busy_ = false;
    if (engine::ui::Selectable* control = control_.get()) control->set_interactable(true);
    control_.reset();
}

namespace {

void Play(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

// Text tables write a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
    // The two characters become one, so the search resumes just past the inserted break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void PlayBuySound() { Play(AudioName::Audio_Buy); }
void PlayErrorSound() { Play(AudioName::Audio_Error); }
void PlayCloseSound() { Play(AudioName::Audio_Button_Close); }

void ShowNotice(const std::string& text) {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(TipType::Notice, text);
}

void ShowCommonTip(const std::string& text) {
    // Set before Show, so the dialog finds its text when it opens.
    CommonTipDialog::TipStr = WithLineBreaks(text);
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::CommonTip);
}

void RefreshTopBoard() {
    if (TopBoard* top = TopBoard::instance()) top->UpdateInfo();
}

bool BuyCoinPack(const GameClient::CashData& pack) {
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    // UseDiamond both checks and takes the price, so coins are added only once it has succeeded.
    if (!player || !player->UseDiamond(pack.Price)) return false;
    player->GetCoin(pack.Amount, false);
    return true;
}

void BuyProduct(const GameClient::IAPProduct& product, std::function<void(bool)> done) {
    // Shared so that a second report of the same payment finds it spent.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    product.Consumable(
        [pending](const GameClient::IAPProduct::JRef<GameClient::IAPProduct::JArray>& results) {
            if (!*pending) {
                engine::log::warning("[Pay] a purchase reported twice: the second report is ignored");
                return;
            }
            // Emptied before the grant and the callback run, so a second report arriving even
            // during them meets the check above and grants nothing.
            std::function<void(bool)> finish = std::move(*pending);
            *pending = nullptr;
            GameClient::ModIAP* iap = GameClient::Client::IAP();
            // A missing purchase module counts as not granted, which shows the tip and passes
            // false on.
            const bool granted = iap && iap->UpdateResults(results, false);
            if (!granted) ShowCommonTip(LocalizedUtil::t("UI_COMMONTIPDIALOG_ONDISABLE"));
            if (finish) finish(granted);
        },
        false);
}

void GrantSpree(const GameClient::SpreeData& spree) {
    // Copied: the grant may replace the table the bundle lives in.
    const std::vector<GameClient::AwardItem> contents = spree.Contents;
    // The flag and the pay code are read up front for the same reason as the contents: nothing
    // below may touch the bundle once the grant has started. Pay code 12, for example, gives the
    // key "HasBuySpree12".
    const bool once = !spree.IsBuyMore;
    const std::int32_t payCode = spree.CostInfo.PayCode;
    GameClient::ShopScreens::Current().SetRewardItems(contents);
    // Marked before the grant, whose save then stores the mark with the items.
    if (once) KorviPlugin::Security::PlayerPrefsAES::SetInt("HasBuySpree" + std::to_string(payCode), 1);
    if (GameClient::ModSpree* spreeModule = GameClient::Client::Spree()) spreeModule->GetAllReward(contents);
}

void BuySpree(GameClient::SpreeData& spree, std::function<void(bool)> done) {
    GameClient::SpreeData* target = &spree;
    // The bundle is captured by address, so it must stay in place until the payment reports. The
    // grant comes before done, so done sees the contents already given, and the bundle isn't used
    // after the grant.
    spree.CostInfo.Cost([target, done = std::move(done)](bool success) {
        if (success) GrantSpree(*target);
        if (done) done(success);
    });
    // A free bundle has nothing to pay: its cost succeeds at once. Paid ones
    // wait for the payment outside the game.
    if (spree.CostInfo.CostType == GameClient::CostType::Free) spree.CostInfo.CostSuccess();
}

}  // namespace UI
