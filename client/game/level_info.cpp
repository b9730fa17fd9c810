/*
 * Runs one row of the level table: it picks the waves, builds the monsters, pays out kills and
 * writes checkpoints. A row is entered through StartGame, which loads the scene, or through Reset,
 * which reuses the loaded one. SpawnEnemy then moves the wave index forward, AreaEnd saves, and
 * LevelEnd hands over to the next row's record by way of NextLevel. The run counters live in
 * ModGame::Info, and its BossLevel flag decides how SpawnEnemy chooses a wave.
 */
#include "client/game/level_info.h"

#include <cmath>
#include <string>

#include "client/core/client.h"
#include "client/core/screens.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/game/level_play.h"
#include "client/game/mod_game.h"
#include "client/game/run_rules.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "engine/system/random.h"
#include "foundation/localization/localized_util.h"
#include "services/ads/mod_ads.h"

namespace GameClient {
namespace {

void Send(EventEnum id, const EventArgs& args = {}) {
    if (ModEventManager* events = Client::EventMgr()) events->SendEvent(id, args);
}

bool SavePointPassed() {
    const PlayerInfo* player = Client::Player();
    return player && player->SavePoint && player->SavePoint->Passed;
}

// Every record step that adds play time to the profile sees the run's whole
// total so far: only the seconds not added before count.
void AddPlayTime() {
    PlayerInfo* player = Client::Player();
    ModGame* game = Client::Game();
    if (player && game) player->PlayTime += game->Info.TakeNewPlayTime();
}

// A script still listening for another level (the chapter before, the level
// left for a save point) would answer this level's events too.
void SwitchOffOtherStory(const LevelStory* own) {
    // A level without a script passes null here, which switches off whichever script is listening.
    if (LevelStory* other = LevelStory::Listening(); other && other != own) other->Disable();
}

}  // namespace

std::shared_ptr<LevelInfo> LevelInfo::Create(LevelData& data) {
    auto record = std::make_shared<LevelInfo>(data);
    data.MyLevelInfo = record;
    return record;
}

// Data is a plain pointer, so the row must outlive its record. The script is requested just once,
// here: level play must be installed before the records are built, or the story stays null. Row
// 7001 asks for "Level7001Story".
LevelInfo::LevelInfo(LevelData& data)
    : Data(&data), story(LevelPlay::Current().CreateStory("Level" + std::to_string(data.ID) + "Story")) {}

const SpawnAreaData* LevelInfo::CurrentAreaData() const { return AreaAt(Data->Level, currentAreaIndex); }

const WaveData* LevelInfo::currentWaveData() const { return WaveAt(CurrentAreaData(), currentWaveIndex); }

void LevelInfo::AreaEnd() {
    Send(EventEnum::Game_Area_End, {currentAreaIndex});
    if (Data->ShopPoint) LevelPlay::Current().ShowShopPoint();
    // Any event other than Game_Enter_Area makes Save mark the level as passed.
    Save(EventEnum::Game_Area_End, {});
}

void LevelInfo::WaveEnd() { Send(EventEnum::Game_WaveEnd, {currentWaveIndex}); }

void LevelInfo::StartGame() {
    if (ModGame* game = Client::Game()) {
        game->Mode = GameMode::Level;
        game->MapData = Data->MapData;
        game->LevelData = &Data->Level;
        // Only starts the load. The display needs at least a hundred frames to fill, so the story
        // enabled below is already listening when the load's end sends Game_Start.
        game->StartGame(Data->Scene);
        game->CurrentLevelPasssed = SavePointPassed();
    }
    SwitchOffOtherStory(story.get());
    if (story) story->Enable();
    currentAreaIndex = 0;
    currentWaveIndex = 0;
}

void LevelInfo::NextWave() { ++currentWaveIndex; }

void LevelInfo::GameWin() {
    // Must happen before ModGame::GameWin resets the counters after this call, or the seconds not
    // yet added would be lost.
    AddPlayTime();
    Send(EventEnum::Game_Win, LevelPlay::Current().HeroCharacters());
    Screens::Current().ShowChapterOver();
    if (ModAds* ads = Client::Ads()) ads->ShowInterAds();
    Client::Save(true);
}

float LevelInfo::GetBossPreSpawnTime() { return story ? story->BossPreSpawnTime() : 0.0f; }

float LevelInfo::GetBossPostSpawnTime() { return story ? story->BossPostSpawnTime() : 0.0f; }

std::optional<GameReward> LevelInfo::OnKillEnemy(const HeroInfo& info) {
    if (PlayerInfo* player = Client::Player()) player->GetExp(info.Exp);
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    // A record without a table row rolls with monster id 0.
    return RollDrop(Data->DropItems, info.Data ? info.Data->ID : 0, random);
}

void LevelInfo::CloseGame() {
    if (story) story->Disable();
    // ModGame::CloseGame resets the run counters right after this call, so the remaining seconds
    // are taken now.
    AddPlayTime();
    Client::Save(true);
}

bool LevelInfo::LevelEnd() {
    if (Client::ShowLog()) engine::log::info("[Client] Level + " + std::to_string(Data->ID) + " end ");
    Send(EventEnum::Game_LevelEnd);
    // The last row of the chain answers false and keeps its wave index and boss flag;
    // Game_LevelEnd has been sent in either case.
    if (!Data->NextLevel()) return false;
    currentWaveIndex = 0;
    // Left set, the flag would make SpawnEnemy treat the next level's first wave as a boss
    // reinforcement.
    if (ModGame* game = Client::Game()) game->Info.BossLevel = false;
    NextLevel();
    return true;
}

void LevelInfo::OnSceneLoadFinish() { Send(EventEnum::Game_Start); }

void LevelInfo::Reset() {
    currentWaveIndex = 0;
    if (ModGame* game = Client::Game()) {
        game->Mode = GameMode::Level;
        game->MapData = Data->MapData;
        game->LevelData = &Data->Level;
        game->CurrentLevelPasssed = SavePointPassed();
    }
    SwitchOffOtherStory(story.get());
    if (story) {
        // Disabling first stops the sequences left over from the previous attempt before the
        // script listens again.
        story->Disable();
        story->Enable();
        story->Restart();
    }
}

void LevelInfo::GameFailed() {
    LevelPlay::Current().CountDeath();
    Screens::Current().ShowGameFailure();
    Send(EventEnum::Game_Failed);
}

void LevelInfo::WaveStart() { Send(EventEnum::Game_WaveStart, {currentWaveIndex}); }

std::vector<std::shared_ptr<HeroInfo>> LevelInfo::SpawnEnemy() {
    if (Client::ShowLog())
        engine::log::info("[Client] Level " + std::to_string(Data->ID) + " Spawn enemy at area index " +
                          std::to_string(currentAreaIndex) + " wave index  = " + std::to_string(currentWaveIndex));
    ModGame* game = Client::Game();
    GameInfo* info = game ? &game->Info : nullptr;
    const WaveData* wave = nullptr;
    if (info && info->BossLevel) {
        // A boss is in the level: a reinforcement drawn from the first area's
        // waves after the first (wave 0 holds the boss).
        const SpawnAreaData* first = AreaAt(Data->Level, 0);
        const std::int32_t waves = WaveCountOf(first);
        // With fewer than two waves there is nothing to draw from, and the result is an empty
        // list.
        if (waves >= 2) {
            engine::Random& random = engine::shared_random();
            random.seed_from_millisecond();
            wave = WaveAt(first, random.range_int(1, waves));
        }
    } else {
        wave = currentWaveData();
    }
    std::vector<std::shared_ptr<HeroInfo>> list;
    // Without a wave, no Game_WaveStart is sent and the index stays where it is.
    if (!wave) return list;
    for (const MonsterData& monster : wave->Monsters)
        for (std::int32_t i = 0; i < monster.Count; ++i) {
            std::shared_ptr<HeroInfo> record = CreateMonsterInfo(monster);
            // A monster missing from the hero table is skipped; the rest of the wave still spawns.
            if (!record) continue;
            list.push_back(std::move(record));
            // Set while the list is being built, so the check after the loop already sees a boss
            // that came with this very wave.
            if (info && list.back()->EliteType == EliteType::Boss) info->BossLevel = true;
        }
    // A wave that brings a boss, and every reinforcement, keep the wave index.
    if (info && info->BossLevel) return list;
    // The event carries the current index, so it must go out before NextWave: the first wave
    // reports 0 and leaves the index at 1.
    WaveStart();
    NextWave();
    return list;
}

// The index names the wave to spawn next, so with three ordinary waves this turns true once the
// third has spawned and the index is 3.
bool LevelInfo::LastWave() { return currentWaveIndex >= WaveCountOf(AreaAt(Data->Level, 0)); }

void LevelInfo::Save(EventEnum eventEnum, const EventArgs& args) {
    (void)args;
    if (Client::ShowLog()) engine::log::info("[Client] Current Level id " + std::to_string(Data->ID));
    PlayerInfo* player = Client::Player();
    // Once the flag is set, later area ends record nothing until it is cleared, which NextLevel
    // does when the next row is a save point. Rows between two save points therefore leave the
    // earlier checkpoint in place.
    if (!player || player->CurrentLevelPassed) return;
    player->CurrentLevel = Data;
    if (const float hp = LevelPlay::Current().MainHeroHpFraction(); hp >= 0) player->HP = hp;
    AddPlayTime();
    // Entering an area records the level as current but not passed, so its fight still counts as
    // uncleared on a restart.
    if (eventEnum != EventEnum::Game_Enter_Area) player->CurrentLevelPassed = true;
    if (Client::ShowLog()) engine::log::info("[Client] Saving Data ...");
    Screens::Current().ShowTip(LocalizedUtil::t("GAMECLIENT_LEVELINFO_SAVE"));
    Client::Save(true);
}

std::shared_ptr<HeroInfo> LevelInfo::CreateMonsterInfo(const MonsterData& monster) {
    HeroData* row = MonsterRow(monster.ID);
    if (!row) return nullptr;
    std::shared_ptr<HeroInfo> info = NewMonsterInfo(*row, monster.Level, monster.Type);
    // Life 101 with a factor of 1.5 gives 151.5, stored as 151. ApplyElite comes last, so it works
    // on the scaled and rounded values.
    info->Life = static_cast<std::int32_t>(std::floor(Data->Diffuse * static_cast<float>(info->Life)));
    info->AttackPower = std::floor(info->AttackPower * Data->Diffuse);
    ApplyElite(*info);
    return info;
}

void LevelInfo::NextLevel() {
    LevelData* next = Data->NextLevel();
    if (!next) return;
    if (ModGame* game = Client::Game()) {
        // This drops the game module's hold on the current record while its method is still
        // running and about to use `story`, so something else must own the record.
        game->MapInfo = next->MyLevelInfo;
        game->LevelData = &next->Level;
        game->MapData = next->MapData;
        game->Mode = GameMode::Level;
    }
    // A checkpoint level ahead becomes the level to resume at, not passed. The flag
    // and the level go together: any save before the hero reaches the new level's
    // first area (a pick-up, a level-up, leaving the level) would otherwise record
    // the level just passed as not passed, and a restart would replay it.
    if (next->SavePoint)
        if (PlayerInfo* player = Client::Player()) {
            player->CurrentLevel = next;
            player->CurrentLevelPassed = false;
        }
    // Goes before the next record's Reset, so that two scripts do not listen at the same time.
    if (story) story->Disable();
    if (next->MyLevelInfo) next->MyLevelInfo->Reset();
}

}  // namespace GameClient
