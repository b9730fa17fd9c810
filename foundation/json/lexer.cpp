#include "foundation/json/lexer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/number_text.h"
#include "engine/base/utf16.h"
#include "foundation/json/json_exception.h"

namespace KorviPlugin::Data::Json {

namespace {

constexpr std::int32_t kQuote = '"';
constexpr std::int32_t kNumber = static_cast<std::int32_t>(ParserToken::Number);
constexpr std::int32_t kCharSeq = static_cast<std::int32_t>(ParserToken::CharSeq);

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
// The characters that end a number without being part of it (they are lexed next).
constexpr bool ends_number(char c) noexcept { return c == ',' || c == ']' || c == '}'; }

// Whether the 8 bytes (little-endian) are all decimal digits, and their value.
constexpr bool eight_digits(std::uint64_t word) noexcept {
    return ((word & 0xF0F0F0F0F0F0F0F0ull) | (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) ==
           0x3333333333333333ull;
}
constexpr std::uint64_t eight_digits_value(std::uint64_t word) noexcept {
    word -= 0x3030303030303030ull;
    word = (word * 10) + (word >> 8);  // pairs of digits in every other byte
    word = (((word & 0x000000FF000000FFull) * 0x000F424000000064ull) +
            (((word >> 16) & 0x000000FF000000FFull) * 0x0000271000000001ull)) >>
           32;
    return static_cast<std::uint32_t>(word);
}

int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Whether any of the 8 bytes equals `byte`.
constexpr std::uint64_t has_byte(std::uint64_t word, unsigned char byte) noexcept {
    const std::uint64_t x = word ^ (0x0101010101010101ull * byte);
    return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

// Skips to the first quote, backslash or non-ASCII byte (or the end).
const char* scan_string(const char* p, const char* end, char quote) noexcept {
#if defined(__SSE2__)
    // 16 bytes at a time; the mask gives the position of the first stop exactly.
    const __m128i quotes = _mm_set1_epi8(quote);
    const __m128i backslashes = _mm_set1_epi8('\\');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes));
        // Non-ASCII bytes stop the scan through their top bit.
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(stops, bytes)));
        if (mask != 0) return p + __builtin_ctz(mask);
        p += 16;
    }
#endif
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (has_byte(word, static_cast<unsigned char>(quote)) | has_byte(word, '\\') | (word & 0x8080808080808080ull)) {
            break;
        }
        p += 8;
    }
    while (p < end && *p != quote && *p != '\\' && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

// Length of the well-formed UTF-8 sequence at p (surrogates in their generalized form
// included), or 0 when the bytes are not one.
int utf8_sequence(const char* p, const char* end) noexcept {
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    const auto left = end - p;
    const auto cont = [&](int i) { return i < left && (s[i] & 0xC0) == 0x80; };
    const unsigned char c = s[0];
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        return c == 0xE0 && s[1] < 0xA0 ? 0 : 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && s[1] < 0x90) return 0;
        if (c == 0xF4 && s[1] > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

Lexer::Lexer(std::string_view input) noexcept
    : begin_(input.data()), p_(input.data()), end_(input.data() + input.size()) {}

void Lexer::fail(const char* at) const {
    if (at >= end_) throw JsonException(static_cast<char16_t>(0xFFFF));
    const std::string_view input(begin_, static_cast<std::size_t>(end_ - begin_));
    throw JsonException(engine::utf16::first_unit(input, static_cast<std::size_t>(at - begin_)));
}

bool Lexer::NextToken() {
    if (pending_ == Pending::Body) {
        if (!read_string_body()) return false;
        // The closing quote comes as a token of its own.
        token_ = kCharSeq;
        pending_ = Pending::CloseQuote;
        return true;
    }
    if (pending_ == Pending::CloseQuote) {
        token_ = kQuote;
        text_ = {};
        pending_ = Pending::None;
        return true;
    }
    if (!scan_token()) return false;
    if (token_ == kQuote) pending_ = Pending::Body;
    return true;
}

bool Lexer::skip_comment() {
    const char* p = p_;
    if (p == end_) fail(p);
    if (*p == '/') {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end_ - p));
        if (!lf) return finish_at_end();
        p_ = static_cast<const char*>(lf) + 1;
        return true;
    }
    if (*p != '*') fail(p);
    ++p;
    for (;;) {
        const void* star = std::memchr(p, '*', static_cast<std::size_t>(end_ - p));
        if (!star) return finish_at_end();
        p = static_cast<const char*>(star) + 1;
        while (p < end_ && *p == '*') ++p;
        if (p == end_) return finish_at_end();
        if (*p == '/') {
            p_ = p + 1;
            return true;
        }
    }
}

bool Lexer::lex_number(const char* p) {
    const char* const start = p;
    number_is_decimal_ = false;
    number_negative_ = false;
    // The digits are gathered on the way, so that most numbers need no second scan.
    std::uint64_t digits = 0;
    int significant = 0;
    bool exact = true;
    std::int32_t exponent = 0;
    const auto take = [&](char c) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (digits == 0 && digit == 0) return;  // leading zeros are not significant
        if (significant == 19) {
            exact = false;
            return;
        }
        digits = digits * 10 + digit;
        ++significant;
    };
    if (*p == '-') {
        number_negative_ = true;
        ++p;
        if (p == end_ || !is_digit(*p)) fail(p);
    }
    if (*p == '0') {
        // A leading zero stands alone; the end of input is refused here.
        ++p;
        if (p == end_) fail(p);
    } else {
        take(*p++);  // not 0: the digits are significant from here
        while (significant <= 11 && end_ - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (!eight_digits(word)) break;
            digits = digits * 100000000 + eight_digits_value(word);
            significant += 8;
            p += 8;
        }
        while (p < end_ && is_digit(*p)) take(*p++);
        if (p == end_) return finish_at_end();
    }
    if (*p == '.') {
        number_is_decimal_ = true;
        ++p;
        if (p == end_ || !is_digit(*p)) fail(p);
        // Long fractions (coordinates, say) are taken 8 digits at a time while the digits
        // stay exact.
        while (digits != 0 && significant <= 11 && end_ - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (!eight_digits(word)) break;
            digits = digits * 100000000 + eight_digits_value(word);
            significant += 8;
            exponent -= 8;
            p += 8;
        }
        while (p < end_ && is_digit(*p)) {
            take(*p++);
            --exponent;
        }
        if (p == end_) return finish_at_end();
    }
    if (*p == 'e' || *p == 'E') {
        number_is_decimal_ = true;
        ++p;
        if (p == end_) fail(p);
        bool negative = false;
        if (*p == '+' || *p == '-') {
            negative = *p == '-';
            // An exponent needs at least one digit after its sign.
            ++p;
            if (p == end_ || !is_digit(*p)) fail(p);
        } else if (!is_digit(*p)) {
            fail(p);
        }
        std::int32_t written = 0;
        while (p < end_ && is_digit(*p)) {
            // Saturated far beyond any finite double; the exact conversion decides then.
            if (written < 100000) written = written * 10 + (*p - '0');
            ++p;
        }
        if (p == end_) return finish_at_end();
        exponent += negative ? -written : written;
    }
    text_ = std::string_view(start, static_cast<std::size_t>(p - start));
    if (is_space(*p)) {
        p_ = p + 1;
    } else if (ends_number(*p)) {
        p_ = p;
    } else {
        fail(p);
    }
    number_exact_ = exact;
    number_exponent_ = exponent;
    number_digits_ = digits;
    token_ = kNumber;
    return true;
}

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The doubles nearest to 10^-k: multiplying by them is much faster than dividing by
// 10^k, at the price of one more rounding (covered by the margin below).
constexpr double kNegPow10[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// digits * 10^exponent as the nearest float, when that can be had without the general
// conversion; false leaves it to the general one. `digits` is exact (at most 19 digits).
bool exact_float(std::uint64_t digits, std::int32_t exponent, bool negative, float& out) noexcept {
    if (digits == 0) {
        out = negative ? -0.0f : 0.0f;
        return true;
    }
    if (exponent < -22 || exponent > 22) return false;
    if (digits <= (1u << 24) && exponent >= -10 && exponent <= 10) {
        // Both operands are exact floats, so one correctly rounded operation is the answer.
        float value = static_cast<float>(digits);
        value = exponent < 0 ? value / kPow10f[-exponent] : value * kPow10f[exponent];
        out = negative ? -value : value;
        return true;
    }
    // In double arithmetic: the mantissa's rounding (above 2^53), the power's (10^-k) and
    // the product's put the double within 6 of its ulps of the exact value, relative
    // error 3 * 2^-53. Rounding that double to float gives the correct float unless it
    // lies that close to the midpoint of two floats; those few are left to the general
    // conversion.
    double value = static_cast<double>(digits);
    value *= exponent < 0 ? kNegPow10[-exponent] : kPow10[exponent];
    if (value < static_cast<double>(std::numeric_limits<float>::min()) ||
        value > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr std::uint64_t kLow = (std::uint64_t{1} << 29) - 1;  // double bits below a float's last
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 28;
    constexpr std::uint64_t margin = 16;
    const std::uint64_t low = bits & kLow;
    if (low + margin >= kHalf && low <= kHalf + margin) return false;
    const float rounded = static_cast<float>(value);
    if (std::isinf(rounded)) return false;
    out = negative ? -rounded : rounded;
    return true;
}

}  // namespace

Lexer::NumberKind Lexer::number_value(NumberValue& value) const {
    if (!number_is_decimal_) {
        if (number_exact_) {
            const std::uint64_t magnitude = number_digits_;
            if (!number_negative_) {
                if (magnitude <= 0x7FFFFFFFull) {
                    value.i = static_cast<std::int32_t>(magnitude);
                    return NumberKind::Int;
                }
                if (magnitude <= 0x7FFFFFFFFFFFFFFFull) {
                    value.l = static_cast<std::int64_t>(magnitude);
                    return NumberKind::Long;
                }
                value.u = magnitude;
                return NumberKind::ULong;
            }
            if (magnitude <= 0x80000000ull) {
                value.i = static_cast<std::int32_t>(0 - static_cast<std::int64_t>(magnitude));
                return NumberKind::Int;
            }
            if (magnitude <= 0x8000000000000000ull) {
                value.l = static_cast<std::int64_t>(0 - magnitude);
                return NumberKind::Long;
            }
        } else if (const auto big = engine::parse_uint64(text_)) {
            value.u = *big;
            return NumberKind::ULong;
        }
        // Beyond every 64-bit range: the nearest double, never a silent 0.
    } else {
        if (number_exact_ && exact_float(number_digits_, number_exponent_, number_negative_, value.f)) {
            return NumberKind::Float;
        }
        if (const auto f = engine::convert_decimal_float(text_)) {
            value.f = *f;
            return NumberKind::Float;
        }
    }
    if (const auto d = engine::convert_decimal_double(text_)) {
        value.d = *d;
        return NumberKind::Double;
    }
    throw JsonException("Number '" + std::string(text_) + "' is beyond the range of a double");
}

bool Lexer::read_escape(const char*& p) {
    // p is just past the backslash.
    if (p == end_) fail(p);
    const char c = *p++;
    switch (c) {
        case '"':
        case '\'':
        case '/':
        case '\\': buffer_.push_back(c); return true;
        case 'b': buffer_.push_back('\b'); return true;
        case 'f': buffer_.push_back('\f'); return true;
        case 'n': buffer_.push_back('\n'); return true;
        case 'r': buffer_.push_back('\r'); return true;
        case 't': buffer_.push_back('\t'); return true;
        case 'u': break;
        default: fail(p - 1);
    }
    auto read_unit = [this](const char*& q, char32_t& unit) {
        unit = 0;
        for (int i = 0; i < 4; ++i, ++q) {
            if (q == end_) return false;
            const int digit = hex_value(*q);
            if (digit < 0) fail(q);
            unit = (unit << 4) | static_cast<char32_t>(digit);
        }
        return true;
    };
    char32_t unit = 0;
    if (!read_unit(p, unit)) return false;
    if (engine::utf16::is_high_surrogate(unit) && end_ - p >= 6 && p[0] == '\\' && p[1] == 'u') {
        // A surrogate pair becomes one character; anything else is left to the next step.
        char32_t low = 0;
        bool hex = true;
        for (int i = 2; i < 6; ++i) hex = hex && hex_value(p[i]) >= 0;
        if (hex) {
            const char* q = p + 2;
            read_unit(q, low);
            if (engine::utf16::is_low_surrogate(low)) {
                unit = engine::utf16::combine(unit, low);
                p = q;
            }
        }
    }
    engine::utf16::append_utf8(buffer_, unit);
    return true;
}

bool Lexer::read_string_body() {
    const char quote = closing_quote_;
    const char* p = p_;
    const char* run = p;
    // The text stays a view of the input until an escape or a broken byte needs a copy.
    bool buffered = false;
    const auto take_run = [&] {
        if (buffered) {
            buffer_.append(run, static_cast<std::size_t>(p - run));
        } else {
            buffer_.assign(run, static_cast<std::size_t>(p - run));
            buffered = true;
        }
    };
    for (;;) {
        p = scan_string(p, end_, quote);
        if (p == end_) return finish_at_end();
        const char c = *p;
        if (c == quote) break;
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (int length = utf8_sequence(p, end_)) {
                // Text in other scripts is runs of such sequences: checked in a row.
                do {
                    p += length;
                } while (p < end_ && static_cast<unsigned char>(*p) >= 0x80 && (length = utf8_sequence(p, end_)) != 0);
                continue;
            }
            // A byte that is no UTF-8 reads as U+FFFD, as a text decoder would give it.
            take_run();
            buffer_.append("\xEF\xBF\xBD");
            run = ++p;
            continue;
        }
        take_run();
        ++p;  // the backslash
        if (!read_escape(p)) return finish_at_end();
        run = p;
    }
    if (buffered) {
        take_run();
        text_ = buffer_;
    } else {
        text_ = std::string_view(run, static_cast<std::size_t>(p - run));
    }
    p_ = p + 1;
    return true;
}

}  // namespace KorviPlugin::Data::Json
