#pragma once
// The UI driver's commands for the shop's scripts (--script): opening a menu,
// granting balances, and checks of the player's records and of the save file.
namespace UI {

void InstallShopScriptChecks();

}  // namespace UI
