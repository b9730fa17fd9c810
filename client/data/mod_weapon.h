#pragma once
// The weapon table "WeaponData", with one shared weapon record per row.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"

namespace GameClient {

class ModWeapon : public ClientModule {
public:
    // Reads "WeaponData" (the item module supplies the item rows).
    void InitData(JsonLiteDB& db) override;
    // The save point's only weapon becomes a new level-1 record of weapon 3005,
    // owned and equipped.
    void ResetData() override;

    // The weapon row; null when the table lacks it.
    WeaponData* Item(std::int32_t WeaponID) const { return weaponsDict.Item(WeaponID); }
    WeaponData* operator[](std::int32_t WeaponID) const { return Item(WeaponID); }
    // Every row in table order.
    std::vector<WeaponData*> GetAllWeapons() const { return weaponsDict.All(); }
    // The hero weapons as the shop lists them: the equipped ones, then the owned
    // ones, each by upgrade price, then the others by item price.
    std::vector<WeaponData*> GetHeroWeapons() const;

    RowTable<WeaponData> weaponsDict;
    std::vector<WeaponData*> heroWeapon;
};

}  // namespace GameClient
