/*
 * Three variations on level play, each overriding the level mode's steps that it needs to change.
 * The time mode counts levelLimitTime down in OnFrame, the kill mode compares dead enemies with
 * targetId, and the test mode starts its wave itself. Both levelLimitTime and targetId come from
 * levelArgs, read after the level mode's OnBegin has run.
 */
#include "level/modes/minor_modes.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/hud/play_board.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/game/game_manager.h"
#include "level/modes/number_ext.h"

namespace Games {
namespace {

bool AnyEnemyAlive() {
    for (const auto& handle : Game::CharacterManager::Enemies)
        if (const Game::CharacterBase* c = handle.get(); c && c->IsAlive()) return true;
    return false;
}

}  // namespace

// --- time limit ---

void GameTimeMode::OnBegin() {
    GameLevelMode::OnBegin();
    levelLimitTime = levelArgs;
    timerStarted = true;
    Game::Board().ShowTime();
    Game::Board().UpdateTimeValue(NumberExt::IntToMinutesString(levelLimitTime));
}

void GameTimeMode::OnFrame() {
    if (!host || !GameManager::GameStarted || !timerStarted) return;
    timer += host->time().delta_time();
    // Time gathers until it passes one second, and then one is taken off the clock. With Args 90
    // the ninetieth tick shows "00:00" and does not fail yet; the ninety-first makes it -1 and
    // fails if an enemy lives.
    if (timer <= 1) return;
    --levelLimitTime;
    timer = 0;
    // The clock may run below zero while no enemy lives: it fails at the
    // first second's tick that finds one.
    if (levelLimitTime < 0 && AnyEnemyAlive())
        GameFailed();
    else
        Game::Board().UpdateTimeValue(NumberExt::IntToMinutesString(levelLimitTime));
}

void GameTimeMode::GameOver() {
    GameLevelMode::GameOver();
    Game::Board().HideTime();
}

void GameTimeMode::OnWaveEnd() { timerStarted = false; }

// --- kill target ---

GameKillMode::GameKillMode() { bossLevelSpawnInterval = 15; }

void GameKillMode::OnBegin() {
    GameLevelMode::OnBegin();
    targetId = levelArgs;
    won_ = false;
}

void GameKillMode::OnEnemyDead(Game::CharacterBase* enemy) {
    // One win per run: a second target falling must not win (and save, and
    // show an advert) again.
    if (won_ || !enemy) return;
    const Game::CharacterHealth* health = enemy->characterHealth;
    const GameClient::HeroData* row = health && health->HeroInfo ? health->HeroInfo->Data : nullptr;
    if (!row || row->ID != targetId) return;
    engine::log::info("Kill Mode End");
    // Set before GameWin, so a target death reported while GameWin runs is ignored.
    won_ = true;
    GameWin();
}

// --- test ---

void GameTestMode::OnBegin() {
    engine::log::info("[Game] Enter Test Mode");
    GameLevelMode::OnBegin();
    if (sam) sam->CloseAllArea();
    SpawnArea* area = CurrentArea();
    if (!area) return;
    area->OpenArea();
    // The wave is started directly below, so the area's trigger must not start another when the
    // hero walks in.
    area->DisableSpawnTrigger();
    SpawnWave(*area, mainHero, 0);
}

void GameTestMode::PauseGame() { GameManager::GameStarted = false; }

void GameTestMode::ResumeGame() { GameManager::GameStarted = true; }

}  // namespace Games
