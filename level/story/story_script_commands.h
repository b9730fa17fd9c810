#pragma once
// Driver commands for scripted checks of the scene flow and the stories
// (tests only):
//   expect_scene NAME        the active scene is NAME
//   expect_first_play yes|no the player's first-play flag
//   first_play on|off        sets it (off: a launch goes into the level without the intro)
//   expect_boss_animating yes|no  the living boss's animator runs (not frozen)
namespace Games {

void InstallStoryScriptCommands();

}  // namespace Games
