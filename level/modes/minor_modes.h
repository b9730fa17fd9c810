#pragma once
// The modes for level design, which no menu selects: the time-limit mode (2)
// fails a level whose clock runs out while enemies live, the kill-target mode
// (3) wins when one enemy kind falls, and the test mode (6) fights one wave
// of its area and nothing follows.
#include <cstdint>

#include "level/modes/game_level_mode.h"

namespace Games {

class GameTimeMode : public GameLevelMode {
public:
    // Seconds left (from the layout's Args).
    std::int32_t levelLimitTime = 0;
    float timer = 0;
    bool timerStarted = false;

    void OnBegin() override;
    // Replaces the level mode's step: only the clock runs.
    void OnFrame() override;
    void GameOver() override;
    // The first wave end stops the clock for good; no wave-end event.
    void OnWaveEnd() override;
};

class GameKillMode : public GameLevelMode {
public:
    GameKillMode();

    // Hero-row id of the enemy to kill (from the layout's Args).
    std::int32_t targetId = 0;

    void OnBegin() override;
    // Replaces the level mode's: the target's death wins, once per run.
    void OnEnemyDead(Game::CharacterBase* enemy) override;

private:
    bool won_ = false;
};

class GameTestMode : public GameLevelMode {
public:
    void OnCreate() override {}
    void GameFailed() override {}
    // Opens the current area and fights one wave there.
    void OnBegin() override;
    void OnFrame() override {}
    void GameWin() override {}
    void ResumeGame() override;
    void OnRelease() override {}
    void PauseGame() override;
    void GameOver() override {}
    void CheckSavePointPassed() override {}
    void OnEnemyDead(Game::CharacterBase* enemy) override { (void)enemy; }
};

}  // namespace Games
