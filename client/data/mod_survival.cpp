/*
 * Loads the survival stages keyed by ID, each with its run record.
 */
#include "client/data/mod_survival.h"

#include "client/game/survival_info.h"

namespace GameClient {

void ModSurvival::InitData(JsonLiteDB& db) {
    survivalDict.Load(
        db, "SurvivalData", "ID",
        [](const TableRows& rows) {
            auto stage = std::make_unique<SurvivalData>(rows);
            // Made from the finished row, whose heap address stays the same when the pointer is
            // returned.
            stage->MySurvivalInfo = std::make_shared<SurvivalInfo>(*stage);
            return stage;
        },
        [](const SurvivalData& stage) { return stage.ID; });
}

}  // namespace GameClient
