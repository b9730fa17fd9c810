/*
 * Reads a skill row and turns its five argument columns into two parallel tables, Args_a for the
 * value at level 1 and Args_b for the growth per level. A kind is set in both tables or in
 * neither, so a reader may test Args_a alone before using both. The shared record MySkillInfo is
 * not set here.
 */
#include "client/data/skill_data.h"

#include "client/data/mod_item.h"
#include "client/data/string_ext.h"
#include "engine/base/number_text.h"

namespace GameClient {

SkillData::SkillData(const TableRows& row, const ModItem* items) {
    ID = row.Int("ID");
    Name = row.String("Name");
    Prefab = row.String("Prefab");
    UnlockLevel = row.Int("UnlockLevel");
    WeaponProfile = row.String("WeaponProfile");
    Introduce = row.String("Introduce");
    CDTime = static_cast<float>(row.Int("CDTime"));
    AnimationIndex = row.Int("AnimationIndex");
    Type = row.Enum<SkillType>("Type");
    // Needs ID and Type from the lines above. Other kinds keep ItemData null.
    if ((Type == SkillType::HeroSubWeapon || Type == SkillType::AssistantSkill) && items) ItemData = items->Item(ID);
    // Enemy skills keep 0 for both price parts and for MaxCount.
    if (Type != SkillType::EnemySkill) {
        row.IntPair("UpgradePrice").into(UpgradePrice_a, UpgradePrice_b);
        MaxCount = row.Int("MaxCount");
    }
    MoveAble = row.Bool("MoveAble");
    DisplayModel = row.String("Display");
    UnLockEffect = row.String("UnLockEffect");
    IsPassive = row.Bool("IsPassive");
    // "Arg2" holds the duration and "Arg3" the interval.
    static constexpr std::pair<const char*, Game::SkillArgsType> kArgColumns[] = {
        {"Arg1", Game::SkillArgsType::Damage},    {"Arg2", Game::SkillArgsType::ContinueTime},
        {"Arg3", Game::SkillArgsType::Interval},  {"Arg4", Game::SkillArgsType::CritRate},
        {"Arg5", Game::SkillArgsType::BuffValue},
    };
    for (const auto& [column, type] : kArgColumns) {
        const std::string text = row.NumberText(column);
        if (!SetArgs(type, text)) row.Fail(column, "\"" + text + "\" is not a number or two numbers a|b");
    }
}

bool SkillData::SetArgs(Game::SkillArgsType type, std::string_view args) {
    // An empty cell succeeds but stores nothing, so Contains stays false for the kind, while "0"
    // stores a 0 that counts as present.
    if (args.empty()) return true;
    float a = 0;
    float b = 0;
    // "100|15" gives a = 100 and b = 15, which is 130 at level 3; a plain "20" leaves b at 0 and
    // so stays 20 at every level.
    if (args.find('|') != std::string_view::npos) {
        if (!StringExt::TryGet2FloatValue(args, a, b)) return false;
    } else {
        const auto only = engine::parse_float(args);
        if (!only) return false;
        a = *only;
    }
    Args_a.SetArgs(type, a);
    Args_b.SetArgs(type, b);
    return true;
}

}  // namespace GameClient
