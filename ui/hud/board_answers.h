#pragma once
// The HUD board's answers to what characters and level play ask of it
// (battle/hud/play_board.h): each request goes to the board of the running
// level scene, the boss introduction board or the tutorial hint set, and does
// nothing while that does not exist. Installed once at start-up.
namespace UI {

void InstallBoardAnswers();

}  // namespace UI
