#pragma once
// A character world with weapon templates and weapon records: a hero gets
// its weapons the way the game gives them (from records, through the weapon
// holder), so weapon and buff tests see the real weapon path.
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "client/data/table_rows.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {

struct WeaponWorld : CharacterWorld {
    // Writes Skill/Shot (a bullet with a charge effect), Weapon/Gun and Weapon/Rifle (critical rate 3).
    WeaponWorld();
    // Weapon/<name>: a weapon of `kind` with three fire points; `extra` is added to its component.
    void WriteGun(const std::string& name, const std::string& kind, const std::string& extra);
    // A weapon row and its record with the given damage per second and rate.
    std::shared_ptr<GameClient::WeaponInfo> Record(const std::string& prefab, int damage, float rate);
    // A hero with a weapon holder whose hand is the hero's own object.
    CharacterWeapon& Hero();
    BulletWeapon& Current(CharacterWeapon& holder) { return static_cast<BulletWeapon&>(*holder.CurrentWeapon.get()); }

    std::unique_ptr<GameClient::JsonLiteDB> db;
    std::vector<std::unique_ptr<GameClient::WeaponData>> rowsData;
};

}  // namespace Game::testing
