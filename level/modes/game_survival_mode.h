#pragma once
// The survival mode (modes 4 and 5): stages of ever stronger waves in the
// areas of one arena scene. A run starts in a random area; every stage is
// fought in the area the hero stands in, refilled whenever at most four
// enemies live, until the run record says its last wave has come. Clearing a
// stage records the best stage reached, saves, moves the record to the next
// stage and opens the neighbouring areas: the hero walks (or teleports) into
// one, which becomes the current area, and its spawn trigger starts the next
// stage. The hero's death ends the run with the survival failure board.
#include <cstdint>

#include "level/modes/game_level_mode.h"

namespace Games {

class GameSurvivalMode : public GameLevelMode {
public:
    GameSurvivalMode();

    float timer = 0;       // written only
    float spawnTimer = 0;  // written only
    // The number of the stage being fought (from 1).
    std::int32_t waveCount = 1;
    // Seconds of the stage countdown.
    std::int32_t waveInterval = 5;
    std::int32_t countDown = 0;
    bool startSpawn = false;  // written only
    // The stage needs no further wave (the mode's own flag, apart from the level mode's).
    bool levelEnd = false;

    void GameFailed() override;
    void OnBegin() override;
    engine::Routine OnBossPostSpawn(Game::CharacterBase* boss) override;
    engine::Routine OnBossPreSpawn() override;
    void GameOver() override;
    // A survival run has no save point to check.
    void CheckSavePointPassed() override {}
    void OnHeroDead(Game::CharacterBase* murderer) override;
    void SecondUpdate() override;
    void TeleportHeroToNextArea(SpawnArea* area) override;
    void OnEnemyDead(Game::CharacterBase* enemy) override;
    void SetLevelData() override;

    // The countdown before a stage's wave (nothing calls it in this game).
    void NextWave();
    void ShowWaveCountDown();
    // The hero entered the area numbered `currentAreaIndex`: it becomes the current area.
    void NextLevel(std::int32_t currentAreaIndex) override;
    // Opens the current area's neighbours and points the HUD's arrows at them.
    void OpenNeighbouringArea();

    // The live-enemy count at or below which the stage refills (whatever the tables say).
    static constexpr int kRefillCount = 4;

private:
    void ShowStageBanner(std::int32_t stage);
};

}  // namespace Games
