#pragma once
// The enumerations of the static data tables. Cells hold the numeric values;
// an enumeration cell is read as its number without a membership test.
#include <cstdint>
#include <string>

namespace GameClient {

// Kinds of items: what a drop, a reward or a shop row grants.
enum class ItemType : std::int32_t {
    None = 0,
    Coin = 1,
    Diamond = 2,
    SubWeapon = 3,
    MainWeapon = 4,
    MagicWeapon = 5,
    Buff = 6,
    Fragment1 = 7,
    Fragment2 = 8,
    Fragment3 = 9,
    Fragment4 = 10,
    Fragment5 = 11,
};

// The member name of an item type ("Fragment1"); the number for a value outside the enumeration.
std::string ToString(ItemType type);

enum class HeroType : std::int32_t { MainHero = 1, AssistantHero = 2, Monster = 3 };

enum class BodyType : std::int32_t { Stone = 1, Soul = 2, Animal = 3, MagicAnimal = 4 };

// How a hero becomes the player's.
enum class HeroUnlockType : std::int32_t { None = -1, Story = 0, Survial = 1, Coin = 2, Diamond = 3 };

enum class SkillType : std::int32_t { HeroSubWeapon = 0, MagicPropSkill = 1, AssistantSkill = 2, EnemySkill = 3 };

// The kind of a spawned monster; kinds above Boss take their factors and extra
// skills from the elite table.
enum class EliteType : std::int32_t {
    Normal = 101,
    Boss = 102,
    Strong = 103,
    Punch = 104,
    Agility = 105,
    Recover = 106,
    ThrowStone = 107,
    Lighting = 108,
    Poison = 109,
    Frozen = 110,
};

enum class GameMode : std::int32_t { Level = 1, Time = 2, Kill = 3, SurvivalTime = 4, Survival = 5, Test = 6 };

// The kind of a kill-streak bonus.
enum class BonusType : std::int32_t { Damage = 1 };

}  // namespace GameClient
