#pragma once
// The elite kinds of monsters ("EliteData"): their factors and extra skills.
#include <cstdint>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/side_data.h"

namespace GameClient {

class ModElite : public ClientModule {
public:
    // Reads "EliteData" (the skill module supplies the skill rows).
    void InitData(JsonLiteDB& db) override;

    // The elite row of an EliteType value; null when the table lacks it.
    EliteData* Item(std::int32_t id) const { return eliteDict.Item(id); }
    EliteData* operator[](std::int32_t id) const { return Item(id); }

    // The factors and extra skills of a kind; a kind without a row has the
    // factors 1 and no extra skills.
    float HPTimeOf(EliteType type) const;
    float AttackPowerTimeOf(EliteType type) const;
    const std::vector<SkillData*>& SkillsOf(EliteType type) const;

    RowTable<EliteData> eliteDict;
};

}  // namespace GameClient
