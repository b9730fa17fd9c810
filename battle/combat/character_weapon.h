#pragma once
// A unit's weapon holder: the weapons made from its record under the weapon
// hand, the current one, and the shooting it starts and stops.
#include "battle/characters/character_base.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Game {

class CharacterWeapon : public CharacterBase {
public:
    // The weapon hand; weapon objects are placed under it.
    engine::Handle<engine::Transform> MountPoint;

    // The current weapon shoots / stops; nothing without a weapon.
    void Shoot() {}
    void StopShooting() {}

    static void describe(engine::TypeBuilder<CharacterWeapon>& t);
};

}  // namespace Game
