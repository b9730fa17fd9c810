#pragma once
// The level rule of the tables: a value that grows with a level is written as
// two numbers a and b joined by a vertical bar ("100|15") and means
// a + b * (level - 1).
#include <cstdint>
#include <string_view>

namespace GameClient {

namespace StringExt {
// Splits at the vertical bars and parses the first two parts as decimal
// integers (later parts are ignored). False, leaving a and b untouched, when
// the text has no bar or a part is not a number.
bool TryGet2IntValue(std::string_view str, std::int32_t& a, std::int32_t& b);
// The same with decimal floats ("2|0.5").
bool TryGet2FloatValue(std::string_view str, float& a, float& b);
}  // namespace StringExt

// a + b * (level - 1), in integer and in float arithmetic.
inline std::int32_t AtLevel(std::int32_t a, std::int32_t b, std::int32_t level) { return a + b * (level - 1); }
inline float AtLevel(float a, float b, std::int32_t level) { return a + b * static_cast<float>(level - 1); }

}  // namespace GameClient
