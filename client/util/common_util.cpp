/*
 * Keeps numbers and flags as text in the plain settings and parses them on the way out. Text that
 * does not parse counts like a missing key, so the getters need no error path.
 */
#include "client/util/common_util.h"

#include "engine/base/number_text.h"
#include "engine/settings/settings.h"

std::int32_t CommonUtil::GetInt(std::string_view key, std::int32_t def) {
    const auto text = engine::settings::store().get(key);
    if (!text) return def;
    return engine::parse_int32(*text).value_or(def);
}

float CommonUtil::GetFloat(std::string_view key, float def) {
    const auto text = engine::settings::store().get(key);
    if (!text) return def;
    return engine::parse_float(*text).value_or(def);
}

std::string CommonUtil::GetString(std::string_view key, std::string_view def) {
    return engine::settings::get_string(key, def);
}

void CommonUtil::SetInt(std::string_view key, std::int32_t value) {
    engine::settings::set_string(key, engine::format_decimal(value));
}

// The round-trip form lets GetFloat recover the same value.
void CommonUtil::SetFloat(std::string_view key, float value) {
    engine::settings::set_string(key, engine::format_round_trip(value));
}

void CommonUtil::SetString(std::string_view key, std::string_view value) { engine::settings::set_string(key, value); }

// The conditional yields an int, which selects the integer overload; passing the bool on would
// call this function again.
void CommonUtil::SetInt(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// A stored 2 reads as false, whatever the default.
bool CommonUtil::GetBool(std::string_view key, bool def) { return GetInt(key, def ? 1 : 0) == 1; }
