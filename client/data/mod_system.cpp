/*
 * Loads the "Misc" table into one text map and answers typed lookups from it. Values stay text
 * until asked for: the string lookup finds the entry, and the numeric forms parse its result on
 * each call, so a malformed number shows up as 0 at lookup, not as a load error.
 */
#include "client/data/mod_system.h"

#include "client/data/table_rows.h"
#include "engine/base/number_text.h"

namespace GameClient {

void ModSystem::InitData(JsonLiteDB& db) {
    miscDic.clear();
    TableRows rows(db, "Misc");
    while (rows.Read()) {
        // emplace keeps the first value when the key exists, and its false result is what reveals
        // the repeat.
        if (!miscDic.emplace(rows.String("Key"), rows.String("Value")).second)
            rows.Fail("Key", "the key is given twice");
    }
}

// The map's std::less<> lets find take the string_view without building a std::string.
std::string ModSystem::GetMiscValue(std::string_view key) const {
    const auto it = miscDic.find(key);
    return it == miscDic.end() ? std::string() : it->second;
}

template <>
std::int32_t ModSystem::GetMiscValue<std::int32_t>(std::string_view key) const {
    return engine::parse_int32(GetMiscValue(key)).value_or(0);
}

template <>
std::int64_t ModSystem::GetMiscValue<std::int64_t>(std::string_view key) const {
    return engine::parse_int64(GetMiscValue(key)).value_or(0);
}

template <>
float ModSystem::GetMiscValue<float>(std::string_view key) const {
    return engine::parse_float(GetMiscValue(key)).value_or(0.0f);
}

template <>
double ModSystem::GetMiscValue<double>(std::string_view key) const {
    return engine::parse_double(GetMiscValue(key)).value_or(0.0);
}

template <>
std::string ModSystem::GetMiscValue<std::string>(std::string_view key) const {
    return GetMiscValue(key);
}

}  // namespace GameClient
