#pragma once
// The run record of one story level: one row of the level table, that is one
// fight area of a level scene with its waves, drops, next level and save-point
// and shop-point flags. The rows of a chapter are chained by their next-level
// ids and a level scene is played as a walk along that chain, one area after
// the other; the record decides the monsters of each wave, the drops of kills,
// the checkpoint at an area's end and the move to the next level.
//
// The level module builds one record per row when the save is read (Create)
// and keeps it for the whole run; while a level is played ModGame::MapInfo
// holds the record of the current row.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/events/mod_event_manager.h"
#include "client/game/level_story.h"
#include "client/game/mode_base_info.h"

namespace GameClient {

class LevelData;
struct MonsterData;
struct SpawnAreaData;
struct WaveData;

class LevelInfo : public ModeBaseInfo {
public:
    // The record of `data`, which it becomes the row's MyLevelInfo; its story is
    // the script "Level" + id + "Story" (none when no such script exists).
    static std::shared_ptr<LevelInfo> Create(LevelData& data);
    explicit LevelInfo(LevelData& data);

    void AreaEnd() override;
    void WaveEnd() override;
    void StartGame() override;
    void NextWave() override;
    void GameWin() override;
    float GetBossPreSpawnTime() override;
    std::optional<GameReward> OnKillEnemy(const HeroInfo& info) override;
    void CloseGame() override;
    bool LevelEnd() override;
    void OnSceneLoadFinish() override;
    void Reset() override;
    void GameFailed() override;
    void WaveStart() override;
    float GetBossPostSpawnTime() override;
    std::vector<std::shared_ptr<HeroInfo>> SpawnEnemy() override;
    bool LastWave() override;

    // The checkpoint: unless the player's CurrentLevelPassed is set, this level
    // becomes the player's current level with the main hero's HP fraction, the
    // run's play time is added, the flag is set (not for Game_Enter_Area), the
    // HUD shows the save tip and the save file is written with the save point.
    // `args` are not used.
    void Save(EventEnum eventEnum, const EventArgs& args);
    // One monster's record: the row's stats at the entry's level, life and
    // attack power scaled by the level's difficulty factor (rounded down), its
    // skills and kind, then the elite factors. Null (logged) when the hero table
    // lacks the monster.
    std::shared_ptr<HeroInfo> CreateMonsterInfo(const MonsterData& monster);
    // Makes the next level's record current (its story takes over from this one's).
    void NextLevel();

    // The spawn area whose waves are used, and its wave to spawn next; null when
    // the layout has no such area or wave.
    const SpawnAreaData* CurrentAreaData() const;
    const WaveData* currentWaveData() const;

    LevelData* Data = nullptr;
    std::int32_t currentAreaIndex = 0;
    std::int32_t currentWaveIndex = 0;
    std::shared_ptr<LevelStory> story;
};

}  // namespace GameClient
