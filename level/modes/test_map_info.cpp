/*
 * Plays one level layout as a game mode. StartGame fills the shared game object and then starts
 * the scene, and SpawnEnemy looks up the current wave through the area and wave indices and builds
 * one hero info per monster.
 */
#include "level/modes/test_map_info.h"

#include <cmath>

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/mod_map.h"
#include "client/game/mod_game.h"
#include "client/game/run_rules.h"

namespace Games {

const GameClient::SpawnAreaData* TestMapInfo::CurrentAreaData() const {
    return GameClient::AreaAt(Data.Level, currentAreaIndex);
}

const GameClient::WaveData* TestMapInfo::currentWaveData() const {
    return GameClient::WaveAt(CurrentAreaData(), currentWaveIndex);
}

void TestMapInfo::StartGame() {
    // The map, layout and mode are set before the game's StartGame call, so they are in place when
    // it runs.
    GameClient::ModGame* game = GameClient::Client::Game();
    if (!game) return;
    const GameClient::ModMap* maps = GameClient::Client::Map();
    game->MapData = maps ? maps->Item(1001) : nullptr;
    // This is a pointer into this object, so the object must live as long as the game reads
    // LevelData.
    game->LevelData = &Data.Level;
    game->Mode = GameClient::GameMode::Test;
    game->StartGame(Data.Scene);
}

std::vector<std::shared_ptr<GameClient::HeroInfo>> TestMapInfo::SpawnEnemy() {
    std::vector<std::shared_ptr<GameClient::HeroInfo>> list;
    if (const GameClient::WaveData* wave = currentWaveData())
        for (const GameClient::MonsterData& monster : wave->Monsters)
            for (std::int32_t i = 0; i < monster.Count; ++i) {
                GameClient::HeroData* row = GameClient::MonsterRow(monster.ID);
                if (!row) continue;
                auto info = GameClient::NewMonsterInfo(*row, monster.Level, monster.Type);
                info->AttackPower = std::floor(info->AttackPower);
                // An elite takes its row's life factor and skills; a test map doubles its attack.
                const float attack = info->AttackPower;
                // Attack was saved before this call, so types above Boss get twice the floored
                // value whatever ApplyElite does to it: 10.7 becomes 10, then 20.
                GameClient::ApplyElite(*info);
                if (static_cast<std::int32_t>(info->EliteType) > static_cast<std::int32_t>(GameClient::EliteType::Boss))
                    info->AttackPower = attack * 2;
                list.push_back(std::move(info));
            }
    NextWave();
    return list;
}

}  // namespace Games
