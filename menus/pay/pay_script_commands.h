#pragma once
// UI-driver script commands for runs that wait on the world outside the game
// (the host's payment, the backend service): registered once at start-up.
//   wait_real SECONDS   frames of 1/60 s, paced to real time, so that answers
//                       arriving on other threads are handled meanwhile
//   wait_visible PATH [SECONDS]
//                       such frames until the node is shown (fails after
//                       SECONDS, default 10)
//   wait_balance COINS DIAMONDS [SECONDS]
//                       such frames until the player's balances are these
//                       (fails after SECONDS, default 10)
//   spree_offers on|off the bundle service's offers at its show points (the
//                       scene's switch, off in the shipped menu scene)
namespace UI {

void InstallPayScriptCommands();

}  // namespace UI
