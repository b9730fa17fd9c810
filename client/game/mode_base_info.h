#pragma once
// The run record: what level play asks and tells the rules of the run it
// plays. The story level record (LevelInfo) and the survival stage record
// (SurvivalInfo) derive from it; the base does nothing and answers the
// defaults below.
#include <memory>
#include <optional>
#include <vector>

#include "client/data/item_data.h"

namespace GameClient {

class HeroInfo;

class ModeBaseInfo {
public:
    virtual ~ModeBaseInfo() = default;

    // The current area's last wave is cleared and no enemy is left.
    virtual void AreaEnd() {}
    // A wave has been fought down and the next one is due.
    virtual void WaveEnd() {}
    // The run is entered from the menus: sets the game module up and loads the scene.
    virtual void StartGame() {}
    // Moves on to the wave to spawn next.
    virtual void NextWave() {}
    virtual bool StoryTriggerControlByStory() { return false; }
    // The chapter is won.
    virtual void GameWin() {}
    // Seconds level play waits before each enemy of a boss wave.
    virtual float GetBossPreSpawnTime() { return 0; }
    // Experience and the drop of a killed enemy; nothing when it drops nothing.
    virtual std::optional<GameReward> OnKillEnemy(const HeroInfo& info) {
        (void)info;
        return std::nullopt;
    }
    // The level is left.
    virtual void CloseGame() {}
    // The last wave is cleared; true when a next level was made current.
    virtual bool LevelEnd() { return false; }
    // The run's scene has loaded.
    virtual void OnSceneLoadFinish() {}
    // The run is entered again without loading its scene.
    virtual void Reset() {}
    // The hero has died.
    virtual void GameFailed() {}
    // A wave starts spawning.
    virtual void WaveStart() {}
    // Seconds level play waits after a boss has been spawned.
    virtual float GetBossPostSpawnTime() { return 0; }
    virtual bool DoorControlByStory() { return false; }
    // The monsters of the next wave, in spawn order; empty when none spawn.
    virtual std::vector<std::shared_ptr<HeroInfo>> SpawnEnemy() { return {}; }
    // Every wave of the area has spawned.
    virtual bool LastWave() { return true; }
};

}  // namespace GameClient
