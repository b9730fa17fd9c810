#pragma once
// The story level mode (mode 1), and the base of every other mode. It
// creates the hero in the current area, counts play time, keeps the
// multi-kill counter with its attack bonus, places drops, refills waves as
// enemies die, ends the area when it is cleared and moves the hero on to the
// next level's area or the next chapter; it handles win, the hero's death,
// failure, game over, pause and resume, the restart at the save point and the
// boss introduction and follow-up. The rules of the level (waves, drops,
// whether a level is the last, what is saved) belong to the run record; the
// mode calls it through the game module at fixed points.
#include <cstdint>
#include <string>

#include "client/data/level_layout.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "level/modes/game_mode_base.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

namespace Games {

class SpawnAreaManager;

class GameLevelMode : public GameModeBase {
public:
    GameLevelMode();

    // The level's music (the map's "BGMusic").
    std::string audio;
    // Engine time (seconds) of the last kill.
    float preKillTime = 0;
    int mutilKillCount = 0;
    // Camera setting of the area where the hero was created.
    GameClient::CameraInfo curretnCameraInfo;
    engine::Handle<engine::Light> l;
    // Whole seconds of play in this scene.
    int playTime = 0;
    // Seconds between reinforcement checks in a boss level (15 until the
    // tuning values are read; a missing value keeps it).
    float bossLevelSpawnInterval = 15;
    int minBossEnemyCount = 0;
    int minEnemyCount = 0;
    float bossLevelSpawnIntervalTimer = 0;
    // The area needs no further wave: it ends once no enemy lives and none spawns.
    bool levelEnd = false;
    float multiKillInterval = 0;
    float secondTimer = 0;
    // The last level of the last chapter has been passed.
    bool allLevelClear = false;
    bool noEnemy = false;  // not read
    SpawnAreaManager* sam = nullptr;

    // --- the base's steps ---
    void SpawnEnemy() override;
    void ResetGameToSavePoint() override;
    void GameFailed() override;
    void OnBegin() override;
    engine::Routine OnBossPostSpawn(Game::CharacterBase* boss) override;
    void OnFrame() override;
    void GameWin() override;
    void ResumeGame() override;
    void PauseGame() override;
    void GetDropItem(const GameClient::GameReward& reward) override;
    engine::Routine OnBossPreSpawn() override;
    void GameOver() override;

    // --- this mode's steps ---
    virtual engine::Routine BeforGameWin();
    virtual void OnAreaEnd();
    virtual void CheckSavePointPassed();
    virtual void CreateHero();
    virtual void AddMutilKillCount();
    virtual void OnHeroDead(Game::CharacterBase* murderer);
    // Once per counted second; nothing here.
    virtual void SecondUpdate() {}
    // A teleport the hero entered: on to the next level's area (the story
    // level ignores `area`; survival moves to it).
    virtual void TeleportHeroToNextArea(SpawnArea* area);
    virtual void OnHeroLevelUp();
    // An enemy died (the registry's event, or a destructible's own report).
    virtual void OnEnemyDead(Game::CharacterBase* enemy);
    virtual void StartAudio();
    virtual void OnWaveEnd();
    virtual void SetLevelData();
    // Rebuilds the hero's weapons from its record and the HUD's skill buttons.
    virtual void UpdateHeroEuqipment();
    virtual void CreateDropItem(Game::CharacterBase* enemy);
    // The hero was hurt (the run record reads no HP).
    virtual void OnHeroHurt();
    // Survival: the hero has entered the area numbered `areaNumber`.
    virtual void NextLevel(std::int32_t areaNumber) { (void)areaNumber; }

    void ShowAllEnemyHud(bool show);
    void StopAllHero();
    void StopAllEnemy();
    engine::Routine TelePortHeroToPos(engine::Vector3 position, GameClient::CameraInfo cameraInfo);
    engine::Routine TeleportToNextChapterDelay();
    // Enables the current area's save/shop point.
    virtual void ShowShopPoint();
    void OpenNextLevel();
    virtual void TeleportToNextChapter();
    engine::Routine SetGameToSavePoint();

    // Seconds of `playTime` not yet handed to the run counters.
    int PlayTimeNotReported() const { return playTime - reportedPlayTime_; }

protected:
    // Hands the seconds played since the last report to the run counters.
    void ReportPlayTime();
    // The current area of the road line, or null.
    SpawnArea* CurrentArea() const;
    // Points the HUD's arrow 0 at the current area's spawn trigger.
    void PointAtSpawnTrigger();

private:
    int reportedPlayTime_ = 0;
    engine::Subscription enemyDeath_, heroHurt_, heroDeath_;
};

}  // namespace Games
