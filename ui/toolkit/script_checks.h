#pragma once
// The UI driver's checks of the screens (game --script): the screen stack,
// texts by string-table key, the music, stored settings and the balances.
//   expect_menu NAME | expect_dialog NAME | expect_stack ENTRY... (Main Map[Exit,Setting])
//   expect_text_key PATH KEY | expect_music NAME (None: silence) | expect_setting KEY VALUE
//   expect_balance COINS DIAMONDS
namespace UI {

// Adds the commands to the driver (once, at start-up).
void InstallScriptChecks();

}  // namespace UI
