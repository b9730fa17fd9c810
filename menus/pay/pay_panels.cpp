/*
 * Runs the three goods panels of the pay menu. PayPanelBoard holds the common part: it builds
 * entries from Count and DataAt, tracks the selected one and takes gamepad events, while each
 * derived board supplies the data and the purchase. A click either opens a confirmation dialog or
 * buys at once, depending on ShouldConfirm, and then selects the entry. Payments that answer later
 * hold busy_ until their callback, which reaches the board through a handle because the board may
 * be gone by then.
 */
#include "menus/pay/pay_panels.h"

#include <algorithm>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "services/pay/mod_iap.h"
#include "services/spree/mod_cash.h"
#include "services/spree/mod_spree.h"
#include "ui/base/ui_info.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

// Without a ModSpree this is false, so a click buys directly.
bool ShouldConfirm() {
    const GameClient::ModSpree* spree = GameClient::Client::Spree();
    return spree && spree->ShouldConfirm;
}

void ShowDialog(DialogType dialog) {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(dialog);
}

}  // namespace

// --- PayPanelBoard ---

void PayPanelBoard::on_create() {
    // The height is measured once and written back by SetContentWidth, which means to change the
    // width alone. Derived boards must therefore run this on_create before they call
    // SetContentWidth.
    if (const engine::ui::RectTransform* content = panel.get()) Height = content->rect().height;
    if (BaseList* l = List())
        l->OnListItemClick = [self = engine::Handle<PayPanelBoard>(this)](int index) {
            if (PayPanelBoard* board = self.get()) board->OnListClick(index);
        };
}

void PayPanelBoard::on_enable() { OnShown(); }

void PayPanelBoard::SetContentWidth() {
    if (engine::ui::RectTransform* content = panel.get())
        content->set_size({static_cast<float>(Count()) * kEntryWidth + ExtraWidth(), Height});
}

// The data is read even while the board is hidden; only the building of entries waits for it to be
// shown.
void PayPanelBoard::UpdateInfo() {
    ReadData();
    if (!is_active_and_enabled()) return;  // rebuilt when shown
    // Stopping the pending routine makes two calls in one frame build the entries once.
    if (rebuild_.is_running()) stop_routine(rebuild_);
    rebuild_ = start_routine(Rebuild());
}

// Count and DataAt are read after the one-frame wait, so the entries follow the data of that
// moment. The clamp at the end turns selectIndex 4 into 3 when five bundles become four; its inner
// max keeps the upper bound at 0 when the list is empty.
engine::Routine PayPanelBoard::Rebuild() {
    co_await engine::next_frame();
    BaseList* l = List();
    if (!l) co_return;
    l->RemoveAll();
    items_.clear();
    // An entry that is no PayListItem still takes a place in items_, so items_[n] stays the entry
    // with index n. SelectItem skips such empty places.
    for (int i = 0; i < Count(); ++i)
        items_.emplace_back(dynamic_cast<PayListItem*>(l->AddListItem(DataAt(i), i)));
    // After a bought bundle left the end of the list, the last entry is selected.
    SelectItem(std::clamp(selectIndex, 0, std::max(0, Count() - 1)));
}

// The index is stored unchecked; one outside the list simply leaves every entry unmarked.
void PayPanelBoard::SelectItem(int i) {
    selectIndex = i;
    for (std::size_t n = 0; n < items_.size(); ++n)
        if (PayListItem* item = items_[n].get()) {
            if (static_cast<int>(n) == i) item->Select();
            else item->UnSelect();
        }
}

void PayPanelBoard::OnMove(engine::ui::MoveDirection direction) {
    const int count = static_cast<int>(items_.size());
    if (count == 0) return;
    // The selection wraps at both ends: with five entries, Left from 0 goes to 4 and Right from 4
    // goes to 0.
    if (direction == engine::ui::MoveDirection::Left) SelectItem(selectIndex <= 0 ? count - 1 : selectIndex - 1);
    else if (direction == engine::ui::MoveDirection::Right) SelectItem(selectIndex >= count - 1 ? 0 : selectIndex + 1);
}

void PayPanelBoard::OnCancel() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_Button_Close);
}

bool PayPanelBoard::handles(engine::ui::EventKind kind) const {
    using engine::ui::EventKind;
    return kind == EventKind::Move || kind == EventKind::Submit || kind == EventKind::Cancel;
}

void PayPanelBoard::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) {
    using engine::ui::EventKind;
    if (kind == EventKind::Move) OnMove(data.move_direction);
    else if (kind == EventKind::Submit) OnSubmit();
    else if (kind == EventKind::Cancel) OnCancel();
    // The event counts as used even when nothing moved, as with a vertical move or an empty list.
    data.used = true;
}

void PayPanelBoard::on_update() {
    // The gamepad's events reach the selected object: the board takes the
    // selection unless a dialog is open or a selection change is under way.
    engine::ui::UISystem& ui = engine::ui::UISystem::of(world());
    if (ui.events().changing_selection()) return;
    const MainUIController* stack = MainUIController::Instance();
    if (stack && stack->CurrentDialogType() != DialogType::None) return;
    const engine::ui::NodeId self = ui.node(object());
    // Comparing first avoids selecting the board anew each frame.
    if (ui.events().selected() != self) ui.events().set_selected(self);
}

// --- PayMoneyBoard ---

void PayMoneyBoard::on_create() {
    cashDatas.clear();
    if (const GameClient::ModCash* cash = GameClient::Client::Cash())
        for (const GameClient::CashData* pack : cash->GetAllCashDatas()) cashDatas.push_back(pack);
    PayPanelBoard::on_create();
    SetContentWidth();
}

void PayMoneyBoard::PayMoneyListOnClick(int index) {
    if (index >= 0 && index < Count()) {
        const GameClient::CashData& pack = *cashDatas[index];
        // Set before the dialog is shown, since the dialog takes its pack from here.
        UIInfo::SelectBuyCash = &pack;
        if (ShouldConfirm()) {
            ShowDialog(DialogType::CheckIsBuyMoney);
        } else if (BuyCoinPack(pack)) {
            // BuyCoinPack returns its result at once, so this path needs no busy_ guard, unlike
            // the two boards whose outcome comes in a callback.
            PlayBuySound();
            ShowCommonTip(LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_BUYONCLICKIENUMERATOR") +
                          std::to_string(pack.Amount) + " " + LocalizedUtil::t("UI_PAYMONEYBOARD_PAYMONEYLISTONCLICK"));
            RefreshTopBoard();
        } else {
            PlayErrorSound();
            ShowNotice(LocalizedUtil::t("UI_CHECKISBUYMONEYDIALOG_BUYONCLICKIENUMERATOR_1"));
        }
    }
    SelectItem(index);
}

// --- PayDiamondBoard ---

void PayDiamondBoard::on_create() {
    // The base step comes first because TakeProductsOnly ends in SetContentWidth, which needs the
    // measured height. No entries are built yet; that waits for TakeProducts.
    PayPanelBoard::on_create();
    TakeProductsOnly();
}

void PayDiamondBoard::TakeProductsOnly() {
    IAPProducts.clear();
    if (const GameClient::ModIAP* iap = GameClient::Client::IAP())
        for (const GameClient::IAPProduct* product : iap->GetProductList()) IAPProducts.push_back(*product);
    SetContentWidth();
}

void PayDiamondBoard::TakeProducts() {
    TakeProductsOnly();
    UpdateInfo();
}

// Each showing asks for the products again, and the entries are rebuilt from the callback. Without
// a ModIAP nothing is requested or rebuilt.
void PayDiamondBoard::OnShown() {
    GameClient::ModIAP* iap = GameClient::Client::IAP();
    if (!iap) return;
    iap->UpdateProducts([self = engine::Handle<PayDiamondBoard>(this)] {
        if (PayDiamondBoard* board = self.get()) board->TakeProducts();
    });
}

void PayDiamondBoard::PayDiamodListOnClick(int index) {
    if (index >= 0 && index < Count()) {
        const GameClient::IAPProduct& product = IAPProducts[index];
        if (ShouldConfirm()) {
            SelectBuyProduct = product;
            ShowDialog(DialogType::CheckIsBuyDiamond);
        } else if (busy_.Begin()) {
            // Success and failure both end the busy state; otherwise every later direct purchase
            // on this board would be ignored.
            BuyProduct(product, [self = engine::Handle<PayDiamondBoard>(this)](bool) {
                if (PayDiamondBoard* board = self.get()) board->busy_.End();
            });
        } else {
            engine::log::info("[Pay] a purchase is under way: the click is ignored");
        }
    }
    SelectItem(index);
}

// --- PaySpreeBoard ---

void PaySpreeBoard::on_create() {
    ins_ = engine::Handle<PaySpreeBoard>(this);
    // Read before SetContentWidth, whose width depends on the number of bundles.
    ReadData();
    PayPanelBoard::on_create();
    SetContentWidth();
}

void PaySpreeBoard::on_destroy() {
    if (ins_.get() == this) ins_.reset();
}

void PaySpreeBoard::ReadData() {
    spreeDatas.clear();
    if (const GameClient::ModSpree* spree = GameClient::Client::Spree()) spreeDatas = spree->GetAllSpreeData();
}

void PaySpreeBoard::PaySpreeListOnClick(int index) {
    if (index >= 0 && index < Count()) {
        GameClient::SpreeData& spree = *spreeDatas[index];
        UIInfo::SelectBuySpree = &spree;
        if (ShouldConfirm()) {
            ShowDialog(DialogType::CheckIsBuySpree);
        } else if (busy_.Begin()) {
            // Copied before the purchase so that the callback need not touch the bundle again.
            const bool once = !spree.IsBuyMore;
            BuySpree(spree, [self = engine::Handle<PaySpreeBoard>(this), once](bool success) {
                PaySpreeBoard* board = self.get();
                if (board) board->busy_.End();
                // A failed payment only frees the board for the next click. After a success the
                // sound plays even if the board is gone.
                if (!success) return;
                PlayBuySound();
                // Only a bundle that cannot be bought again calls for a fresh list; a repeatable
                // one leaves the entries as they are.
                if (board && once) board->UpdateInfo();
            });
        } else {
            engine::log::info("[Pay] a purchase is under way: the click is ignored");
        }
    }
    SelectItem(index);
}

}  // namespace UI
