#pragma once
// Skill rows ("SkillData"): sub-weapons, magic props and the skills of assistant
// heroes and enemies. Every row owns one shared record, MySkillInfo.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/data/data_enums.h"
#include "client/data/skill_args.h"
#include "client/data/table_rows.h"

namespace GameClient {

class ItemData;
class ModItem;
class SkillInfo;

class SkillData {
public:
    SkillData() = default;
    // The row. The item row under the skill's id (in `items`) is taken for
    // sub-weapons and assistant skills only; "UpgradePrice" and "MaxCount" are
    // not read for enemy skills.
    SkillData(const TableRows& row, const ModItem* items);

    // One argument column: empty (no argument of that kind), "a" (b is 0) or
    // "a|b". False, setting nothing, when the text is none of these.
    bool SetArgs(Game::SkillArgsType type, std::string_view args);

    std::int32_t ID = 0;
    std::string Name;
    // The template path is "skill/" + Prefab.
    std::string Prefab;
    const GameClient::ItemData* ItemData = nullptr;
    std::int32_t UpgradePrice_a = 0, UpgradePrice_b = 0;
    std::string WeaponProfile;
    std::string Introduce;
    std::string DisplayModel;
    std::string UnLockEffect;
    // Cooldown in whole seconds.
    float CDTime = 0;
    std::int32_t UnlockLevel = 0;
    std::int32_t AnimationIndex = 0;
    bool MoveAble = false;
    bool IsPassive = false;
    SkillType Type = SkillType::HeroSubWeapon;
    // The most charges the shop lets the player hold.
    std::int32_t MaxCount = 0;
    // The a and the b of every argument kind the row has.
    Game::SkillArgs Args_a;
    Game::SkillArgs Args_b;
    std::shared_ptr<SkillInfo> MySkillInfo;
};

}  // namespace GameClient
