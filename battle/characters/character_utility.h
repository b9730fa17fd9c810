#pragma once
// The character factory: a hero, monster or boss from its record and its
// row's template ("Hero/<name>" or "Enemy/<name>"), with the record's
// stats, skills and weapons, in its role and team. The new characters are
// scene objects owned by the world; the records are shared with them.
#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Template;
class World;
}  // namespace engine

namespace GameClient {
class HeroInfo;
}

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
};

}  // namespace Game
