#include "engine/base/number_text.h"

#include <algorithm>
#include <bit>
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
        for (; i < plain.size() && is_digit(plain[i]); ++i)
            exponent = std::min(exponent * 10 + (plain[i] - '0'), 1000000000L);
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

void upper_exponent(char* first, char* last) noexcept { std::replace(first, last, 'e', 'E'); }

// Powers of ten 10^-64 .. 10^64 (exact from 10^0 to 10^22, nearest beyond).
struct Pow10Table {
    double values[129];
    constexpr Pow10Table() : values() {
        values[64] = 1.0;
        for (int i = 1; i <= 64; ++i) values[64 + i] = values[63 + i] * 10.0;
        for (int i = 1; i <= 64; ++i) values[64 - i] = 1.0 / values[64 + i];
    }
    constexpr double operator()(int exponent) const { return values[64 + exponent]; }
};
constexpr Pow10Table pow10;
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
// 10^0 .. 10^19, every power of ten a 64-bit value reaches.
constexpr std::uint64_t kIntPow10[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull,
    10000000000000000ull, 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};

void put_pair(char* at, std::uint32_t pair) noexcept { std::memcpy(at, kDigitPairs + 2 * pair, 2); }

// Number of decimal digits of `value` (at least 1). bit_width * 1233 / 4096 is
// floor(log10(2^bit_width)): the digit count or one below it.
int decimal_count(std::uint64_t value) noexcept {
    const int guess = (std::bit_width(value | 1) * 1233) >> 12;
    return std::max(1, guess + (value >= kIntPow10[guess] ? 1 : 0));
}

// Digits from the front by fixed point: value / 10^(count - 1) held with 57 fraction
// bits has the leading digit as its integer part; multiplying the fraction by 10 or 100
// brings up the next digit or pair. The multiplier is rounded up, so the error is
// positive and below value * 2^-57; by the last digit it has grown by 10^(count - 1),
// which keeps it below the smallest distance of a true fraction from the next whole
// number (2^57 / 10^(count - 1)) for any value under 10^9. No step divides.
constexpr int kFixedBits = 57;
constexpr std::uint64_t kFixedMask = (std::uint64_t{1} << kFixedBits) - 1;
struct FixedScales {
    // values[k]: 2^57 / 10^k rounded up, k = 0..8.
    std::uint64_t values[9];
    constexpr FixedScales() : values() {
        std::uint64_t power = 1;
        for (int k = 0; k <= 8; ++k, power *= 10)
            values[k] = ((std::uint64_t{1} << kFixedBits) + power - 1) / power;
    }
};
constexpr FixedScales kFixedScales;

// Writes the `count` (1..9) digits of `value` (below 10^count, zero-padded) at `out`,
// with a decimal point after the first `before` of them when before < count. Returns
// the end of the text.
char* put_digits(char* out, std::uint32_t value, int count, int before) noexcept {
    std::uint64_t fixed = static_cast<std::uint64_t>(value) * kFixedScales.values[count - 1];
    *out++ = static_cast<char>('0' + (fixed >> kFixedBits));
    int at = 1;
    const auto run = [&](int until) {
        for (; at + 2 <= until; at += 2, out += 2) {
            fixed = (fixed & kFixedMask) * 100;
            put_pair(out, static_cast<std::uint32_t>(fixed >> kFixedBits));
        }
        if (at < until) {
            fixed = (fixed & kFixedMask) * 10;
            *out++ = static_cast<char>('0' + (fixed >> kFixedBits));
            ++at;
        }
    };
    if (before < count) {
        run(before);
        *out++ = '.';
    }
    run(count);
    return out;
}

// Exactly four digits of `value` (below 10^4) at `out`.
void put_four(char* out, std::uint32_t value) noexcept {
    put_pair(out, value / 100);
    put_pair(out + 2, value % 100);
}

// One to four digits of `value` (below 10^4), no padding. Returns the end.
char* put_up_to_four(char* out, std::uint32_t value) noexcept {
    if (value < 100) {
        if (value < 10) {
            *out = static_cast<char>('0' + value);
            return out + 1;
        }
        put_pair(out, value);
        return out + 2;
    }
    if (value < 1000) {
        *out = static_cast<char>('0' + value / 100);
        put_pair(out + 1, value % 100);
        return out + 3;
    }
    put_four(out, value);
    return out + 4;
}

// The decimal digits of `value`, no padding. Returns the end of the text. The value is
// split into groups of four digits first, so that the groups' digits come out of
// independent multiplications rather than one chain of divisions.
char* put_decimal(char* out, std::uint32_t value) noexcept {
    if (value < 10000) return put_up_to_four(out, value);
    if (value < 100000000) {
        out = put_up_to_four(out, value / 10000);
        put_four(out, value % 10000);
        return out + 4;
    }
    const std::uint32_t low = value % 100000000;
    out = put_up_to_four(out, value / 100000000);
    put_four(out, low / 10000);
    put_four(out + 4, low % 10000);
    return out + 8;
}

char* put_decimal(char* out, std::uint64_t value) noexcept {
    if (value <= 0xFFFFFFFFu) return put_decimal(out, static_cast<std::uint32_t>(value));
    // Above 2^32: the last eight digits apart, then the rest (at most twelve digits).
    const std::uint64_t high = value / 100000000;
    const auto low = static_cast<std::uint32_t>(value - high * 100000000);
    out = put_decimal(out, high);
    put_four(out, low / 10000);
    put_four(out + 4, low % 10000);
    return out + 8;
}

// Drops the trailing zeros of a nonzero `value` (below 2^32) and counts them. A value
// is a multiple of 100 when its product with the inverse of 25 (mod 2^32), turned right
// by two bits, is at most (2^32 - 1) / 100; that turned product is then the value
// divided by 100 (and the same with 5 and one bit for 10), so no step divides.
std::uint32_t strip_trailing_zeros(std::uint32_t value, int& zeros) noexcept {
    zeros = 0;
    for (;;) {
        const std::uint32_t turned = std::rotr(value * 0xC28F5C29u, 2);  // 0xC28F5C29 * 25 = 1 (mod 2^32)
        if (turned > 0xFFFFFFFFu / 100) break;
        value = turned;
        zeros += 2;
    }
    const std::uint32_t turned = std::rotr(value * 0xCCCCCCCDu, 1);  // 0xCCCCCCCD * 5 = 1 (mod 2^32)
    if (turned > 0xFFFFFFFFu / 10) return value;
    ++zeros;
    return turned;
}

// Lays out the significant digits `digits` (`count` of them, 1..9, no trailing zeros)
// with decimal exponent `exponent` in the general format for `precision`.
char* lay_out_general(char* out, bool negative, std::uint32_t digits, int count, int exponent, int precision) noexcept {
    if (negative) *out++ = '-';
    if (exponent < -4 || exponent >= precision) {
        out = put_digits(out, digits, count, 1);
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const auto magnitude = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
        if (magnitude < 100) {
            put_pair(out, magnitude);
            return out + 2;
        }
        return put_decimal(out, magnitude);
    }
    if (exponent < 0) {
        // 0.000ddd: at most four zeros after the point.
        std::memcpy(out, "0.0000", 6);
        return put_digits(out + 1 - exponent, digits, count, count);
    }
    if (count <= exponent + 1) {
        // An integer: the digits, then zeros up to the decimal point.
        out = put_digits(out, digits, count, count);
        for (int i = count; i <= exponent; ++i) *out++ = '0';
        return out;
    }
    return put_digits(out, digits, count, exponent + 1);
}

// The general format of a float with up to 9 digits, by scaling in double arithmetic:
// a float has 24 significant bits, so the scaled value is exact to far better than the
// rounding step; only texts that land almost exactly on a rounding tie go the slow way.
bool fast_float_general(char*& out, float value, int precision) noexcept {
    if (value == 0 || precision > 9) return false;
    const bool negative = std::signbit(value);
    const double x = std::fabs(static_cast<double>(value));
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int binary_exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    // floor(binary_exponent * log10(2)) is the decimal exponent or one below it.
    int exponent = (binary_exponent * 78913) >> 18;
    if (x >= pow10(exponent + 1)) ++exponent;
    const int shift = precision - 1 - exponent;
    if (shift > 64 || shift < -64) return false;
    const double scaled = x * pow10(shift);
    // Below 10^9 + 1: a signed conversion is exact and needs no range branch.
    auto mantissa = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
    const double fraction = scaled - static_cast<double>(mantissa);
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    if (fraction > 0.5) ++mantissa;
    if (mantissa >= kIntPow10[precision]) {
        mantissa /= 10;
        ++exponent;
    }
    // Below 10^9: 32-bit arithmetic is enough for the digits.
    // The rounded value has exactly `precision` digits.
    int zeros = 0;
    const std::uint32_t rest = strip_trailing_zeros(static_cast<std::uint32_t>(mantissa), zeros);
    out = lay_out_general(out, negative, rest, precision - zeros, exponent, precision);
    return true;
}

template <class T>
char* general(char* out, T value, int precision) noexcept {
    if (!std::isfinite(value)) return non_finite(out, static_cast<double>(value));
    precision = std::clamp(precision, 1, 17);
    if constexpr (std::is_same_v<T, float>) {
        if (fast_float_general(out, value, precision)) return out;
    }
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
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

char* format_decimal(char* out, std::uint64_t value) noexcept { return put_decimal(out, value); }

char* format_decimal(char* out, std::int64_t value, int min_digits) noexcept {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    if (min_digits <= 1) return put_decimal(out, magnitude);
    for (int i = decimal_count(magnitude); i < std::min(min_digits, 40); ++i) *out++ = '0';
    return put_decimal(out, magnitude);
}

std::string format_decimal(std::int64_t value, int min_digits) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, format_decimal(buffer, value, min_digits));
}

std::string format_hex(const void* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace engine
