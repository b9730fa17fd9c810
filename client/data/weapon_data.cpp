/*
 * Fills a weapon record from the table row the reader currently stands on. Each column read here
 * is required, so one bad cell throws and no record is made. MyWeaponInfo and the animation
 * indices keep their defaults.
 */
#include "client/data/weapon_data.h"

#include "client/data/mod_item.h"

namespace GameClient {

WeaponData::WeaponData(const TableRows& row, const ModItem* items) {
    ID = row.Int("ID");
    Name = row.String("Name");
    // Needs ID, so it has to come after that read. The pointer is borrowed from the item module.
    ItemData = items ? items->Item(ID) : nullptr;
    Introduce = row.String("Introduce");
    Prefab = row.String("Prefab");
    UnlockLevel = row.Int("UnlockLevel");
    UnLockEffect = row.String("UnLockEffect");
    Stars = row.Int("Stars");
    IsHeroWeapon = row.Bool("IsHeroWeapon");
    BulletSpeed = row.Int("BulletSpeed");
    // A cell "100|20" puts 100 in UpgradePrice_a and 20 in UpgradePrice_b.
    row.IntPair("UpgradePrice").into(UpgradePrice_a, UpgradePrice_b);
    row.IntPair("UpgradeFragment").into(UpgradeFragment_a, UpgradeFragment_b);
    row.IntPair("Damage").into(Damage_a, Damage_b);
    row.FloatPair("FireRate").into(FireRate_a, FireRate_b);
    row.FloatPair("CritRate").into(CritRate_a, CritRate_b);
    row.FloatPair("ShootRange").into(ShootRange_a, ShootRange_b);
}

}  // namespace GameClient
