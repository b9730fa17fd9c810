/*
 * Passes the client's level-play calls on to the level's manager, camera, heroes and stories. The
 * manager, camera and main hero are looked up on every call and not stored, so calls made outside
 * a level do nothing or return a fallback.
 */
#include "level/game/game_level_play.h"

#include "battle/characters/character_health.h"
#include "battle/characters/hero.h"
#include "level/camera/qelt_camera.h"
#include "level/game/game_manager.h"
#include "level/story/story_base.h"

namespace Games {

bool GameLevelPlay::Running() const { return GameManager::Ins() != nullptr; }

void GameLevelPlay::GameOver() {
    if (GameManager* manager = GameManager::Ins()) manager->GameOver();
}

void GameLevelPlay::ResetGameToSavePoint() {
    if (GameManager* manager = GameManager::Ins()) manager->ResetGameToSavePoint();
}

void GameLevelPlay::CountDeath() {
    if (GameManager* manager = GameManager::Ins()) ++manager->DeadCount;
}

void GameLevelPlay::ShowShopPoint() {
    // Does nothing unless the current mode is a GameLevelMode.
    if (GameManager* manager = GameManager::Ins())
        if (auto* mode = manager->GetGameMode<GameLevelMode>()) mode->ShowShopPoint();
}

float GameLevelPlay::MainHeroHpFraction() const {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    // -1 means there is no main hero or it has no health component, so callers must check for it
    // before using the value as a fraction.
    return hero && hero->characterHealth ? hero->characterHealth->GetHpFloatValue() : -1.0f;
}

GameClient::EventArgs GameLevelPlay::HeroCharacters() const {
    GameClient::EventArgs heroes;
    // Empty handles are skipped and the index is dropped, so positions in the result need not
    // match the keys in Heros.
    for (const auto& [index, handle] : Game::Hero::Heros)
        if (Game::CharacterBase* hero = handle.get()) heroes.emplace_back(hero);
    return heroes;
}

std::shared_ptr<GameClient::LevelStory> GameLevelPlay::CreateStory(std::string_view name) {
    return StoryBase::CreatStory(name);
}

void GameLevelPlay::ToggleImageEffect() {
    if (QeltCamera* camera = QeltCamera::Ins()) camera->ToggleImageEffect();
}

bool GameLevelPlay::RealtimeLight() const {
    const GameManager* manager = GameManager::Ins();
    return manager && manager->OpenRealtimeLight;
}

void GameLevelPlay::SetRealtimeLight(bool on) {
    if (GameManager* manager = GameManager::Ins()) manager->OpenRealtimeLight = on;
}

void InstallLevelPlay() {
    // A function-local static lives until the program ends, so the installed pointer stays valid,
    // and a repeated call installs the same object.
    static GameLevelPlay play;
    GameClient::LevelPlay::Install(&play);
}

}  // namespace Games
