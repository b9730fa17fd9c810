#include "client/data/weapon_data.h"

#include "client/data/mod_item.h"

namespace GameClient {

WeaponData::WeaponData(const TableRows& row, const ModItem* items) {
    ID = row.Int("ID");
    Name = row.String("Name");
    ItemData = items ? items->Item(ID) : nullptr;
    Introduce = row.String("Introduce");
    Prefab = row.String("Prefab");
    UnlockLevel = row.Int("UnlockLevel");
    UnLockEffect = row.String("UnLockEffect");
    Stars = row.Int("Stars");
    IsHeroWeapon = row.Bool("IsHeroWeapon");
    BulletSpeed = row.Int("BulletSpeed");
    const auto upgradePrice = row.IntPair("UpgradePrice");
    UpgradePrice_a = upgradePrice.a;
    UpgradePrice_b = upgradePrice.b;
    const auto upgradeFragment = row.IntPair("UpgradeFragment");
    UpgradeFragment_a = upgradeFragment.a;
    UpgradeFragment_b = upgradeFragment.b;
    const auto damage = row.IntPair("Damage");
    Damage_a = damage.a;
    Damage_b = damage.b;
    const auto fireRate = row.FloatPair("FireRate");
    FireRate_a = fireRate.a;
    FireRate_b = fireRate.b;
    const auto critRate = row.FloatPair("CritRate");
    CritRate_a = critRate.a;
    CritRate_b = critRate.b;
    const auto shootRange = row.FloatPair("ShootRange");
    ShootRange_a = shootRange.a;
    ShootRange_b = shootRange.b;
}

}  // namespace GameClient
