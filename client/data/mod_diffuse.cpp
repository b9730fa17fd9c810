/*
 * Loads the "Diffuse" rows into diffuseDatas, where each is found by its own ID.
 */
#include "client/data/mod_diffuse.h"

namespace GameClient {

void ModDiffuse::InitData(JsonLiteDB& db) {
    diffuseDatas.Load(
        db, "Diffuse", "ID", [](const TableRows& rows) { return std::make_unique<DiffuseData>(rows); },
        [](const DiffuseData& row) { return row.ID; });
}

}  // namespace GameClient
