#pragma once
// Culture-invariant number text: '.' as decimal point, '-' as minus sign, ',' as the
// only group separator. Parsing validates the grammar first and converts with
// std::from_chars; formatting writes integers and floats' general text itself (they are
// most of what documents hold) and uses std::to_chars for the rest. Never
// locale-dependent.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Integers: [white space][+|-]digits[white space], nothing else (no point, no groups).
// White space is the space and the codes 9 to 13. Malformed or out of range: nullopt.
std::optional<std::int32_t> parse_int32(std::string_view text) noexcept;
std::optional<std::int64_t> parse_int64(std::string_view text) noexcept;
std::optional<std::uint64_t> parse_uint64(std::string_view text) noexcept;

// Floats: [white space][+|-]digits[.digits][(e|E)[+|-]digits][white space], where either
// the integer or the fraction digits may be missing (not both) and ',' group separators
// may follow any integer digit. Beyond the type's finite range: nullopt; a value too
// small for the type gives a zero of its sign. "NaN" and "Infinity" are not numbers here.
std::optional<float> parse_float(std::string_view text) noexcept;
std::optional<double> parse_double(std::string_view text) noexcept;

// Converts an already validated plain decimal text ([-]digits[.digits][(e|E)[+|-]digits])
// with correct rounding: overflow gives nullopt, underflow a zero of its sign.
std::optional<float> convert_decimal_float(std::string_view plain) noexcept;
std::optional<double> convert_decimal_double(std::string_view plain) noexcept;

// Room the char* formatters below need at `out` (they may use all of it as scratch).
inline constexpr std::size_t kNumberTextCapacity = 48;

// The general format with up to `precision` (1..17) significant digits: trailing zeros
// dropped, scientific form (d.dddE+dd, at least two exponent digits) when the decimal
// exponent is below -4 or at least `precision`. NaN, Infinity, -Infinity for the
// non-finite values. "G7" for floats, "G15" for doubles. Returns the end of the text.
char* format_general(char* out, double value, int precision) noexcept;
char* format_general(char* out, float value, int precision) noexcept;
std::string format_general(double value, int precision);
inline std::string format_g7(float value) { return format_general(value, 7); }
std::string format_general(float value, int precision);
inline std::string format_g15(double value) { return format_general(value, 15); }

// The shortest text that reads back to the same value ("R"), with an upper-case E.
std::string format_round_trip(double value);
std::string format_round_trip(float value);

// Fixed point with exactly `decimals` (0..20) digits after the point ("F2" is 2).
std::string format_fixed(double value, int decimals);

// Decimal digits, left-padded with zeros to at least `min_digits` ("D2" is 2); the minus
// sign comes before the padding (-5 as "D2" is "-05").
char* format_decimal(char* out, std::int64_t value, int min_digits = 1) noexcept;
char* format_decimal(char* out, std::uint64_t value) noexcept;
std::string format_decimal(std::int64_t value, int min_digits = 1);

// Two lower-case hex digits per byte, first byte first.
std::string format_hex(const void* data, std::size_t size);
inline std::string format_hex(std::string_view bytes) { return format_hex(bytes.data(), bytes.size()); }

}  // namespace engine
