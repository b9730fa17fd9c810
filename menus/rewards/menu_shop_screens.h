#pragma once
// The menus' answer to what the bundle, purchase and redeem services ask of
// the screens (GameClient::ShopScreens) and to the common tip dialog's close
// hooks.
// Installed once at start-up.
#include <vector>

#include "services/spree/shop_screens.h"

namespace UI {

class MenuShopScreens final : public GameClient::ShopScreens {
public:
    void SetRewardItems(const std::vector<GameClient::AwardItem>& items) override;
    void UpdateTopBoard() override;
    void UpdateGamePlayBoard() override;
    void ShowBuySuccessTips() override;
    void SpreeDialogRewardConfirm() override;
    bool ShowSpreeOffer() override;
    void ShowWaiting(bool isShow) override;
};

// Installs the one MenuShopScreens and the close hooks.
void InstallShopScreens();

}  // namespace UI
