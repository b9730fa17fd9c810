#pragma once
// The UI driver's commands for a story chapter played through by script
// (game --script), on top of the level commands:
//   wait_level ID [SECONDS] [revive]  play runs until level ID is the run's current level
//   wait_menu NAME [SECONDS] [revive] play runs until NAME is the menu on top
//   hero_to_drops               the hero is moved onto each pick-up lying about, in
//                               turn, and takes it by its own contact
//   buy_while_affordable BUTTON PRICE [MAX]
//                               clicks BUTTON while the player's coins cover the
//                               number PRICE (a text node) shows, at most MAX times (20)
//   survival_until_fall [SECONDS]
//                               survival play runs, the hero put into the next stage's
//                               trigger 5 s after each stage ends, until the survival
//                               failure board shows; a stage where no one's life
//                               moved for 20 s is logged as a stand-off and the hero
//                               is moved 2.5 m past its foe
// SECONDS is game time (300 when left out). When the hero's failure board shows
// first (and is not the menu waited for), a wait with "revive" clicks the board's
// free revive (a video) while one is left and plays on; otherwise, or when the
// time runs out, it fails naming the level and area reached, the hero's life and
// position and the living monsters. Each wait logs "[Test] level ID after S s,
// the hero at HP/MAX HP" as the run's level moves on, and "[Test] revived for
// free, ..." at each revive.
namespace game_app {

// Adds the commands to the driver (once, at start-up).
void InstallChapterScriptCommands();

}  // namespace game_app
