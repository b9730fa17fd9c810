#pragma once
// The survival table "SurvivalData": the stages of the survival mode.
#include <cstdint>
#include <memory>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/survival_data.h"

namespace GameClient {

class ModSurvival : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The stage; null when the table lacks it.
    SurvivalData* Item(std::int32_t ID) const { return survivalDict.Item(ID); }
    SurvivalData* operator[](std::int32_t ID) const { return Item(ID); }
    // The number of stages plus one.
    std::int32_t SurvivalLvNum() const { return static_cast<std::int32_t>(survivalDict.size()) + 1; }

    // Set by the survival result board when the doubled reward is taken.
    bool isDouble = false;
    RowTable<SurvivalData> survivalDict;
};

}  // namespace GameClient
