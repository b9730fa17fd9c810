#pragma once
// A test map for level design: a level layout played in a scene of its own in
// the test mode (6), without the level table. Its waves come from the layout's
// current area and wave index, which never advance, so every wave is the same.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/data/level_layout.h"
#include "client/game/mode_base_info.h"

namespace Games {

struct TestMapData {
    GameClient::Level Level;
    // The scene to load.
    std::string Scene;
};

class TestMapInfo : public GameClient::ModeBaseInfo {
public:
    explicit TestMapInfo(TestMapData data) : Data(std::move(data)) {}

    TestMapData Data;
    std::int32_t currentAreaIndex = 0;
    std::int32_t currentWaveIndex = 0;

    // Map row 1001, the layout and mode 6 become the game's, then the scene loads.
    void StartGame() override;
    void GameFailed() override {}
    // The monsters of the current wave; an id the hero table lacks is logged and skipped.
    std::vector<std::shared_ptr<GameClient::HeroInfo>> SpawnEnemy() override;
    bool LevelEnd() override { return false; }

    const GameClient::WaveData* currentWaveData() const;
    const GameClient::SpawnAreaData* CurrentAreaData() const;
};

}  // namespace Games
