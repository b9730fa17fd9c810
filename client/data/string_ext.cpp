/*
 * Splits a table cell at its vertical bar and parses both parts as one number type. The integer
 * and float forms share a template and differ only in the parser they pass in. The parts are views
 * into the caller's text, so splitting copies nothing.
 */
#include "client/data/string_ext.h"

#include <optional>

#include "engine/base/number_text.h"

namespace GameClient::StringExt {

namespace {

// The first two parts of a bar-separated text, or nothing when there is no bar.
bool SplitPair(std::string_view str, std::string_view& first, std::string_view& second) {
    const auto bar = str.find('|');
    if (bar == std::string_view::npos) return false;
    first = str.substr(0, bar);
    second = str.substr(bar + 1);
    // For "2|0.5|9" the rest after the first bar is "0.5|9", which is cut here to "0.5".
    if (const auto next = second.find('|'); next != std::string_view::npos) second = second.substr(0, next);
    return true;
}

template <class T, class Parse>
bool TryGetPair(std::string_view str, T& a, T& b, Parse parse) {
    std::string_view first, second;
    if (!SplitPair(str, first, second)) return false;
    const std::optional<T> x = parse(first);
    const std::optional<T> y = parse(second);
    // Both parts are parsed before either is stored, so "100|x" does not leave a changed with b
    // still old.
    if (!x || !y) return false;
    a = *x;
    b = *y;
    return true;
}

}  // namespace

bool TryGet2IntValue(std::string_view str, std::int32_t& a, std::int32_t& b) {
    return TryGetPair(str, a, b, [](std::string_view t) { return engine::parse_int32(t); });
}

bool TryGet2FloatValue(std::string_view str, float& a, float& b) {
    return TryGetPair(str, a, b, [](std::string_view t) { return engine::parse_float(t); });
}

}  // namespace GameClient::StringExt
