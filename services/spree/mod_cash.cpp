#include "services/spree/mod_cash.h"

#include <memory>

namespace GameClient {

CashData::CashData(const TableRows& row)
    : ID(row.Int("ID")),
      Name(row.String("Name")),
      Price(row.Int("Price")),
      Amount(row.Int("Amount")),
      IsHot(row.Bool("IsHot")),
      Icon(row.String("Icon")) {}

void ModCash::InitData(JsonLiteDB& db) {
    CashDatas.Load(
        db, "Cash", "ID", [](const TableRows& rows) { return std::make_unique<CashData>(rows); },
        [](const CashData& pack) { return pack.ID; });
}

}  // namespace GameClient
