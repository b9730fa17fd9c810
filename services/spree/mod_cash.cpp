/*
 * Fills the coin pack table from "Cash", one CashData for each row, keyed by ID.
 */
#include "services/spree/mod_cash.h"

#include <memory>

namespace GameClient {

void ModCash::InitData(JsonLiteDB& db) {
    CashDatas.Load(
        db, "Cash", "ID", [](const TableRows& rows) { return std::make_unique<CashData>(rows); },
        [](const CashData& pack) { return pack.ID; });
}

}  // namespace GameClient
