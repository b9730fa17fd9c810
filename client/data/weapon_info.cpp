/*
 * Keeps a weapon's level, ownership and equipped flag, and derives its prices and combat stats
 * from the weapon row at that level. Buying and upgrading take payment from the player first,
 * change the record only if that succeeded, save, and report through the callback last. Equipping
 * also edits the main hero's weapon list. Operations that put the record itself in a list or
 * collection use shared_from_this, so the record must be held by a shared_ptr.
 */
#include "client/data/weapon_info.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/item_data.h"
#include "client/data/json_read.h"
#include "client/data/mod_item.h"
#include "client/data/mod_weapon.h"
#include "client/data/string_ext.h"
#include "client/data/weapon_data.h"
#include "client/player/player_info.h"

namespace GameClient {

WeaponInfo::WeaponInfo(WeaponData& data, std::int32_t level) : Data(&data), Level(level) { CaluateWeaponAttr(); }

std::shared_ptr<WeaponInfo> WeaponInfo::FromJson(const nlohmann::ordered_json& json) {
    const ModWeapon* weapons = Client::Weapon();
    // A record without "WeaponID" is looked up as id 0. The new record keeps a plain pointer to
    // the row, so the row must outlive it.
    WeaponData* row = weapons ? weapons->Item(JsonValue<std::int32_t>(json, "WeaponID", 0)) : nullptr;
    if (!row) return nullptr;
    auto info = std::make_shared<WeaponInfo>(*row, 1);
    info->SetData(json);
    return info;
}

void WeaponInfo::SetData(const nlohmann::ordered_json& json) {
    Level = JsonValue<std::int32_t>(json, "Level", 1);
    equiped = JsonValue(json, "Equiped", false);
    // ToJson writes no ownership flag; a record loaded from JSON counts as owned.
    Unlocked = true;
    CaluateWeaponAttr();
}

// Data is not copied: the stats are worked out again from this record's own row.
void WeaponInfo::SetData(const WeaponInfo& info) {
    Level = info.Level;
    Unlocked = info.Unlocked;
    equiped = Data->IsHeroWeapon ? info.equiped : true;
    CaluateWeaponAttr();
}

bool WeaponInfo::Equiped() const { return !Data->IsHeroWeapon || equiped; }

// The stats are stored, not computed on demand, so this must run after each change of Level or
// they keep the old level's values.
void WeaponInfo::CaluateWeaponAttr() {
    const WeaponData& d = *Data;
    UpgradePrice = AtLevel(d.UpgradePrice_a, d.UpgradePrice_b, Level);
    UpgraderFragment = AtLevel(d.UpgradeFragment_a, d.UpgradeFragment_b, Level);
    Damge = AtLevel(d.Damage_a, d.Damage_b, Level);
    FireRate = AtLevel(d.FireRate_a, d.FireRate_b, Level);
    ShootRange = AtLevel(d.ShootRange_a, d.ShootRange_b, Level);
    CritRate = AtLevel(d.CritRate_a, d.CritRate_b, Level);
}

void WeaponInfo::UnLock() {
    Unlocked = true;
    if (PlayerInfo* player = Client::Player()) player->MyWeapons.Set(Data->ID, shared_from_this());
    Client::Save(true);
}

void WeaponInfo::BuyWeapon(const Done& OnDone) {
    const ModItem* items = Client::Item();
    const ItemData* item = items ? items->Item(Data->ID) : nullptr;
    PlayerInfo* player = Client::Player();
    bool paid = false;
    // A weapon without an item row has no price: it cannot be bought.
    if (item && player) paid = item->PricedInCoins() ? player->UseCoin(item->price) : player->UseDiamond(item->price);
    // Unlocks before the callback runs, so the callback already sees the weapon as owned and
    // saved.
    if (paid) UnLock();
    if (OnDone) OnDone(paid);
}

void WeaponInfo::Upgrade(const Done& OnDone, bool isCost) {
    if (isCost) {
        PlayerInfo* player = Client::Player();
        // Charges the price of the current level; UpgradePrice moves on only when the stats are
        // recalculated below. A paid upgrade without a player reports false.
        if (!player || !player->UseCoin(UpgradePrice)) {
            if (OnDone) OnDone(false);
            return;
        }
    }
    ++Level;
    CaluateWeaponAttr();
    Client::Save(true);
    if (OnDone) OnDone(true);
}

void WeaponInfo::Upgrade(std::int32_t star, const Done2& OnDone) {
    // Both stay false when there is no player. The lambda writes to these locals by reference, so
    // UseFragment has to call it before returning.
    bool coins = false;
    bool fragments = false;
    if (PlayerInfo* player = Client::Player())
        player->UseFragment(star, UpgraderFragment, UpgradePrice, [&](bool c, bool f) {
            coins = c;
            fragments = f;
        });
    if (coins && fragments) {
        ++Level;
        CaluateWeaponAttr();
        Client::Save(true);
    }
    if (OnDone) OnDone(coins, fragments);
}

void WeaponInfo::Euquip(const Done& /*onDone*/) {
    PlayerInfo* player = Client::Player();
    HeroInfo* main = player ? player->MainHeroInfo.get() : nullptr;
    if (main) {
        // Walk a copy: UnEuquip takes each weapon off the list.
        const auto carried = main->Weapons;
        for (const auto& weapon : carried) weapon->UnEuquip({});
    }
    // Must follow the loop: if this weapon was already carried, the loop has just cleared its flag
    // and taken it off the list. Adding it afterwards leaves exactly one entry. Without a main
    // hero only the flag is set and saved.
    equiped = true;
    if (main) main->Weapons.push_back(shared_from_this());
    Client::Save(true);
}

void WeaponInfo::UnEuquip(const Done& /*onDone*/) {
    equiped = false;
    PlayerInfo* player = Client::Player();
    if (!player || !player->MainHeroInfo) return;
    auto& list = player->MainHeroInfo->Weapons;
    // Compares pointers, so another record of the same weapon would stay in the list.
    list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
}

nlohmann::ordered_json WeaponInfo::ToJson() const {
    // Writes the stored flag, not the result of Equiped(), which is true for any weapon that is
    // not a hero weapon.
    return {{"WeaponID", Data->ID}, {"Level", Level}, {"Equiped", equiped}};
}

}  // namespace GameClient
