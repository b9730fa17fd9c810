/*
 * Runs the confirmation dialogs that stand between choosing goods and paying for them. The chosen
 * item is left in a static of another class; the dialog reads it, fills its texts, and starts the
 * purchase on Buy. The three BuyConfirmDialog kinds share one path of press, one frame's wait and
 * BuyStep, with a busy mark that has to be given back through Finish on every way out. They differ
 * in when the dialog closes: coins are settled on the spot, diamonds close before the payment
 * answers, and a spree stays open until it succeeds. IsBuyDialog pays through its own callback,
 * and list items only display a pack.
 */
#include "menus/pay/buy_dialogs.h"

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "menus/pay/pay_board.h"
#include "menus/pay/pay_goods.h"
#include "menus/pay/pay_panels.h"
#include "services/pay/mod_iap.h"
#include "services/spree/mod_cash.h"
#include "services/spree/spree_data.h"
#include "ui/base/ui_info.h"
#include "ui/boards/failure_boards.h"
#include "ui/hud/game_play_board.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"
#include "ui/toolkit/tips.h"

namespace UI {
namespace {

void StepBack() {
    if (MainUIController* ui = MainUIController::Instance()) ui->MenuBackButton();
}

void Bind(const engine::Handle<engine::ui::Button>& button, std::function<void()> action) {
    // No subscription is returned or kept, so the actions passed in capture a handle and check it
    // before use.
    if (engine::ui::Button* b = button.get()) b->on_click.add(std::move(action));
}

// Dialogs keep the gamepad's selection while they are shown.
void KeepSelected(engine::Component& dialog) {
    engine::ui::UISystem& ui = engine::ui::UISystem::of(dialog.world());
    // A selection change in progress is left to finish; the next frame's call tries again.
    if (ui.events().changing_selection()) return;
    const engine::ui::NodeId self = ui.node(dialog.object());
    if (ui.events().selected() != self) ui.events().set_selected(self);
}

bool IsSubmitOrCancel(engine::ui::EventKind kind) {
    return kind == engine::ui::EventKind::Submit || kind == engine::ui::EventKind::Cancel;
}

}  // namespace

// --- BuyConfirmDialog ---

void BuyConfirmDialog::on_create() {
    const engine::Handle<BuyConfirmDialog> self(this);
    Bind(Buy, [self] {
        if (BuyConfirmDialog* d = self.get()) d->BuyOnclick();
    });
    Bind(Cancel, [self] {
        if (BuyConfirmDialog* d = self.get()) d->CancelOnclick();
    });
}

void BuyConfirmDialog::UpdateInfo() { start_routine(ReadLater()); }

engine::Routine BuyConfirmDialog::ReadLater() {
    // The selection is read one frame after the request, so a choice stored later in the same
    // frame still counts.
    co_await engine::next_frame();
    ReadData();
}

void BuyConfirmDialog::BuyOnclick() {
    // Begin takes the busy mark and fails while it is held, so a double press can't start two
    // purchases. From here on, each path has to end in Finish or Buy stays blocked.
    if (!busy_.Begin(Buy.get())) {
        engine::log::info("[Pay] a purchase is under way: the press is ignored");
        return;
    }
    // Raised before the routine starts, and taken back together with the busy mark if it can't be
    // started.
    stepWaiting_ = true;
    if (!start_routine(BuyOnclickIEnumerator())) {
        stepWaiting_ = false;
        Finish();
    }
}

engine::Routine BuyConfirmDialog::BuyOnclickIEnumerator() {
    co_await engine::next_frame();
    // Lowered before BuyStep, because that step may close the dialog. on_disable then finds the
    // flag down and leaves the busy mark to the purchase itself, which may still be waiting for
    // its payment.
    stepWaiting_ = false;
    BuyStep();
}

void BuyConfirmDialog::on_disable() {
    // Closed before the buy step ran: nothing was bought, so Buy works again.
    if (stepWaiting_) {
        stepWaiting_ = false;
        Finish();
    }
}

void BuyConfirmDialog::on_update() { KeepSelected(*this); }

bool BuyConfirmDialog::handles(engine::ui::EventKind kind) const { return IsSubmitOrCancel(kind); }

void BuyConfirmDialog::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) {
    // handles lets through only Submit and Cancel, so the other branch means Cancel.
    if (kind == engine::ui::EventKind::Submit) BuyOnclick();
    else CancelOnclick();
    data.used = true;
}

// --- CheckIsBuyMoneyDialog ---

void CheckIsBuyMoneyDialog::ReadData() {
    data = UIInfo::SelectBuyCash;
    // With nothing chosen the texts keep their old content, and BuyStep later finds the null and
    // only finishes.
    if (!data) return;
    SetText(price, std::to_string(data->Price) + LocalizedUtil::t("UI_CHECKISBUYMONEYDIALOG_UPDATEINFO"));
    SetText(Goods, LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1") + data->Name);
}

void CheckIsBuyMoneyDialog::BuyStep() {
    const GameClient::CashData* pack = data;
    if (!pack) {
        Finish();
        return;
    }
    // The result is known on return, so sound, notice, refresh and closing follow in line without
    // a callback.
    if (BuyCoinPack(*pack)) {
        PlayBuySound();
        ShowNotice(LocalizedUtil::t("UI_CHECKISBUYMONEYDIALOG_BUYONCLICKIENUMERATOR") + pack->Name);
    } else {
        PlayErrorSound();
        ShowNotice(LocalizedUtil::t("UI_CHECKISBUYMONEYDIALOG_BUYONCLICKIENUMERATOR_1"));
    }
    RefreshTopBoard();
    Finish();
    StepBack();
}

void CheckIsBuyMoneyDialog::CancelOnclick() { StepBack(); }

// --- CheckIsBuyDiamondDialog ---

void CheckIsBuyDiamondDialog::ReadData() {
    data = PayDiamondBoard::SelectBuyProduct;
    if (!data) return;
    SetText(price, ProductPrice(*data));
    SetText(Goods, LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1") + data->Name);
}

void CheckIsBuyDiamondDialog::BuyStep() {
    if (data) {
        // The payment may answer after the dialog has closed, since StepBack below doesn't wait
        // for it. Sound and top bar therefore work without the dialog, and only Finish goes
        // through the handle.
        BuyProduct(*data, [self = engine::Handle<CheckIsBuyDiamondDialog>(this)](bool granted) {
            if (granted) PlayBuySound();
            RefreshTopBoard();
            if (CheckIsBuyDiamondDialog* dialog = self.get()) dialog->Finish();
        });
    } else {
        Finish();
    }
    StepBack();
}

void CheckIsBuyDiamondDialog::CancelOnclick() {
    PlayCloseSound();
    StepBack();
}

// --- CheckIsBuySpreeDialog ---

void CheckIsBuySpreeDialog::ReadData() {
    data = UIInfo::SelectBuySpree;
    if (!data) return;
    SetText(price, SpreePrice(*data));
    SetText(Goods, LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1") + data->SpreeName);
}

void CheckIsBuySpreeDialog::BuyStep() {
    if (!data) {
        Finish();
        return;
    }
    BuySpree(*data, [self = engine::Handle<CheckIsBuySpreeDialog>(this)](bool success) {
        CheckIsBuySpreeDialog* dialog = self.get();
        // Comes before the success test, so a failed payment also frees Buy for another try.
        if (dialog) dialog->Finish();
        // A failed or cancelled payment leaves the dialog open: buy again or cancel.
        if (!success) return;
        PlayBuySound();
        if (PaySpreeBoard* board = PaySpreeBoard::Ins()) board->UpdateInfo();
        // Back first: the message then stands over the pay menu instead of
        // being taken down with the confirmation.
        if (dialog && dialog->object().active_in_hierarchy()) StepBack();
        ShowCommonTip(LocalizedUtil::t("UI_CHECKISBUYSPREEDIALOG_BUYONCLICKIENUMERATOR"));
    });
}

void CheckIsBuySpreeDialog::CancelOnclick() {
    PlayCloseSound();
    StepBack();
}

// --- IsOpenShopBoardDialog ---

void IsOpenShopBoardDialog::on_create() {
    const engine::Handle<IsOpenShopBoardDialog> self(this);
    Bind(Yes, [self] {
        if (IsOpenShopBoardDialog* d = self.get()) d->YesOnclick();
    });
    Bind(No, [self] {
        if (IsOpenShopBoardDialog* d = self.get()) d->NoOnclick();
    });
}

void IsOpenShopBoardDialog::YesOnclick() {
    // The question leaves the stack first, so the menu type read below is that of the menus
    // without it.
    StepBack();
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    // The diamond shop is the pay menu's diamond panel.
    if (ui->CurrentMenuType() != MenuType::Pay) ui->Show(MenuType::Pay);
    // Looked up only after the pay menu has been shown, as the panel is chosen on its board.
    if (PayBoard* board = PayBoard::Ins()) board->ShowPanel(PayPanel::Diamond);
}

void IsOpenShopBoardDialog::NoOnclick() {
    StepBack();
    const MainUIController* ui = MainUIController::Instance();
    // Checked after the step back. Only a refusal over the survive failure menu calls
    // SetIsCountDown; YesOnclick goes to the pay menu without it.
    if (ui && ui->CurrentMenuType() == MenuType::SurviveFailure)
        if (SurviveFailureBoard* board = SurviveFailureBoard::Ins()) board->SetIsCountDown();
}

bool IsOpenShopBoardDialog::handles(engine::ui::EventKind kind) const { return IsSubmitOrCancel(kind); }

void IsOpenShopBoardDialog::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) {
    if (kind == engine::ui::EventKind::Submit) YesOnclick();
    else NoOnclick();
    data.used = true;
}

void IsOpenShopBoardDialog::on_update() { KeepSelected(*this); }

// --- IsBuyDialog ---

void IsBuyDialog::on_create() {
    // The list is fetched once here, and on_enable then picks from it by index. Without the IAP
    // module it stays empty and no index is valid.
    if (const GameClient::ModIAP* iap = GameClient::Client::IAP()) datas = iap->GetAllIAPData();
    const engine::Handle<IsBuyDialog> self(this);
    Bind(ensure, [self] {
        if (IsBuyDialog* d = self.get()) d->EnsureButton();
    });
    Bind(cancel, [self] {
        if (IsBuyDialog* d = self.get()) d->CancelButton();
    });
}

void IsBuyDialog::on_enable() {
    index = UIInfo::SelectCPayItemID;
    // With four packs the indices 0 to 3 are valid; -1 or 4 gives null, which leaves the name as
    // it was and makes EnsureButton do nothing.
    data = index >= 0 && index < static_cast<int>(datas.size()) ? datas[index] : nullptr;
    if (data) SetText(Name, "\"" + data->Name + "\"");
}

void IsBuyDialog::EnsureButton() {
    // The pack is tested before Begin, so a press without one doesn't take the busy mark.
    if (!data || !busy_.Begin(ensure.get())) return;
    // Captured apart from the dialog: the grant must still reach the player if the dialog is gone,
    // and must be for this pack even if data has since moved to another.
    GameClient::IAPData* pack = data;
    // The diamonds come only with a payment that went through.
    pack->CostInfo.Cost([self = engine::Handle<IsBuyDialog>(this), pack](bool success) {
        // Released for both outcomes, before a failure returns.
        if (IsBuyDialog* dialog = self.get()) dialog->busy_.End();
        if (!success) return;
        if (GameClient::PlayerInfo* player = GameClient::Client::Player()) player->GetDiamond(pack->Amount);
        if (GameTopBoard* top = GameTopBoard::Instance()) top->UpdateDiamondNumber();
        RefreshTopBoard();
        StepBack();
    });
}

void IsBuyDialog::CancelButton() { StepBack(); }

// --- IAPBoardListItem ---

void IAPBoardListItem::UpdateListItemData(const GameClient::IAPData& data, int index) {
    // Keeps the address, not a copy, so the caller's record has to outlive this item's use of it.
    Data = &data;
    SetText(Title, data.Name);
    SetText(Price, std::to_string(data.Price));
    SetText(DiamondCount, std::to_string(data.Amount));
    Index = index;
    // ID 3 gives "Icon_Diamond_3", while 5 and above share "Icon_Diamond_4".
    if (engine::ui::Image* icon = Icon.get())
        icon->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Menu),
                                                 "Icon_Diamond_" + std::to_string(data.ID < 5 ? data.ID : 4)));
}

}  // namespace UI
