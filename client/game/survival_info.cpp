/*
 * Runs one survival stage by picking random waves, spawning their monsters and handing over to the
 * next stage's record. StartGame chooses the first wave; SpawnEnemy turns the chosen wave into
 * monster records and at once chooses another, and LastWave compares the running waveCount with
 * the row's WaveCount. LevelEnd leaves this record and makes another one current in ModGame. The
 * wave state therefore belongs to the stage, while kills, play time and the stage number are read
 * from ModGame::Info.
 */
#include "client/game/survival_info.h"

#include <string>

#include "client/core/client.h"
#include "client/core/screens.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/map_data.h"
#include "client/data/mod_survival.h"
#include "client/data/survival_data.h"
#include "client/game/level_play.h"
#include "client/game/mod_game.h"
#include "client/game/run_rules.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/system/random.h"

namespace GameClient {
namespace {

constexpr std::int32_t kFirstMap = 1001;

}  // namespace

std::int32_t FirstSurvivalStage(std::int32_t mapId) { return mapId == kFirstMap ? 9001 : 9021; }

SurvivalInfo::SurvivalInfo(SurvivalData& data) : Data(&data) {}

const SpawnAreaData* SurvivalInfo::currentAreaData() const { return AreaAt(Data->Level, 0); }

const WaveData* SurvivalInfo::curretnWaveData() const { return WaveAt(currentAreaData(), currentWaveIndex); }

void SurvivalInfo::StartGame() {
    if (ModGame* game = Client::Game()) {
        game->Mode = GameMode::Survival;
        game->LevelData = &Data->Level;
        game->StartGame(Data->Scene);
    }
    // NextWave adds one, so the first wave chosen counts as 0.
    waveCount = -1;
    if (ModSurvival* survival = Client::Survival()) survival->isDouble = false;
    NextWave();
}

void SurvivalInfo::NextWave() {
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    // The same wave can come up several times in a row. An index outside the area makes WaveAt
    // answer null, and SpawnEnemy then returns an empty list.
    currentWaveIndex = random.range_int(0, WaveCountOf(currentAreaData()));
    ++waveCount;
    if (Client::ShowLog()) engine::log::info("[Clinet] Current wave count " + std::to_string(waveCount));
}

std::optional<GameReward> SurvivalInfo::OnKillEnemy(const HeroInfo& info) {
    // Experience is granted whether or not a drop follows.
    if (PlayerInfo* player = Client::Player()) player->GetExp(info.Exp);
    // Unlike a story level the generator goes on from its last draw.
    return RollDrop(Data->DropItems, info.Data ? info.Data->ID : 0, engine::shared_random());
}

std::int32_t SurvivalInfo::NextStageID(std::int32_t mapId) const {
    // The ids form a ring: on map 1001 stage 9005 leads to 9006, and 9020 leads back to 9001.
    if (Data->ID == 9020 || Data->ID == 9040) return FirstSurvivalStage(mapId);
    return Data->ID + 1;
}

bool SurvivalInfo::LevelEnd() {
    ModGame* game = Client::Game();
    ModSurvival* survival = Client::Survival();
    if (!game || !survival) return false;
    if (game->Info.WaveCount >= survival->SurvivalLvNum()) {
        if (PlayerInfo* player = Client::Player()) player->ChangeWaveMaxCount(game->Info.WaveCount - 1);
        Screens::Current().ShowGameClearance();
        return false;
    }
    if (Client::ShowLog()) engine::log::info("[Client] Survival Level end " + std::to_string(Data->ID));
    const std::int32_t mapId = game->MapData ? game->MapData->ID : 0;
    const std::int32_t nextId = NextStageID(mapId);
    SurvivalData* next = survival->Item(nextId);
    if (!next) {
        // A gap in the table: the run goes on from the map's first stage.
        const std::int32_t first = FirstSurvivalStage(mapId);
        engine::log::warning("[Client] Survival stage " + std::to_string(nextId) + " not found, going on at stage " +
                             std::to_string(first));
        next = survival->Item(first);
    }
    // The fallback stage can be missing too; the current record then stays in place.
    if (!next || !next->MySurvivalInfo) {
        engine::log::error("[Client] Survival stage " + std::to_string(FirstSurvivalStage(mapId)) + " not found");
        return false;
    }
    game->MapInfo = next->MySurvivalInfo;
    if (Client::ShowLog())
        engine::log::info("[Client] Survival Start at level " + std::to_string(next->ID) +
                          " wave count = " + std::to_string(next->WaveCount));
    game->Mode = GameMode::Survival;
    // The record belongs to its table row and may have been played before, so its old count has to
    // go first; NextWave then lifts -1 to 0.
    next->MySurvivalInfo->Reset();
    next->MySurvivalInfo->NextWave();
    return false;
}

void SurvivalInfo::Reset() { waveCount = -1; }

void SurvivalInfo::GameFailed() {
    ModGame* game = Client::Game();
    const GameInfo info = game ? game->Info : GameInfo{};
    if (PlayerInfo* player = Client::Player()) {
        if (player->MaxSurvivalWave < info.WaveCount - 1) player->ChangeWaveMaxCount(info.WaveCount - 1);
        // Kills pay 1, 10 and 100 coins: 12 normal, 3 elite and 1 boss give 12 + 30 + 100 = 142.
        // The true flag adds them to CoinGot as well.
        player->GetCoin(info.NormalMonsterKillCount + 10 * info.EliteMonsterKillCount + 100 * info.BossKillCount, true);
    }
    LevelPlay::Current().CountDeath();
    Screens::Current().ShowSurviveFailure(info.PlayTime, info.WaveCount);
}

std::vector<std::shared_ptr<HeroInfo>> SurvivalInfo::SpawnEnemy() {
    if (Client::ShowLog())
        engine::log::info("[Client] Spawn Enemy Current wave index " + std::to_string(currentWaveIndex));
    const ModGame* game = Client::Game();
    // Feeds the level rise below, which is cut to whole levels: a Resetlevel of 5 adds 15 / 20 = 0
    // levels after 3 stages and 35 / 20 = 1 after 7.
    const std::int32_t stages = game ? game->Info.WaveCount : 0;
    std::vector<std::shared_ptr<HeroInfo>> list;
    if (const WaveData* wave = curretnWaveData())
        for (const MonsterData& monster : wave->Monsters)
            for (std::int32_t i = 0; i < monster.Count; ++i) {
                HeroData* row = MonsterRow(monster.ID);
                // An unknown id costs its own monster but not the rest of the wave.
                if (!row) continue;
                // The only scaling of survival besides the elite rows: the level rises with the stages played.
                const std::int32_t level = monster.Level + Data->Resetlevel * stages / 20;
                std::shared_ptr<HeroInfo> record = NewMonsterInfo(*row, level, monster.Type);
                ApplyElite(*record);
                list.push_back(std::move(record));
            }
    // Has to follow the loop, because it overwrites currentWaveIndex.
    NextWave();
    return list;
}

// With a WaveCount of 3, three SpawnEnemy calls take the count from 0 to 3, so this turns true
// once the third wave has been spawned.
bool SurvivalInfo::LastWave() { return waveCount >= Data->WaveCount; }

}  // namespace GameClient
