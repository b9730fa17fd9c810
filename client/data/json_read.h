#pragma once
// Lenient reads of the save file's JSON: a member that is missing, null or of
// another kind gives the default, so that a damaged or older save still loads.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace GameClient {

template <class T>
T JsonValue(const nlohmann::ordered_json& object, std::string_view name, T def) {
    if (!object.is_object()) return def;
    const auto it = object.find(name);
    if (it == object.end()) return def;
    const auto& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? v.get<bool>() : def;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return v.is_number() ? v.get<T>() : def;
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return v.is_string() ? v.get<std::string>() : def;
    }
}

// The member when it is an object, else an empty object.
inline const nlohmann::ordered_json& JsonObject(const nlohmann::ordered_json& object, std::string_view name) {
    static const nlohmann::ordered_json kEmpty = nlohmann::ordered_json::object();
    if (!object.is_object()) return kEmpty;
    const auto it = object.find(name);
    return it != object.end() && it->is_object() ? *it : kEmpty;
}

}  // namespace GameClient
