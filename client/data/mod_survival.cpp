#include "client/data/mod_survival.h"

namespace GameClient {

void ModSurvival::InitData(JsonLiteDB& db) {
    survivalDict.Load(
        db, "SurvivalData", "ID", [](const TableRows& rows) { return std::make_unique<SurvivalData>(rows); },
        [](const SurvivalData& stage) { return stage.ID; });
}

}  // namespace GameClient
