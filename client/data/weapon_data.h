#pragma once
// Weapon rows ("WeaponData"). Every row owns one shared record, MyWeaponInfo:
// the player's copy of that weapon.
#include <cstdint>
#include <memory>
#include <string>

#include "client/data/table_rows.h"

namespace GameClient {

class ItemData;
class ModItem;
class WeaponInfo;

class WeaponData {
public:
    // The row; ItemData is the item row under the weapon's id in `items` (null
    // when absent or without an item module).
    WeaponData(const TableRows& row, const ModItem* items);

    std::int32_t ID = 0;
    std::string Name;
    // Template name of the weapon model (under "Weapon/").
    std::string Prefab;
    const GameClient::ItemData* ItemData = nullptr;
    std::int32_t Stars = 0;
    std::int32_t UpgradePrice_a = 0, UpgradePrice_b = 0;
    std::int32_t UpgradeFragment_a = 0, UpgradeFragment_b = 0;
    std::string Introduce;
    std::int32_t BulletSpeed = 0;
    std::int32_t UnlockLevel = 0;
    std::string UnLockEffect;
    std::int32_t Damage_a = 0, Damage_b = 0;
    float FireRate_a = 0, FireRate_b = 0;
    float CritRate_a = 0, CritRate_b = 0;
    float ShootRange_a = 0, ShootRange_b = 0;
    std::int32_t IdleAnimationIndex = 0, RunAnimationIndex = 0, ShootAnimationIndex = 0;
    // A main weapon of the player's hero; other rows arm other characters.
    bool IsHeroWeapon = false;
    std::shared_ptr<WeaponInfo> MyWeaponInfo;
};

}  // namespace GameClient
