#include "engine/base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace engine {

namespace {

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view text) noexcept {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Sign and magnitude of an integer text; false when malformed or beyond 2^64 - 1.
bool split_integer(std::string_view text, bool& negative, std::uint64_t& magnitude) noexcept {
    text = trim(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!is_digit(c)) return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

template <class T>
std::optional<T> parse_signed(std::string_view text) noexcept {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!split_integer(text, negative, magnitude)) return std::nullopt;
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        if (magnitude > max + 1) return std::nullopt;
        return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
    }
    if (magnitude > max) return std::nullopt;
    return static_cast<T>(magnitude);
}

// Rough decimal exponent of a plain decimal text: positive means the value is large,
// zero or below means it is small. Decides overflow from underflow when from_chars
// reports a result out of range.
long decimal_magnitude(std::string_view plain) noexcept {
    std::size_t i = 0;
    if (i < plain.size() && plain[i] == '-') ++i;
    long int_digits = 0;
    bool seen_nonzero = false;
    for (; i < plain.size() && is_digit(plain[i]); ++i) {
        if (plain[i] != '0') seen_nonzero = true;
        if (seen_nonzero) ++int_digits;
    }
    long magnitude = int_digits;
    if (i < plain.size() && plain[i] == '.') {
        ++i;
        long zeros = 0;
        for (; i < plain.size() && is_digit(plain[i]); ++i) {
            if (!seen_nonzero) {
                if (plain[i] == '0') {
                    ++zeros;
                } else {
                    seen_nonzero = true;
                    magnitude = -zeros;
                }
            }
        }
    }
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) negative = plain[i++] == '-';
        long exponent = 0;
        for (; i < plain.size() && is_digit(plain[i]); ++i) exponent = std::min(exponent * 10 + (plain[i] - '0'), 1000000000L);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

template <class T>
std::optional<T> convert_decimal(std::string_view plain) noexcept {
    T value{};
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc{} && ptr == plain.data() + plain.size()) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;
    if (decimal_magnitude(plain) > 0) return std::nullopt;
    const bool negative = !plain.empty() && plain.front() == '-';
    return negative ? -T(0) : T(0);
}

// Validates the float grammar and strips what from_chars does not take ('+', groups).
template <class T>
std::optional<T> parse_floating(std::string_view text) noexcept {
    text = trim(text);
    char small[64];
    std::string large;
    char* out = small;
    const bool fits = text.size() < sizeof small;
    if (!fits) {
        large.resize(text.size());
        out = large.data();
    }
    char* const begin = out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') *out++ = '-';
        ++i;
    }
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            *out++ = text[i];
            digits = true;
        } else if (text[i] == ',' && digits) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        *out++ = '.';
        ++i;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            *out++ = text[i];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        *out++ = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) *out++ = text[i++];
        if (i >= text.size() || !is_digit(text[i])) return std::nullopt;
        for (; i < text.size() && is_digit(text[i]); ++i) *out++ = text[i];
    }
    if (i != text.size()) return std::nullopt;
    return convert_decimal<T>(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

char* copy_text(char* out, std::string_view text) noexcept {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* non_finite(char* out, double value) noexcept {
    if (std::isnan(value)) return copy_text(out, "NaN");
    return copy_text(out, value < 0 ? "-Infinity" : "Infinity");
}

void upper_exponent(char* first, char* last) noexcept {
    std::replace(first, last, 'e', 'E');
}

template <class T>
char* general(char* out, T value, int precision) noexcept {
    if (!std::isfinite(value)) return non_finite(out, static_cast<double>(value));
    precision = std::clamp(precision, 1, 17);
    char* const end = std::to_chars(out, out + kNumberTextCapacity, value, std::chars_format::general, precision).ptr;
    upper_exponent(out, end);
    return end;
}

template <class T>
std::string round_trip(T value) {
    char buffer[kNumberTextCapacity];
    char* end;
    if (!std::isfinite(value)) {
        end = non_finite(buffer, static_cast<double>(value));
    } else {
        end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        upper_exponent(buffer, end);
    }
    return std::string(buffer, end);
}

}  // namespace

std::optional<std::int32_t> parse_int32(std::string_view text) noexcept { return parse_signed<std::int32_t>(text); }
std::optional<std::int64_t> parse_int64(std::string_view text) noexcept { return parse_signed<std::int64_t>(text); }

std::optional<std::uint64_t> parse_uint64(std::string_view text) noexcept {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!split_integer(text, negative, magnitude)) return std::nullopt;
    if (negative && magnitude != 0) return std::nullopt;
    return magnitude;
}

std::optional<float> parse_float(std::string_view text) noexcept { return parse_floating<float>(text); }
std::optional<double> parse_double(std::string_view text) noexcept { return parse_floating<double>(text); }
std::optional<float> convert_decimal_float(std::string_view plain) noexcept { return convert_decimal<float>(plain); }
std::optional<double> convert_decimal_double(std::string_view plain) noexcept { return convert_decimal<double>(plain); }

char* format_general(char* out, double value, int precision) noexcept { return general(out, value, precision); }
char* format_general(char* out, float value, int precision) noexcept { return general(out, value, precision); }

std::string format_general(double value, int precision) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, format_general(buffer, value, precision));
}

std::string format_general(float value, int precision) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, format_general(buffer, value, precision));
}

std::string format_round_trip(double value) { return round_trip(value); }
std::string format_round_trip(float value) { return round_trip(value); }

std::string format_fixed(double value, int decimals) {
    char buffer[kNumberTextCapacity];
    if (!std::isfinite(value)) return std::string(buffer, non_finite(buffer, value));
    decimals = std::clamp(decimals, 0, 20);
    // Fixed text of a large double can run to 309 integer digits.
    std::string text(330 + static_cast<std::size_t>(decimals), '\0');
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

char* format_decimal(char* out, std::uint64_t value) noexcept {
    return std::to_chars(out, out + kNumberTextCapacity, value).ptr;
}

char* format_decimal(char* out, std::int64_t value, int min_digits) noexcept {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<int>(end - digits);
    for (int i = count; i < std::min(min_digits, 40); ++i) *out++ = '0';
    return copy_text(out, std::string_view(digits, static_cast<std::size_t>(count)));
}

std::string format_decimal(std::int64_t value, int min_digits) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, format_decimal(buffer, value, min_digits));
}

}  // namespace engine
