/*
 * Creates the mode object for a level and forwards play events to it. The mode is chosen and told
 * of its creation in on_create, begun in on_start, stepped from on_update while GameStarted is
 * set, and released in on_destroy. Most calls pass through to the mode and do nothing without one,
 * while the two UI calls act on the main hero's health directly.
 */
#include "level/game/game_manager.h"

#include "battle/characters/character_health.h"
#include "battle/characters/hero.h"
#include "client/core/client.h"
#include "client/game/mod_game.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "level/camera/qelt_camera.h"

namespace Games {

namespace {

Game::CharacterHealth* MainHeroHealth() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    return hero ? hero->characterHealth : nullptr;
}

}  // namespace

void GameManager::on_create() {
    ins_ = this;
    // The camera gets pointers to this manager's own fields, not values, so on_destroy has to
    // withdraw them.
    QeltCamera::BossDeath = BossDeathSettings{&BossDeadTimeScaleCurve, &BossDeadCameraDistanceCurve,
                                              &BossDeadAnimationTime};
    const GameClient::ModGame* game = GameClient::Client::Game();
    // Without a client game the Level mode is used.
    GameMode = GameModeBase::SelectGameMode(static_cast<std::int32_t>(game ? game->Mode : GameClient::GameMode::Level));
    if (GameMode) {
        // The host is set first, so the mode can already reach its manager inside OnCreate.
        GameMode->host = this;
        GameMode->OnCreate();
    }
}

void GameManager::on_start() {
    // Nothing per-frame runs before the mode has begun (and made the hero).
    if (GameMode) {
        GameMode->host = this;
        GameMode->OnBegin();
    }
    // Both flags are raised even when there is no mode; on_update checks for the mode separately.
    GameStarted = true;
    isOnGame = true;
}

void GameManager::on_update() {
    if (GameStarted && GameMode) GameMode->OnFrame();
}

void GameManager::on_destroy() {
    if (GameMode) GameMode->OnRelease();
    // The address shows whether the settings are still this manager's; if another manager has put
    // in its own, they are left alone.
    if (QeltCamera::BossDeath.Time == &BossDeadAnimationTime) QeltCamera::BossDeath = BossDeathSettings{};
    if (ins_ == this) ins_ = nullptr;
}

void GameManager::PauseGame() {
    // The flag drops before the mode is told, so the mode's own pause step already sees play as
    // stopped.
    GameStarted = false;
    if (GameMode) GameMode->PauseGame();
}

void GameManager::ResumeGame() {
    GameStarted = true;
    if (GameMode) GameMode->ResumeGame();
}

void GameManager::ResetGameToSavePoint() {
    if (GameMode) GameMode->ResetGameToSavePoint();
}

void GameManager::SpawnEnemy() {
    if (GameMode) GameMode->SpawnEnemy();
}

void GameManager::GameOver() {
    // The mode ends while isOnGame is still set; this method itself does not change GameStarted.
    if (GameMode) GameMode->GameOver();
    isOnGame = false;
    // A level left during the boss-death slow motion must not leave the game slowed.
    world().time().set_time_scale(1.0f);
}

void GameManager::GetDropItem(const GameClient::GameReward& reward) {
    if (GameMode) GameMode->GetDropItem(reward);
}

void GameManager::UI_UpHpLimit(float percent) {
    if (Game::CharacterHealth* health = MainHeroHealth()) health->UpHpLimit(percent);
}

void GameManager::UI_Cure(int hp) {
    if (Game::CharacterHealth* health = MainHeroHealth()) health->Cure(hp, true);
}

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    // DeadCount and FreeTimes are not registered here, as they are counters of the run and not
    // settings.
    t.field("DeadColorCure", &GameManager::DeadColorCure)
        .field("ReviveColorCure", &GameManager::ReviveColorCure)
        .field("BossDeadTimeScaleCurve", &GameManager::BossDeadTimeScaleCurve)
        .field("BossDeadCameraDistanceCurve", &GameManager::BossDeadCameraDistanceCurve)
        .field("BossDeadAnimationTime", &GameManager::BossDeadAnimationTime)
        .field("AutoFire", &GameManager::AutoFire)
        .field("OpenRealtimeLight", &GameManager::OpenRealtimeLight);
}

}  // namespace Games
