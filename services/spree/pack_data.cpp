/*
 * Reads one pack row, each field from the column of the same name.
 */
#include "services/spree/pack_data.h"

namespace GameClient {

PackData::PackData(const TableRows& row)
    : ID(row.Int("ID")),
      Name(row.String("Name")),
      Price(row.Int("Price")),
      Amount(row.Int("Amount")),
      IsHot(row.Bool("IsHot")),
      Icon(row.String("Icon")) {}

}  // namespace GameClient
