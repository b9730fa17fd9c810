#pragma once
// The character factory: a hero, monster or boss from its record and its
// row's template ("Hero/<name>" or "Enemy/<name>"), with the record's
// stats, skills and weapons, in its role and team. The new characters are
// scene objects owned by the world; the records are shared with them.
#include <memory>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Component;
class Object;
class Template;
class World;
}  // namespace engine

namespace GameClient {
class HeroData;
class HeroInfo;
}  // namespace GameClient

namespace Game {

class CharacterBase;
class CharacterHealth;

class CharacterUtility {
public:
    // The template at `position`; always with the identity rotation. Null
    // (logged) when the template has no CharacterBase component.
    static CharacterBase* CreateCharacter(engine::World& world, const engine::Template& source,
                                          engine::Vector3 position, engine::Quaternion rotation);
    // The hero of a record: Team1, role Hero, the doors' navigation areas
    // closed. Null (logged) for a record without a row or template.
    static CharacterHealth* CreateHero(engine::World& world, const std::shared_ptr<GameClient::HeroInfo>& heroInfo,
                                       engine::Vector3 position, engine::Quaternion rotation);
    // The monster or boss of a record (the elite type Boss makes a boss).
    // Null (logged "Don't find Enemy/<name>") without a template.
    static CharacterHealth* CreateEnemy(engine::World& world, const std::shared_ptr<GameClient::HeroInfo>& info,
                                        engine::Vector3 position, engine::Quaternion rotation);

    // A hero placed in a scene file rather than made here (no record, no
    // weapon yet) is armed as the heroes made here are: from the player's
    // equipment (the main hero's weapon records), or from its template's own
    // weapons when there is no player or no record. Nothing for a hero that
    // has a record or already holds weapons.
    static void ArmPlacedHero(CharacterHealth& hero);

    // Display-only models for the menus, made at the origin and owned by the
    // world; null when the template is missing (logged "[Game] <path> Can
    // Not Found !").
    // A hero row's character ("Enemy/" for a monster row, else "Hero/") with
    // its attack, state, agent, movement, buff, health, skill, renderer,
    // spawn and despawn components switched off.
    static engine::Object* GetHeroNPC(engine::World& world, const GameClient::HeroData& heroData);
    // "Weapon/<name>" with its first renderer's object at the weapon's display
    // pose, its scale multiplied by the weapon's display scale.
    static engine::Object* GetMainWeapon(engine::World& world, const std::string& name);
    // "SubWeapon/<name>" with its scripts and agent switched off; null
    // without logging for an empty name.
    static engine::Object* GetDisplaySubWeapon(engine::World& world, const std::string& name);
    // "MagicWeapon/<name>", running as it is; null without logging for an empty name.
    static engine::Object* GetDisplayMagicWeapon(engine::World& world, const std::string& name);

    // A component of the game's own kinds (a script), as opposed to the
    // engine's renderers, particles, sounds, colliders, agents and animators.
    static bool IsScript(const engine::Component& component);
};

}  // namespace Game
