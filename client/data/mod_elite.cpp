/*
 * Loads the elite rows and answers their factors and skills by EliteType, whose numeric value is
 * the row ID. A missing row yields neutral values, so callers need no null check.
 */
#include "client/data/mod_elite.h"

#include "client/core/client.h"

namespace GameClient {

void ModElite::InitData(JsonLiteDB& db) {
    const ModSkill* skills = Client::Skill();
    eliteDict.Load(
        db, "EliteData", "ID", [&](const TableRows& rows) { return std::make_unique<EliteData>(rows, skills); },
        [](const EliteData& row) { return row.ID; });
}

float ModElite::HPTimeOf(EliteType type) const {
    const EliteData* row = Item(static_cast<std::int32_t>(type));
    return row ? row->HPTime : 1.0f;
}

float ModElite::AttackPowerTimeOf(EliteType type) const {
    const EliteData* row = Item(static_cast<std::int32_t>(type));
    return row ? row->AttackPowerTime : 1.0f;
}

const std::vector<SkillData*>& ModElite::SkillsOf(EliteType type) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<SkillData*> kNone;
    const EliteData* row = Item(static_cast<std::int32_t>(type));
    return row ? row->skills : kNone;
}

}  // namespace GameClient
