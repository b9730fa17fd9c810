/*
 * Goes through the world's health components once at scene start, gives the fighters among them a
 * health bar and enters them in the character registry as hero or enemy.
 */
#include "level/game/placed_characters.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_utility.h"
#include "battle/characters/hero.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

void PlacedCharacters::on_start() {
    // Read before the loop: a hero already in control keeps it, and placed heroes then just join
    // the registry.
    bool mainHero = Game::Hero::MainHero() != nullptr;
    for (Game::CharacterHealth* health : world().find_components<Game::CharacterHealth>()) {
        // These carry health too, but must not count as enemies.
        if (health->RoleType == Game::RoleType::DestructiveObject || health->RoleType == Game::RoleType::SubWeapon)
            continue;
        health->InitHud(false);
        if (health->RoleType == Game::RoleType::Hero) {
            Game::CharacterUtility::ArmPlacedHero(*health);
            Game::CharacterManager::HeroSpawn(health);
            if (!mainHero) {
                Game::Hero::Heros[Game::Hero::mainHeroIndex] = health;
                mainHero = true;
            }
        } else {
            // Any role left over lands here, bosses included.
            Game::CharacterManager::EnemySpawn(health);
        }
    }
}

void PlacedCharacters::describe(engine::TypeBuilder<PlacedCharacters>&) {}

}  // namespace Games
