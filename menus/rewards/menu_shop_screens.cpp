/*
 * Connects the services' requests and the common tip dialog's closing to the boards and dialogs
 * that happen to exist. Calls look up the current instance each time and do nothing when it is
 * absent, so services can call them from a scene without these screens.
 */
#include "menus/rewards/menu_shop_screens.h"

#include "menus/pay/purchases.h"
#include "menus/rewards/buy_success_tip.h"
#include "menus/rewards/spree_dialogs.h"
#include "ui/base/ui_info.h"
#include "ui/boards/failure_boards.h"
#include "ui/hud/game_play_board.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/tips.h"

namespace UI {
namespace {

// What closing the common tip dialog goes on with: a failure board's
// countdown, and an open bundle offer, which closes too.
class TipCloseHooks final : public CommonTipDialog::CloseHooks {
public:
    void ResumeFailureCountDowns() override {
        if (SurviveFailureBoard* board = SurviveFailureBoard::Ins()) board->SetIsCountDown();
    }
    void CancelOpenBundle() override {
        SpreeDialog* spree = SpreeDialog::Ins();
        // The dialog may exist while hidden, so it is cancelled only when actually showing.
        if (spree && spree->object().active_in_hierarchy()) spree->OnCancel();
    }
};

}  // namespace

void MenuShopScreens::SetRewardItems(const std::vector<GameClient::AwardItem>& items) { UIInfo::RewardItems = items; }

void MenuShopScreens::UpdateTopBoard() { RefreshTopBoard(); }

void MenuShopScreens::UpdateGamePlayBoard() {
    if (GamePlayBoard* board = GamePlayBoard::Ins()) board->UpdateInfo();
}

void MenuShopScreens::ShowBuySuccessTips() {
    // The list comes from the last SetRewardItems, which therefore has to run first.
    if (BuySuccessTip* tips = BuySuccessTip::Ins()) tips->ShowTips(UIInfo::RewardItems);
}

void MenuShopScreens::SpreeDialogRewardConfirm() {
    if (SpreeDialog* spree = SpreeDialog::Ins()) spree->OnGetRewardConfirm();
}

bool MenuShopScreens::ShowSpreeOffer() {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return false;
    ui->Show(DialogType::Spree);
    // The current dialog is read back because asking for the offer doesn't prove that it opened.
    return ui->CurrentDialogType() == DialogType::Spree;
}

void MenuShopScreens::ShowWaiting(bool isShow) {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    // Hiding closes the current dialog only if it is the waiting one; otherwise a late call would
    // close whatever the player has open.
    if (isShow) ui->Show(DialogType::NetworkWaiting);
    else if (ui->CurrentDialogType() == DialogType::NetworkWaiting) ui->CloseDialogButton();
}

void InstallShopScreens() {
    // Static because the installed pointers are kept after this function returns; a repeated call
    // installs the same two objects again.
    static MenuShopScreens screens;
    GameClient::ShopScreens::Install(&screens);
    static TipCloseHooks hooks;
    CommonTipDialog::hooks = &hooks;
}

}  // namespace UI
