#pragma once
// Lenient reads of the save file's JSON: a member that is missing, null or of
// another kind gives the default, so that a damaged or older save still loads.
// A number outside the type's range is clamped to the nearest value the type
// holds (a balance of 1e300 reads as the largest balance, not as a negative
// one), and the member is logged.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace GameClient {

namespace detail {

// `v` (a JSON number) as T, clamped to T's range; `clamped` says whether it had to be.
template <class T>
T ClampedNumber(const nlohmann::ordered_json& v, bool& clamped) {
    using Limits = std::numeric_limits<T>;
    clamped = false;
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (n > static_cast<std::uint64_t>(Limits::max())) {
                clamped = true;
                return Limits::max();
            }
        }
        return static_cast<T>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (std::is_unsigned_v<T> && n < 0) {
                clamped = true;
                return 0;
            }
            if constexpr (sizeof(T) < sizeof(std::int64_t)) {
                if (n < static_cast<std::int64_t>(Limits::lowest()) || n > static_cast<std::int64_t>(Limits::max())) {
                    clamped = true;
                    return n < 0 ? Limits::lowest() : Limits::max();
                }
            }
        }
        return static_cast<T>(n);
    }
    const double d = v.get<double>();
    if constexpr (std::is_integral_v<T>) {
        // Every double in [lowest, 2^digits) truncates to a value of T.
        if (d < static_cast<double>(Limits::lowest())) {
            clamped = true;
            return Limits::lowest();
        }
        if (d >= std::ldexp(1.0, Limits::digits)) {
            clamped = true;
            return Limits::max();
        }
    } else if (d > static_cast<double>(Limits::max()) || d < static_cast<double>(Limits::lowest())) {
        clamped = true;
        return d < 0 ? Limits::lowest() : Limits::max();
    }
    return static_cast<T>(d);
}

}  // namespace detail

template <class T>
T JsonValue(const nlohmann::ordered_json& object, std::string_view name, T def) {
    if (!object.is_object()) return def;
    const auto it = object.find(name);
    if (it == object.end()) return def;
    const auto& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? v.get<bool>() : def;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!v.is_number()) return def;
        bool clamped = false;
        const T value = detail::ClampedNumber<T>(v, clamped);
        if (clamped)
            engine::log::warning("[Client] \"" + std::string(name) + "\": " + v.dump() + " is out of range, read as " +
                                 std::to_string(value));
        return value;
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
