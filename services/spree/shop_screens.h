#pragma once
// What the bundle, purchase and redeem services ask of the screens: the menu
// top bar and the in-level HUD refreshed after a grant, the shared reward list
// with its purchase tip, the bundle dialog's reward confirmation and the
// network-waiting dialog. The services only declare it; the screen layers
// (ui/, menus/) install their answer at start-up. Until then every request
// does nothing, so the services run without screens (tests, tools).
#include <vector>

#include "client/core/installable.h"
#include "client/data/item_data.h"

namespace GameClient {

class ShopScreens : public Installable<ShopScreens> {
public:
    virtual ~ShopScreens() = default;

    // The shared reward list the reward screens read (UIInfo.RewardItems) becomes `items`.
    virtual void SetRewardItems(const std::vector<AwardItem>& items) { (void)items; }
    // TopBoard.UpdateInfo when the top bar exists.
    virtual void UpdateTopBoard() {}
    // GamePlayBoard.UpdateInfo when the HUD exists.
    virtual void UpdateGamePlayBoard() {}
    // BuySuccessTip.ShowTips with the shared reward list.
    virtual void ShowBuySuccessTips() {}
    // SpreeDialog.OnGetRewardConfirm when the bundle dialog exists.
    virtual void SpreeDialogRewardConfirm() {}
    // Opens the bundle offer (dialog Spree) of the show point just reached;
    // false when it could not be opened.
    virtual bool ShowSpreeOffer() { return false; }
    // Opens the network-waiting dialog (true), or closes the current dialog
    // when it is the network-waiting dialog (false); nothing without the screen stack.
    virtual void ShowWaiting(bool isShow) { (void)isShow; }
};

}  // namespace GameClient
