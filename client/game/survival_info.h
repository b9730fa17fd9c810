#pragma once
// The run record of one survival stage: a row of the survival table, played as
// WaveCount waves drawn at random from the first spawn area of its layout, with
// monsters whose level rises with the number of stages played in the run. A
// run plays the stages of its map one after the other in one scene; it ends
// when the hero dies (coins are paid for the kills) or when as many stages as
// the table has rows have been cleared.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/game/mode_base_info.h"

namespace GameClient {

class SurvivalData;
struct SpawnAreaData;
struct WaveData;

class SurvivalInfo : public ModeBaseInfo {
public:
    explicit SurvivalInfo(SurvivalData& data);

    void StartGame() override;
    void NextWave() override;
    std::optional<GameReward> OnKillEnemy(const HeroInfo& info) override;
    // The stage is cleared (the survival mode has raised the run's WaveCount to
    // the next stage's number): the run is cleared after the last stage, else the
    // next stage of the map becomes current. Always false.
    bool LevelEnd() override;
    void Reset() override;
    void GameFailed() override;
    std::vector<std::shared_ptr<HeroInfo>> SpawnEnemy() override;
    bool LastWave() override;

    // The id of the stage that follows this one on map `mapId`: after 9020 and
    // 9040 the map's first stage (9001 on map 1001, else 9021), else the next id.
    std::int32_t NextStageID(std::int32_t mapId) const;

    // The first spawn area of the layout and its chosen wave; null when the
    // layout has none.
    const SpawnAreaData* currentAreaData() const;
    const WaveData* curretnWaveData() const;

    SurvivalData* Data = nullptr;
    std::int32_t currentWaveIndex = 0;
    // Waves begun in this stage; -1 before the first is chosen.
    std::int32_t waveCount = -1;
};

// The first survival stage of a map: 9001 for map 1001, 9021 for every other map.
std::int32_t FirstSurvivalStage(std::int32_t mapId);

}  // namespace GameClient
