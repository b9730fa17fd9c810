/*
 * Drives survival play from enemy deaths: a reported death is counted, may call for another wave
 * and may end the stage. waveCount is the stage number and is copied into the run record's
 * Info.WaveCount, while levelEnd says that the stage needs no more waves. Clearing a stage leaves
 * levelEnd set, so deaths request no refill until NextLevel selects the next area and resets it.
 * SetLevelData fills sam and picks the starting road line, which the area steps rely on.
 */
#include "level/modes/game_survival_mode.h"

#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/hud/play_board.h"
#include "client/core/client.h"
#include "client/core/screens.h"
#include "client/data/hero_info.h"
#include "client/data/level_layout.h"
#include "client/data/mod_survival.h"
#include "client/game/mod_game.h"
#include "client/game/run_calls.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/system/random.h"
#include "foundation/localization/localized_util.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/game/level_screens.h"
#include "level/modes/number_ext.h"
#include "level/story/story_screens.h"

namespace Games {
namespace {

using GameClient::Client;

// Counts the handles that still resolve to a living character; the list may also hold empty
// handles and dead characters, so its size would overstate the number.
int LivingEnemyCount() {
    int n = 0;
    for (const auto& handle : Game::CharacterManager::Enemies)
        if (const Game::CharacterBase* c = handle.get(); c && c->IsAlive()) ++n;
    return n;
}

engine::Transform* SpawnTriggerOf(const SpawnArea* area) {
    EnemySpawnTrigger* trigger = area ? area->SpawnTrigger.get() : nullptr;
    return trigger ? &trigger->transform() : nullptr;
}

}  // namespace

GameSurvivalMode::GameSurvivalMode() {
    // A survival boss comes without reinforcements.
    bossLevelSpawnInterval = 0;
}

void GameSurvivalMode::ShowStageBanner(std::int32_t stage) {
    Game::Board().ShowSpawn(LocalizedUtil::t("GAMES_GAMESURVIVALMODE_START") + std::to_string(stage) +
                            LocalizedUtil::t("GAMES_GAMESURVIVALMODE_START_1"));
}

// --- start ---

void GameSurvivalMode::SetLevelData() {
    GameClient::ModGame* game = Client::Game();
    levelData = game ? game->LevelData : nullptr;
    levelArgs = levelData ? levelData->Args : 0;
    sam = SpawnAreaManager::Ins();
    const int areas = sam ? static_cast<int>(sam->Areas.size()) : 0;
    Game::Board().ShowTime();
    if (areas == 0) {
        // Nothing to start in: the hero cannot be made and the run shows its board only.
        engine::log::error("[Game] The survival scene has no spawn areas");
        return;
    }
    // The run starts in a random area.
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    const int r = random.range_int(0, areas);
    engine::log::info("[Game] Start Level At RoadLine " + std::to_string(r));
    // Road lines are named from 1 while r counts from 0: r = 0 selects "1", r = 2 selects "3".
    sam->SetRoadLine(std::to_string(r + 1));
}

void GameSurvivalMode::OnBegin() {
    GameLevelMode::OnBegin();
    timer = 0;
    waveCount = 1;
    if (GameClient::ModGame* game = Client::Game()) game->Info.WaveCount = 1;
    ShowStageBanner(waveCount);
    if (sam) sam->CloseAllArea();
    if (SpawnArea* area = CurrentArea()) area->OpenArea();
    Game::Board().UpdateTimeValue(NumberExt::IntToMinutesString(0));
    StoryScreens::Current().ShowAttackButton(true);
    StoryScreens::Current().ShowRollButton(true);
    PointAtSpawnTrigger();
}

void GameSurvivalMode::SecondUpdate() { Game::Board().UpdateTimeValue(NumberExt::IntToMinutesString(playTime)); }

// --- kills and stages ---

void GameSurvivalMode::OnEnemyDead(Game::CharacterBase* enemy) {
    if (!enemy) return;
    CreateDropItem(enemy);
    AddMutilKillCount();
    LevelScreens::Current().UpdateExpHUD();

    GameClient::ModGame* game = Client::Game();
    if (!game) return;
    // The kills by kind price the failure reward.
    const Game::CharacterHealth* health = enemy->characterHealth;
    // An enemy without health or hero info is left out of the counts but still takes part in the
    // refill check below.
    if (health && health->HeroInfo) {
        switch (health->HeroInfo->EliteType) {
            case GameClient::EliteType::Normal: ++game->Info.NormalMonsterKillCount; break;
            case GameClient::EliteType::Boss: ++game->Info.BossKillCount; break;
            default: ++game->Info.EliteMonsterKillCount; break;
        }
    }

    const int living = LivingEnemyCount();
    // With five alive nothing happens; the kill that leaves four asks for a wave. SpawnWave sets
    // spawning, so further deaths during that wave's routine do not ask again. On the last wave
    // levelEnd is set instead, and the stage goes on until those four are dead too.
    if (living <= kRefillCount && !spawning && !levelEnd) {
        if (game->LastWave()) {
            levelEnd = true;
        } else if (SpawnArea* area = CurrentArea()) {
            SpawnWave(*area, mainHero, 0);
        }
    }
    // Counted after the block above, so when the last enemy's death sets levelEnd there, the stage
    // is cleared in this same call.
    if (LivingEnemyCount() != 0 || spawning || !levelEnd) return;

    // The stage is cleared.
    if (GameClient::PlayerInfo* player = Client::Player(); player && player->MaxSurvivalWave < waveCount)
        player->MaxSurvivalWave = waveCount;
    // The save follows the new record and precedes the increment, so the best stage stored is the
    // one just cleared: clearing stage 7 stores 7 if the best was lower.
    Client::Save(true);
    ++waveCount;
    const GameClient::ModSurvival* survival = Client::Survival();
    // waveCount already names the coming stage, so the box is offered after clearing stages 2, 5,
    // 8 and so on, unless no video ad is ready or the number equals SurvivalLvNum().
    if (waveCount % 3 == 0 && GameClient::VideoAdsReady() && (!survival || waveCount != survival->SurvivalLvNum()))
        GameClient::Screens::Current().ShowSurpriseBox();
    ShowStageBanner(waveCount);
    game->Info.WaveCount = waveCount;
    if (SpawnArea* area = CurrentArea()) area->CloseArea();
    LevelScreens::Current().ShowLevelClear();
    game->LevelEnd();
    OpenNeighbouringArea();
    if (game->Info.WaveCount % 3 == 0) GameClient::ArriveShowPoint(GameClient::RunShowPoint::Survival);
}

void GameSurvivalMode::OpenNeighbouringArea() {
    SpawnArea* area = CurrentArea();
    if (!area) return;
    area->OpenNeighbouringArea();
    LevelScreens& screens = LevelScreens::Current();
    int i = 0;
    for (const auto& handle : area->NeighbourAreas) {
        if (const SpawnArea* neighbour = handle.get(); neighbour && neighbour->Open())
            screens.ShowArrow(i, SpawnTriggerOf(neighbour));
        // Advances for closed or missing neighbours too, so an arrow's number matches its slot in
        // NeighbourAreas. With three neighbours and the second closed, arrows 0 and 2 are shown,
        // and 3 is handed to ShowTeleportTrigger.
        ++i;
    }
    if (!area->TeleportTriggers.empty())
        area->ShowTeleportTrigger(
            static_cast<std::int32_t>(mode), [](int index, engine::Transform& at) { LevelScreens::Current().ShowArrow(index, &at); },
            static_cast<int>(area->NeighbourAreas.size()));
}

// Takes the road-line number as it is, without the + 1 of SetLevelData. Resetting levelEnd lets
// deaths request waves again.
void GameSurvivalMode::NextLevel(std::int32_t currentAreaIndex) {
    if (sam) sam->SetRoadLine(std::to_string(currentAreaIndex));
    levelEnd = false;
}

void GameSurvivalMode::TeleportHeroToNextArea(SpawnArea* area) {
    if (!area) return;
    if (sam) sam->CloseOtherExcept(*area);
    area->OpenArea();
    LevelScreens& screens = LevelScreens::Current();
    screens.HideArrows();
    screens.ShowArrow(0, SpawnTriggerOf(area));
    // Without a hero spawn point the area is still opened and marked, but the hero is not moved.
    if (engine::Transform* point = area->HeroSpawnPos())
        RunRoutine(TelePortHeroToPos(point->position(), area->CameraInfo));
}

// --- failure and game over ---

void GameSurvivalMode::OnHeroDead(Game::CharacterBase* murderer) {
    (void)murderer;
    GameFailed();
}

void GameSurvivalMode::GameFailed() {
    // The level mode hands the play time over; the stage reached goes with it.
    if (GameClient::ModGame* game = Client::Game()) game->Info.WaveCount = waveCount;
    GameLevelMode::GameFailed();
}

void GameSurvivalMode::GameOver() {
    GameLevelMode::GameOver();
    Game::PlayBoard& board = Game::Board();
    board.HideTime();
    board.HideSpawn();
    board.ShowCountDown(false);
}

// --- the boss and the countdown ---

engine::Routine GameSurvivalMode::OnBossPreSpawn() { co_await engine::next_frame(); }

// Like OnBossPreSpawn, overrides the inherited sequence with one frame's wait; the co_await is
// also what makes the body a coroutine.
engine::Routine GameSurvivalMode::OnBossPostSpawn(Game::CharacterBase* boss) {
    (void)boss;
    co_await engine::next_frame();
}

void GameSurvivalMode::NextWave() {
    startSpawn = true;
    spawnTimer = 0;
    // Set before ShowWaveCountDown, which reads it; the display starts at 5 with the default
    // waveInterval.
    countDown = waveInterval;
    ShowWaveCountDown();
    if (GameClient::ModGame* game = Client::Game(); game && game->MapInfo) game->MapInfo->NextWave();
}

void GameSurvivalMode::ShowWaveCountDown() {
    Game::PlayBoard& board = Game::Board();
    board.ShowCountDown(true);
    board.SetCountDown(countDown);
    ShowStageBanner(waveCount);
}

}  // namespace Games
