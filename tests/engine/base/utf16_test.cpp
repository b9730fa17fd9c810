/*
 * Checks conversion between UTF-8 text and UTF-16 units from both sides: a table of texts with the
 * unit count and first unit expected, then single code points encoded to bytes and to units and
 * brought back. Lone surrogates are expected to survive as three-byte sequences, while broken
 * bytes are expected to read as U+FFFD.
 */
#include "engine/base/utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Utf16Case {
    const char* name;
    std::string text;
    std::size_t units;
    // For a pair this is the high half: U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D.
    char16_t first;
};

class Utf16Length : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Length, CountsCodeUnits) {
    const auto& c = GetParam();
    EXPECT_EQ(utf16::length(c.text), c.units);
    EXPECT_EQ(utf16::first_unit(c.text, 0), c.first);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16Length,
                         testing::Values(Utf16Case{"ascii", "abc", 3, u'a'},
                                         Utf16Case{"two_byte", "\xC3\xA9t\xC3\xA9", 3, u'\u00E9'},
                                         Utf16Case{"bmp", "\xE2\x82\xAC", 1, u'\u20AC'},
                                         // A character beyond the BMP is a surrogate pair.
                                         Utf16Case{"astral", "\xF0\x9F\x98\x80", 2, u'\xD83D'},
                                         // A lone surrogate in its generalized 3-byte form.
                                         Utf16Case{"lone_surrogate", "\xED\xA0\xBD", 1, u'\xD83D'},
                                         // Broken bytes count as one U+FFFD each.
                                         Utf16Case{"invalid", "\xFF\xC3", 2, u'\xFFFD'},
                                         Utf16Case{"overlong", "\xC0\xAF", 2, u'\xFFFD'},
                                         Utf16Case{"truncated", "\xE2\x82", 2, u'\xFFFD'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16, EncodesEveryCodePointAndDecodesItBack) {
    // The values sit on the edges of the encoded lengths: U+07FF is the last two-byte code point,
    // U+0800 the first with three bytes, U+10000 the first that needs two units.
    for (char32_t cp : {U'\0', U'A', U'\u07FF', U'\u0800', char32_t{0xD800}, char32_t{0xDFFF}, U'\uFFFF', U'\U00010000',
                        U'\U0010FFFF'}) {
        std::string text;
        utf16::append_utf8(text, cp);
        std::size_t pos = 0;
        EXPECT_EQ(utf16::decode_utf8(text, pos), cp);
        EXPECT_EQ(pos, text.size());
        char16_t units[2];
        const int count = utf16::encode(cp, units);
        EXPECT_EQ(count, cp >= 0x10000 ? 2 : 1);
        if (count == 2) {
            EXPECT_EQ(utf16::combine(units[0], units[1]), cp);
        }
    }
}

TEST(Utf16, LoneSurrogateUnitsBecomeGeneralizedUtf8) {
    // 0xDC00 splits into the bits 1101, 110000 and 000000, which gives ED B0 80.
    EXPECT_EQ(utf16::unit_to_utf8(u'\xDC00'), "\xED\xB0\x80");
    EXPECT_EQ(utf16::unit_to_utf8(u'\xFFFF'), "\xEF\xBF\xBF");
}

}  // namespace
