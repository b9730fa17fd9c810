#pragma once
// The counters of the current run and the spawn tuning values of the run.
//
// The tuning values are looked up again in the "Misc" table at every read:
// the story keys ("Level.") while ModGame's mode is Level, the survival keys
// ("Survival.") in every other mode; a missing key or a text that does not
// convert reads as 0. No value is built in.
#include <cstdint>

namespace GameClient {

class GameInfo {
public:
    // Enemies killed in the run.
    std::int32_t EnemyKillCount = 0;
    // Best multi-kill count of the run.
    std::int32_t MaxMutilKillCount = 0;
    // The level being played holds a boss (set by the boss's spawn; level play
    // clears it when the boss dies).
    bool BossLevel = false;
    // Seconds played in the run (level play adds to it at every area end,
    // win, failure and game over), and how many of them the profile has.
    std::int32_t PlayTime = 0;
    std::int32_t PlayTimeAdded = 0;
    // Number of the survival stage being played (1 for the first).
    std::int32_t WaveCount = 0;
    // Survival kills of elite type Normal, Boss and every other type.
    std::int32_t NormalMonsterKillCount = 0;
    std::int32_t BossKillCount = 0;
    std::int32_t EliteMonsterKillCount = 0;

    // Seconds between two enemies of a wave.
    float EnemySpawnInterval() const;
    // Live-enemy count at or below which the next wave spawns.
    std::int32_t EnemyMinCount() const;
    // Live-monster count at or below which a boss level sends reinforcements.
    std::int32_t BossEnemyMinCount() const;
    // Seconds between two reinforcement checks of a boss level.
    float BossMinEnemyCheckInterval() const;
    // Seconds within which kills chain into one multi-kill.
    float MultiKillInterval() const;

    // The seconds of PlayTime the profile does not have yet, now counted as added.
    std::int32_t TakeNewPlayTime();

    // BossLevel false and every counter 0.
    void Reset();
};

}  // namespace GameClient
