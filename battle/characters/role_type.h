#pragma once
// What a character is (its role) and which side it fights on (its team).
// Characters of another team are enemies; of the same team, allies.
#include <cstdint>

namespace Game {

enum class RoleType : std::int32_t { Hero = 0, Monster = 1, DestructiveObject = 2, SubWeapon = 3, Boss = 4 };

enum class CharacterTeam : std::int32_t { Team1 = 0, Team2 = 1, Team3 = 2 };

// The enumeration name of a role ("Monster"); "Unknown" for other values.
const char* RoleTypeName(RoleType role);

}  // namespace Game
