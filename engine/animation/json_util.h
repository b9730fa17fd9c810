#pragma once
// Small readers for the animation data files.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine::json_util {

// The number member `key` of `obj`, or nothing when it is missing or not a number.
inline std::optional<double> number(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// Hands a problem to the caller through `error` when it asks, else logs it.
inline void report(std::string* error, const std::string& problem) {
    if (error) *error = problem;
    else log::error("[Animation] " + problem);
}

}  // namespace engine::json_util
