/*
 * Turns one row of each small side table into a plain record, reading the columns by name. Only
 * the elite row reaches into another table: its skill ids become plain pointers to skill rows, so
 * the skill table must be loaded first and its rows must outlive the elite rows.
 */
#include "client/data/side_data.h"

#include "client/data/mod_skill.h"

namespace GameClient {

EliteData::EliteData(const TableRows& row, const ModSkill* skillTable) {
    ID = row.Int("ID");
    Name = row.String("Name");
    Description = row.String("Description");
    Prefix = row.String("Prefix");
    // ID is read earlier because it names the row in this text. Without a skill table each id
    // counts as missing.
    skills = LookUpRows<SkillData>(row.IdList("Skill"), "EliteData " + std::to_string(ID), "skill",
                                   [&](std::int32_t id) { return skillTable ? skillTable->Item(id) : nullptr; });
    HPTime = row.Float("HPTime");
    AttackPowerTime = row.Float("AttackPowerTimes");
}

DiffuseData::DiffuseData(const TableRows& row) : ID(row.Int("ID")), Degree(row.Float("Degree")) {}

HintData::HintData(const TableRows& row) : ID(row.Int("ID")), Content(row.String("Content")) {}

DribbleData::DribbleData(const TableRows& row)
    : BatterCount(row.Int("BatterCount")),
      type(row.Enum<BonusType>("Type")),
      BonusCount(row.Float("BonusCount")),
      ComboPrompt(row.String("ComboPrompt")) {}

PlayerLevelData::PlayerLevelData(const TableRows& row) : Level(row.Int("Level")), Exp(row.Int("Exp")) {}

}  // namespace GameClient
