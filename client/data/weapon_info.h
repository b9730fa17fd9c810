#pragma once
// A weapon record: a weapon row at an upgrade level, owned or not, equipped or
// not. The player's weapons are the rows' shared records (WeaponData::MyWeaponInfo);
// the save point holds private copies.
//
// Operations that change ownership, level or equipping write the save file with
// the save point before they return (UnEuquip only ever runs inside Euquip and
// does not). Spending callbacks run before the operation returns, with true only
// when the balance covered the price; nothing is spent otherwise.
#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

namespace GameClient {

class WeaponData;

class WeaponInfo : public std::enable_shared_from_this<WeaponInfo> {
public:
    using Done = std::function<void(bool)>;
    // (coins sufficed, fragments sufficed)
    using Done2 = std::function<void(bool, bool)>;

    // Not owned, not equipped, stats at `level` (from 1).
    WeaponInfo(WeaponData& data, std::int32_t level);
    // A record of the save file ({"WeaponID", "Level", "Equiped"}), owned; null
    // when the weapon table lacks the id.
    static std::shared_ptr<WeaponInfo> FromJson(const nlohmann::ordered_json& json);

    // Level and equipped flag from a save record; owned.
    void SetData(const nlohmann::ordered_json& json);
    // Level and ownership of another record; equipped as that record for a hero
    // weapon, always for any other.
    void SetData(const WeaponInfo& info);

    // Owned: added to the player's weapons; saves.
    void UnLock();
    // Pays the item row's price (coins when its PriceType is 1, else diamonds)
    // and unlocks. Reports false and spends nothing when the weapon has no item
    // row or the balance is short.
    void BuyWeapon(const Done& OnDone);
    // One level up for UpgradePrice coins, or free without `isCost`; saves.
    void Upgrade(const Done& OnDone, bool isCost);
    // One level up for UpgradePrice coins and UpgraderFragment fragments of the
    // star-th fragment stack (from 1); saves when both sufficed.
    void Upgrade(std::int32_t star, const Done2& OnDone);
    // Becomes the main hero's only weapon; saves. `onDone` is never called.
    void Euquip(const Done& onDone);
    // Leaves the main hero's weapon list; no save. `onDone` is never called.
    void UnEuquip(const Done& onDone);

    // {"WeaponID", "Level", "Equiped"}.
    nlohmann::ordered_json ToJson() const;

    // Always true for a weapon that is not a hero weapon.
    bool Equiped() const;
    void SetEquiped(bool value) { equiped = value; }

    WeaponData* Data = nullptr;
    bool Unlocked = false;
    std::int32_t Level = 1;
    std::int32_t Fighting = 0;
    // Coins for the next upgrade, at the level.
    std::int32_t UpgradePrice = 0;
    // Fragments for the next upgrade with fragments, at the level.
    std::int32_t UpgraderFragment = 0;
    std::int32_t Damge = 0;
    float FireRate = 0;
    float ShootRange = 0;
    float CritRate = 0;
    bool equiped = false;

private:
    void CaluateWeaponAttr();
};

}  // namespace GameClient
