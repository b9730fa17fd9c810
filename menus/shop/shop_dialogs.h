#pragma once
// What the shop asks of the pay menu and of the reward dialogs, which live in
// their own modules; the composition installs the answers at start-up
// (InstallShopDialogs). Until then each request does nothing (the
// screen-stack part of each request is made by the shop itself).
#include <functional>

namespace UI {

struct ShopDialogs {
    // The pay menu shows its coin panel (PayBoard.ShowPanel with PayPanel.Money).
    static inline std::function<void()> ShowPayMoneyPanel;
    // The free-upgrade dialog is given the action it runs once the video has been watched.
    static inline std::function<void(std::function<void()>)> SetFreeUpWeaponAction;
    // The hero-unlock dialog is given the action it runs after a watched video
    // or after taking diamonds.
    static inline std::function<void(std::function<void()>)> SetAdUnlockHeroAction;
};

// The answers of the pay menu (menus/pay) and the reward dialogs (menus/rewards).
void InstallShopDialogs();

}  // namespace UI
