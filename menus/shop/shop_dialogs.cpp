/*
 * Connects the shop's three requests to the pay board and the two reward dialogs; each callback
 * looks its target up when called, so it can be installed before that target exists.
 */
#include "menus/shop/shop_dialogs.h"

#include <utility>

#include "menus/pay/pay_board.h"
#include "menus/rewards/video_dialogs.h"

namespace UI {

void InstallShopDialogs() {
    ShopDialogs::ShowPayMoneyPanel = [] {
        if (PayBoard* pay = PayBoard::Ins()) pay->ShowPanel(PayPanel::Money);
    };
    ShopDialogs::SetFreeUpWeaponAction = [](std::function<void()> action) {
        if (FreeUpWeaponDialog* dialog = FreeUpWeaponDialog::Ins()) dialog->Action = std::move(action);
    };
    ShopDialogs::SetAdUnlockHeroAction = [](std::function<void()> action) {
        if (AdUnlockHeroDialog* dialog = AdUnlockHeroDialog::Ins()) dialog->Action = std::move(action);
    };
}

}  // namespace UI
