/*
 * Builds the weapon rows, each with a level-1 shared record, and keeps a side list of the hero
 * weapons pointing into those rows. The shop list is grouped and sorted from the state of the
 * shared records at the time of the call. The reset looks its weapon up in the table, so the rows
 * must be loaded before it runs.
 */
#include "client/data/mod_weapon.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/data/mod_item.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"

namespace GameClient {

void ModWeapon::InitData(JsonLiteDB& db) {
    const ModItem* items = Client::Item();
    weaponsDict.Load(
        db, "WeaponData", "ID",
        [&](const TableRows& rows) {
            auto weapon = std::make_unique<WeaponData>(rows, items);
            weapon->MyWeaponInfo = std::make_shared<WeaponInfo>(*weapon, 1);
            return weapon;
        },
        [](const WeaponData& weapon) { return weapon.ID; });
    // The list holds plain pointers to rows that weaponsDict owns. Loading destroys the old rows,
    // so the list must be rebuilt after it.
    heroWeapon.clear();
    for (WeaponData* row : weaponsDict.All())
        if (row->IsHeroWeapon) heroWeapon.push_back(row);
}

void ModWeapon::ResetData() {
    PlayerInfo* player = Client::Player();
    if (!player || !player->SavePoint) return;
    player->SavePoint->MyWeapons.Clear();
    WeaponData* row = Item(3005);
    if (!row) return;
    // The save point gets a record of its own, not the row's shared MyWeaponInfo.
    auto weapon = std::make_shared<WeaponInfo>(*row, 1);
    weapon->SetEquiped(true);
    weapon->Unlocked = true;
    player->SavePoint->MyWeapons.Set(row->ID, weapon);
}

std::vector<WeaponData*> ModWeapon::GetHeroWeapons() const {
    std::vector<WeaponData*> equipped, owned, others;
    for (WeaponData* row : heroWeapon) {
        // Equipped is tested first, so an equipped weapon is not listed again among the owned
        // ones.
        const WeaponInfo& info = *row->MyWeaponInfo;
        (info.Equiped() ? equipped : info.Unlocked ? owned : others).push_back(row);
    }
    const auto byUpgradePrice = [](const WeaponData* x, const WeaponData* y) {
        return x->MyWeaponInfo->UpgradePrice < y->MyWeaponInfo->UpgradePrice;
    };
    // Equal prices keep table order: upgrade prices 200, 100, 100 list the second row, then the
    // third, then the first.
    std::stable_sort(equipped.begin(), equipped.end(), byUpgradePrice);
    std::stable_sort(owned.begin(), owned.end(), byUpgradePrice);
    std::stable_sort(others.begin(), others.end(),
                     [](const WeaponData* x, const WeaponData* y) { return ItemPriceOf(x->ID) < ItemPriceOf(y->ID); });
    std::vector<WeaponData*> list = std::move(equipped);
    list.insert(list.end(), owned.begin(), owned.end());
    list.insert(list.end(), others.begin(), others.end());
    return list;
}

}  // namespace GameClient
