#pragma once
// The columns shared by the diamond packs ("IAP") and the coin packs ("Cash").
#include <cstdint>
#include <string>

#include "client/data/table_rows.h"

namespace GameClient {

struct PackData {
    explicit PackData(const TableRows& row);
    std::int32_t ID = 0;
    std::string Name;
    // Price: money for a diamond pack, diamonds for a coin pack.
    std::int32_t Price = 0;
    // Diamonds or coins granted.
    std::int32_t Amount = 0;
    bool IsHot = false;
    std::string Icon;
};

}  // namespace GameClient
