/*
 * Runs the bundle offer and the dialog that lists what was given. Enabling the offer picks a
 * bundle into data; buying hides the body and starts the payment. A failure brings the body back,
 * while a success leaves the next step to the grant: when the success dialog is disabled it calls
 * OnGetRewardConfirm through ins_, and the offer moves from the free bundle to the paid one or
 * closes. busy_ keeps a second payment or a cancel from cutting into a running one.
 */
#include "menus/rewards/spree_dialogs.h"

#include "client/core/client.h"
#include "engine/base/log.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "menus/pay/pay_goods.h"
#include "services/spree/mod_spree.h"
#include "ui/base/ui_info.h"
#include "ui/roots/ui_effect_dialog.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

void ResumeInLevel() {
    const MainUIController* ui = MainUIController::Instance();
    if (ui && ui->CurrentMenuType() == MenuType::Game)
        if (Games::GameManager* manager = Games::GameManager::Ins()) manager->ResumeGame();
}

std::string CostTypeName(GameClient::CostType type) { return type == GameClient::CostType::RMB ? "RMB" : "Free"; }

}  // namespace

// --- SpreeDialog ---

void SpreeDialog::on_create() {
    ins_ = engine::Handle<SpreeDialog>(this);
    const engine::Handle<SpreeDialog> self(this);
    if (engine::ui::Button* buy = Buy.get())
        buy->on_click.add([self] {
            if (SpreeDialog* d = self.get()) d->OnBuy();
        });
    if (engine::ui::Button* close = Close.get())
        close->on_click.add([self] {
            if (SpreeDialog* d = self.get()) d->OnCancel();
        });
}

void SpreeDialog::on_destroy() {
    // Cleared only while it still points here, so a newer dialog that has already registered
    // itself keeps its entry.
    if (ins_.get() == this) ins_.reset();
}

void SpreeDialog::on_enable() {
    const GameClient::ModSpree* spree = GameClient::Client::Spree();
    // Held as a copy, so the offer on screen keeps its bundles even if the module moves to another
    // show point.
    currentShowInfo = spree ? spree->CurrentShowInfo : std::nullopt;
    data = nullptr;
    if (spree && currentShowInfo) {
        // ID 0 means no bundle. With FreeSpreeID 0 and RMBSpreeID 7, data stays null here and the
        // next line takes bundle 7; a free ID that finds no data falls back the same way.
        if (currentShowInfo->FreeSpreeID != 0) data = spree->GetSpreeDataByID(currentShowInfo->FreeSpreeID);
        if (!data) data = PaidBundle();
    }
    SetSpreeData();
    ShowBody(true);
}

GameClient::SpreeData* SpreeDialog::PaidBundle() const {
    const GameClient::ModSpree* spree = GameClient::Client::Spree();
    if (!spree || !currentShowInfo || currentShowInfo->RMBSpreeID == 0) return nullptr;
    return spree->GetSpreeDataByID(currentShowInfo->RMBSpreeID);
}

bool SpreeDialog::IsFree(const GameClient::SpreeData* spree) const {
    return spree && currentShowInfo && currentShowInfo->FreeSpreeID != 0 && spree->SpreeID == currentShowInfo->FreeSpreeID;
}

bool SpreeDialog::PaidOnOffer() const {
    const GameClient::SpreeData* paid = PaidBundle();
    // A bundle with IsBuyMore can be sold repeatedly; without it, one earlier purchase of its pay
    // code ends the offer.
    return paid && (paid->IsBuyMore || !GameClient::ModSpree::HasBought(paid->CostInfo.PayCode));
}

void SpreeDialog::ShowBody(bool show) {
    if (engine::Object* body = Dialog.get(); body && body->active_self() != show) body->set_active(show);
}

void SpreeDialog::SetSpreeData() {
    if (!data) {
        engine::log::warning("[Spree] the bundle dialog has no bundle to offer");
        return;
    }
    SetText(Title, data->SpreeName);
    SetText(BtnName, LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1"));
    SetRewardData(data->Contents, RewardImg, RewardName, RewardAmount);
    const GameClient::ModSpree* spree = GameClient::Client::Spree();
    // Only an RMB bundle is bought automatically, and the routine is started only on an active
    // dialog.
    if (spree && spree->AutoBuy && data->CostInfo.CostType == GameClient::CostType::RMB && is_active_and_enabled())
        start_routine(AutoBuy());
}

engine::Routine SpreeDialog::AutoBuy() {
    co_await engine::wait_real_seconds(0.3f);
    MainUIController* ui = MainUIController::Instance();
    if (!ui) co_return;
    // The current dialog is read after the wait, since it may have changed meanwhile; with neither
    // of the two in front, nothing is bought.
    if (ui->CurrentDialogType() == DialogType::Spree) {
        OnBuy();
    } else if (ui->CurrentDialogType() == DialogType::BuySpreeSuccess) {
        ui->CloseDialogButton();
        OnBuy();
    }
}

void SpreeDialog::OnBuy() {
    if (!data) return;
    if (!busy_.Begin(Buy.get())) {
        engine::log::info("[Spree] a bundle payment is under way: the press is ignored");
        return;
    }
    ShowBody(false);
    // Remembers the bundle being paid for, since data may point to another one when the result
    // arrives.
    GameClient::SpreeData* spree = data;
    BuySpree(*spree, [self = engine::Handle<SpreeDialog>(this), spree](bool success) {
        SpreeDialog* dialog = self.get();
        // Ended on success and failure alike, otherwise Buy and Close would stay blocked.
        if (dialog) dialog->busy_.End();
        if (success) {
            engine::log::info("==>Buy spree success, costtype : " + CostTypeName(spree->CostInfo.CostType));
            return;  // the grant confirms the dialog (OnGetRewardConfirm)
        }
        // Not paid: the offer stands again, to retry or to close (the level
        // behind it stays paused until it closes).
        if (dialog && dialog->object().active_in_hierarchy()) dialog->ShowBody(true);
    });
}

void SpreeDialog::OnGetRewardConfirm() {
    // Only a grant while the offer is up concerns it (the dialog object
    // outlives its showing, and other screens grant too).
    if (!object().active_in_hierarchy()) return;
    // After the free bundle's grant the paid one takes its place if it can still be bought. After
    // the paid bundle's own grant IsFree is false, so the offer closes.
    if (IsFree(data) && PaidBundle()) {
        if (!PaidOnOffer()) {
            CloseAndResume();
        } else {
            data = PaidBundle();
            SetSpreeData();
            // OnBuy hid the body for the free bundle, so it has to be shown again for the paid
            // one.
            ShowBody(true);
        }
        return;
    }
    CloseAndResume();
}

void SpreeDialog::OnCancel() {
    if (busy_.Busy()) return;
    if (IsFree(data) && PaidOnOffer()) {
        ShowBody(false);
        data = PaidBundle();
        SetSpreeData();
        ShowBody(true);
        return;
    }
    if (engine::Object* body = Dialog.get())
        if (auto* effect = body->get_component<UIEffectDialog>()) effect->PlayUIAnimation(false);
    // The short wait lets the closing animation play before the dialog goes.
    DelayClose(0.1f);
}

void SpreeDialog::DelayClose(float time) {
    if (!is_active_and_enabled()) return;
    start_routine(DelayCloseRoutine(time));
}

engine::Routine SpreeDialog::DelayCloseRoutine(float time) {
    co_await engine::wait_real_seconds(time);
    CloseAndResume();
}

void SpreeDialog::CloseAndResume() {
    MainUIController* ui = MainUIController::Instance();
    // The level is resumed even when another dialog is in front and nothing is closed here.
    if (ui && ui->CurrentDialogType() == DialogType::Spree) ui->CloseDialogButton();
    ResumeInLevel();
}

// --- BuySpreeSuccessDialog ---

void BuySpreeSuccessDialog::on_enable() {
    // Copies the shared list at opening, so UIInfo::RewardItems has to be filled before this
    // dialog is shown.
    data = UIInfo::RewardItems;
    SetRewardData(data, RewardImg, RewardName, RewardAmount);
}

void BuySpreeSuccessDialog::on_disable() {
    if (SpreeDialog* spree = SpreeDialog::Ins()) spree->OnGetRewardConfirm();
}

}  // namespace UI
