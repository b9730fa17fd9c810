#include "level/game/game_manager.h"

namespace Games {

void GameManager::GameOver() {
    if (GameMode) GameMode->GameOver();
    isOnGame = false;
}

void GameManager::ResumeGame() {
    GameStarted = true;
    if (GameMode) GameMode->ResumeGame();
}

void GameManager::ResetGameToSavePoint() {
    if (GameMode) GameMode->ResetGameToSavePoint();
}

}  // namespace Games
