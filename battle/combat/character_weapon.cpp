#include "battle/combat/character_weapon.h"

#include "engine/scene/type_registry.h"

namespace Game {

void CharacterWeapon::describe(engine::TypeBuilder<CharacterWeapon>& t) {
    t.base<CharacterBase>().field("MountPoint", &CharacterWeapon::MountPoint);
}

}  // namespace Game
