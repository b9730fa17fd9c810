/*
 * Turns a role into its text. The switch has no default, so compilers that check enumerations can
 * warn about a missing role.
 */
#include "battle/characters/role_type.h"

namespace Game {

const char* RoleTypeName(RoleType role) {
    switch (role) {
        case RoleType::Hero: return "Hero";
        case RoleType::Monster: return "Monster";
        case RoleType::DestructiveObject: return "DestructiveObject";
        case RoleType::SubWeapon: return "SubWeapon";
        case RoleType::Boss: return "Boss";
    }
    return "Unknown";
}

}  // namespace Game
