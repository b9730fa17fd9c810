#pragma once
// The HUD board's answers to what characters and level play ask of it
// (battle/hud/play_board.h, level/game/level_screens.h): each request goes to
// the board of the running level scene, the boss introduction board, the
// tutorial hint set or the screen stack, and does nothing while that does not
// exist. Installed once at start-up.
namespace UI {

void InstallBoardAnswers();

}  // namespace UI
