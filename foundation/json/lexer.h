#pragma once
// Cuts JSON text into tokens: the structural characters (as their codes), Number (with
// its text), True, False, Null, and strings as three tokens: quote, CharSeq (the
// unescaped text, possibly empty) and quote, whichever quote they were written with.
// Wider than strict JSON: single-quoted strings and line and block comments (each can
// be switched off), raw control characters inside strings. A byte inside a string that
// is not well-formed UTF-8 reads as U+FFFD. A number must be followed
// by white space, ',', ']' or '}'; a token still open at the end of input is dropped.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/json/parser_token.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KorviPlugin::Data::Json {

class Lexer {
public:
    // The text must outlive the lexer.
    explicit Lexer(std::string_view input) noexcept;

    // Gathers the next token; false at the end of input. A character that is not allowed
    // where it stands fails with JsonException "Invalid character '{0}' in input string"
    // (at the end of input the character shown is U+FFFF).
    bool NextToken();
    // A character code or a ParserToken value.
    std::int32_t Token() const noexcept { return token_; }
    // The text of the last token (a string's unescaped text, a number's digits).
    std::string StringValue() const { return std::string(text_); }
    bool EndOfInput() const noexcept { return end_of_input_; }
    bool AllowComments() const noexcept { return allow_comments_; }
    void SetAllowComments(bool value) noexcept { allow_comments_ = value; }
    bool AllowSingleQuotedStrings() const noexcept { return allow_single_quoted_strings_; }
    void SetAllowSingleQuotedStrings(bool value) noexcept { allow_single_quoted_strings_ = value; }

private:
    friend class JsonReader;
    friend class TreeBuilder;
    enum class Pending : std::uint8_t { None, Body, CloseQuote };

    // The value of the last Number token, typed as the reader types it.
    enum class NumberKind : std::uint8_t { Int, Long, ULong, Float, Double };
    union NumberValue {
        std::int32_t i;
        std::int64_t l;
        std::uint64_t u;
        float f;
        double d;
    };
    // JsonException when a decimal text is beyond the range of a double.
    NumberKind number_value(NumberValue& value) const;

    // The reader's protocol: a string arrives as one quote token; its text is gathered
    // only when the parser takes it (read_string_body, which also eats the closing quote).
    bool scan_token();
    bool read_string_body();
    std::string_view text() const noexcept { return text_; }
    // Whether text() points into the input (it then outlives the next string).
    bool text_in_input() const noexcept { return text_.data() >= begin_ && text_.data() <= end_; }

    bool lex_number(const char* p);
    bool lex_word(const char* word, std::size_t length, std::int32_t token);
    bool skip_comment();
    bool read_escape(const char*& p);
    [[noreturn]] void fail(const char* at) const;
    bool finish_at_end() noexcept;

    const char* begin_;
    const char* p_;
    const char* end_;
    std::string_view text_;
    std::string buffer_;
    std::int32_t token_ = 0;
    char closing_quote_ = '"';
    Pending pending_ = Pending::None;
    bool end_of_input_ = false;
    bool allow_comments_ = true;
    bool allow_single_quoted_strings_ = true;
    // Gathered while the number is lexed: its significant digits (when at most 19, else
    // number_exact_ is false), the power of ten they are scaled by, and the sign.
    bool number_is_decimal_ = false;
    bool number_negative_ = false;
    bool number_exact_ = false;
    std::int32_t number_exponent_ = 0;
    std::uint64_t number_digits_ = 0;
};

// The token scan is inline: the parsers call it once per token.

namespace detail {

// Skips white space. Indented text is mostly runs of spaces after each line break: a run
// is taken 16 (or 8) bytes at a time.
inline const char* skip_space(const char* p, const char* end) noexcept {
    while (p < end) {
        const char c = *p;
        if (c > ' ') return p;
        if (c != ' ' && (c < '\t' || c > '\r')) return p;
        ++p;
#if defined(__SSE2__)
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const auto others =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))) ^ 0xFFFFu;
            if (others != 0) {
                p += __builtin_ctz(others);
                break;
            }
            p += 16;
        }
#else
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            const std::uint64_t other = word ^ 0x2020202020202020ull;
            if (other != 0) {
                p += __builtin_ctzll(other) / 8;
                break;
            }
            p += 8;
        }
#endif
    }
    return p;
}

}  // namespace detail

inline bool Lexer::finish_at_end() noexcept {
    end_of_input_ = true;
    p_ = end_;
    return false;
}

[[gnu::always_inline]] inline bool Lexer::scan_token() {
    text_ = {};
    for (;;) {
        const char* p = detail::skip_space(p_, end_);
        if (p == end_) return finish_at_end();
        const char c = *p;
        switch (c) {
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}':
                p_ = p + 1;
                token_ = c;
                return true;
            case '"':
                p_ = p + 1;
                closing_quote_ = '"';
                token_ = '"';
                return true;
            case '\'':
                if (!allow_single_quoted_strings_) fail(p);
                p_ = p + 1;
                closing_quote_ = '\'';
                token_ = '"';
                return true;
            case 't': p_ = p + 1; return lex_word("rue", 3, static_cast<std::int32_t>(ParserToken::True));
            case 'f': p_ = p + 1; return lex_word("alse", 4, static_cast<std::int32_t>(ParserToken::False));
            case 'n': p_ = p + 1; return lex_word("ull", 3, static_cast<std::int32_t>(ParserToken::Null));
            case '/':
                if (!allow_comments_) fail(p);
                p_ = p + 1;
                if (!skip_comment()) return false;
                continue;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return lex_number(p);
                fail(p);
        }
    }
}

inline bool Lexer::lex_word(const char* rest, std::size_t length, std::int32_t token) {
    const char* p = p_;
    if (static_cast<std::size_t>(end_ - p) >= length && std::memcmp(p, rest, length) == 0) {
        p_ = p + length;
        token_ = token;
        return true;
    }
    // Fails at the first character that differs, or at the end of input.
    for (; *rest; ++rest, ++p) {
        if (p == end_ || *p != *rest) fail(p);
    }
    p_ = p;
    token_ = token;
    return true;
}

}  // namespace KorviPlugin::Data::Json
