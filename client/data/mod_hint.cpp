/*
 * Loads the "Hint" rows into HintDatas, where each is found by its own ID.
 */
#include "client/data/mod_hint.h"

namespace GameClient {

void ModHint::InitData(JsonLiteDB& db) {
    HintDatas.Load(
        db, "Hint", "ID", [](const TableRows& rows) { return std::make_unique<HintData>(rows); },
        [](const HintData& hint) { return hint.ID; });
}

}  // namespace GameClient
