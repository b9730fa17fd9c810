#pragma once
// UTF-16 views of UTF-8 text. Our strings are UTF-8; some formats and rules count
// UTF-16 code units (JSON \u escapes, column widths), so these helpers convert at the
// edges. Lone surrogates (U+D800..U+DFFF) are carried in their 3-byte generalized
// UTF-8 form (ED A0..BF xx) so that text holding them survives a round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf16 {

inline constexpr char32_t kReplacement = 0xFFFD;

constexpr bool is_high_surrogate(char32_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool is_surrogate(char32_t c) noexcept { return c >= 0xD800 && c <= 0xDFFF; }

// The code point of a high/low surrogate pair.
constexpr char32_t combine(char32_t high, char32_t low) noexcept {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Decodes the character starting at text[pos] and advances pos past it. Surrogates in
// generalized form decode to themselves; an invalid or truncated sequence decodes to
// U+FFFD and consumes one byte. Requires pos < text.size().
char32_t decode_utf8(std::string_view text, std::size_t& pos) noexcept;

// Appends a code point (0..0x10FFFF, surrogates included) as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// Splits a code point into UTF-16 code units; returns 1 or 2.
int encode(char32_t code_point, char16_t units[2]) noexcept;

// Number of UTF-16 code units of UTF-8 text (decoded as by decode_utf8).
std::size_t length(std::string_view text) noexcept;

// The first UTF-16 code unit of the character at text[pos] (pos < text.size()).
char16_t first_unit(std::string_view text, std::size_t pos) noexcept;

// UTF-8 text of a single UTF-16 code unit (a lone surrogate in generalized form).
std::string unit_to_utf8(char16_t unit);

}  // namespace engine::utf16
