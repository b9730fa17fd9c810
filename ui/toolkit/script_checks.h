#pragma once
// The UI driver's checks of the screens (game --script): the screen stack,
// texts by string-table key, the music, stored settings and the balances.
//   expect_menu NAME | expect_dialog NAME | expect_stack ENTRY... (Main Map[Exit,Setting])
//   expect_text_key PATH KEY | expect_music NAME (None: silence) | expect_setting KEY VALUE
//   expect_balance COINS DIAMONDS
//   click_guide X Y RADIUS (the click guide with its spotlight, UIHelper.ShowClickGuide)
// and actions on what lies outside the game (the desktop host, the payment of bundles):
//   host_video OUTCOME... (complete | cancel | fail: one for each of the next videos; after them
//   the script's "outcome" again) | host_video_ready true|false
//   host_pay OUTCOME... (success | fail | cancel | refuse, likewise for the next payments)
//   host_script JSON (merged into the desktop host's script) | host_event NAME [JSON]
//   expect_host_call METHOD [COUNT] (at least once, or exactly COUNT times)
//   pay_bundle success|fail|cancel (answers the bundle payment that waits)
namespace UI {

// Adds the commands to the driver (once, at start-up).
void InstallScriptChecks();

}  // namespace UI
