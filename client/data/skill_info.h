#pragma once
// An owned skill or sub-weapon record (not the per-spawn context Game::SkillInfo):
// a skill row at a level with its arguments, charges, ownership and equipping.
// The player's skills are the rows' shared records (SkillData::MySkillInfo); the
// save point holds private copies.
//
// Operations that change ownership, level, charges or equipping write the save
// file with the save point before they return, except Use outside survival mode.
// Spending callbacks run before the operation returns, with true only when the
// balance covered the price; nothing is spent otherwise.
#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "client/data/skill_args.h"

namespace GameClient {

class SkillData;

class SkillInfo : public std::enable_shared_from_this<SkillInfo> {
public:
    using Done = std::function<void(bool)>;

    // Not owned, no charges, arguments and price at `level` (from 1).
    SkillInfo(SkillData& data, std::int32_t level);
    // A record of the save file ({"SkillID", "Level", "Number", "Equiped",
    // "ShowIndex"}), owned; null when the skill table lacks the id.
    static std::shared_ptr<SkillInfo> FromJson(const nlohmann::ordered_json& json);

    void SetData(const nlohmann::ordered_json& json);
    // Level, charges and ownership of another record; its Equiped() and, for a
    // sub-weapon, its show index.
    void SetData(const SkillInfo& info);
    // The player's level-up sets every owned skill to the new level.
    void SetLevel(std::int32_t level);

    // Owned (added to the player's skills when not there yet); saves.
    void UnLock();
    // Unlocks when needed and joins the main hero's skills; a magic prop first
    // unequips the other magic props. Nothing when already equipped. Saves.
    void Euquip(const Done& onDone);
    // Leaves the main hero's skills; saves. Nothing when not equipped.
    void UnEuquip(const Done& onDone);
    // `count` charges of a sub-weapon for count x the item price in coins.
    void Buy(std::int32_t count, const Done& onDone);
    // A magic prop for its item price in diamonds.
    void BuySkill(const Done& onDone);
    // Charges granted for a watched video: unlocks when needed; saves.
    void Ads_Buy(std::int32_t _buyNum);
    // Charges granted by drops and bundles; ownership is not touched; saves.
    void GetSkill(std::int32_t count);
    // Uses one charge; saves at once in survival mode only.
    void Use();
    // `count` levels for UpgradePrice x count coins; saves on success.
    void Upgrade(std::int32_t count, const Done& onDone);

    // {"SkillID", "Level", "Number", "Equiped", "ShowIndex"}.
    nlohmann::ordered_json ToJson() const;

    // True for assistant and enemy skills whatever the flag.
    bool Equiped() const;
    // 4 for a magic prop; the stored index while equipped, else -1.
    std::int32_t ShowIndex() const;
    // Stores the value for a sub-weapon, 4 for every other kind.
    void SetShowIndex(std::int32_t value);
    std::int32_t Number() const { return number; }
    void SetNumber(std::int32_t value) { number = value; }

    SkillData* Data = nullptr;
    // The arguments at the level: one table for the record's life, shared with
    // the character's skill slot and the spawns.
    std::shared_ptr<Game::SkillArgs> Args = std::make_shared<Game::SkillArgs>();
    bool Unlocked = false;
    std::int32_t Level = 1;
    std::int32_t Fighting = 0;
    // Coins for one level of upgrade, at the level.
    std::int32_t UpgradePrice = 0;
    std::int32_t number = 0;
    std::int32_t showIndex = 0;
    bool equiped = false;

private:
    void CalculateAttr();
};

}  // namespace GameClient
