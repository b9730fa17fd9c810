/*
 * Checks number parsing and formatting against fixed texts and, for the hand-written digit code,
 * against the standard library. Parsers return an optional that is empty for refused text;
 * formatters are compared as exact strings. The tables cover grammar and limits, and the last two
 * tests sweep over digit counts, precisions and random float bits to reach layouts that a table
 * would miss.
 */
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace engine;

struct IntCase {
    const char* text;
    std::optional<std::int64_t> int32;  // expected parse_int32, widened
    std::optional<std::int64_t> int64;
};

class IntegerParsing : public testing::TestWithParam<IntCase> {};

TEST_P(IntegerParsing, AcceptsOnlyTheIntegerGrammar) {
    const auto& c = GetParam();
    const auto i32 = parse_int32(c.text);
    const auto i64 = parse_int64(c.text);
    // An assertion, so the test stops here on a mismatch; the dereferences below need both
    // optionals to hold a value.
    ASSERT_EQ(i32.has_value(), c.int32.has_value());
    if (i32) {
        EXPECT_EQ(*i32, *c.int32);
    }
    ASSERT_EQ(i64.has_value(), c.int64.has_value());
    if (i64) {
        EXPECT_EQ(*i64, *c.int64);
    }
}

// Surrounding blanks and a leading plus are accepted; fractions, thousands commas, hex and inner
// blanks are not. The limits are tested on both sides: 2147483648 is one too many for 32 bits yet
// fits 64, and 9223372036854775808 is refused by both.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerParsing,
    testing::Values(IntCase{"5", 5, 5}, IntCase{"  -12\t", -12, -12}, IntCase{"+7", 7, 7}, IntCase{"-0", 0, 0},
                    IntCase{"2147483647", 2147483647, 2147483647}, IntCase{"-2147483648", -2147483648LL, -2147483648LL},
                    IntCase{"2147483648", std::nullopt, 2147483648LL},
                    IntCase{"9223372036854775807", std::nullopt, std::numeric_limits<std::int64_t>::max()},
                    IntCase{"-9223372036854775808", std::nullopt, std::numeric_limits<std::int64_t>::min()},
                    IntCase{"9223372036854775808", std::nullopt, std::nullopt},
                    IntCase{"99999999999999999999999", std::nullopt, std::nullopt},
                    IntCase{"5.0", std::nullopt, std::nullopt}, IntCase{"1,000", std::nullopt, std::nullopt},
                    IntCase{"", std::nullopt, std::nullopt}, IntCase{"-", std::nullopt, std::nullopt},
                    IntCase{"1 2", std::nullopt, std::nullopt}, IntCase{"0x10", std::nullopt, std::nullopt},
                    IntCase{"--1", std::nullopt, std::nullopt}));

struct FloatCase {
    const char* text;
    std::optional<double> value;  // nullopt: refused
};

class DoubleParsing : public testing::TestWithParam<FloatCase> {};

TEST_P(DoubleParsing, AcceptsTheInvariantFloatGrammar) {
    const auto& c = GetParam();
    const auto parsed = parse_double(c.text);
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
    if (parsed) {
        EXPECT_EQ(*parsed, *c.value) << c.text;
    }
}

// Too large and too small differ: 1e400 is refused, while 1e-400 becomes 0. Commas are allowed
// between digits before the point, but not at the start or after the point. An exponent needs at
// least one digit, and NaN, Infinity and hex floats are refused.
INSTANTIATE_TEST_SUITE_P(Texts, DoubleParsing,
                         testing::Values(FloatCase{"1.5", 1.5}, FloatCase{" -2.25e1 ", -22.5}, FloatCase{"+.5", 0.5},
                                         FloatCase{"5.", 5.0}, FloatCase{"1,234.5", 1234.5}, FloatCase{"1E+3", 1000.0},
                                         FloatCase{"1e-400", 0.0}, FloatCase{"1e400", std::nullopt},
                                         FloatCase{".", std::nullopt}, FloatCase{"1e", std::nullopt},
                                         FloatCase{"1e+", std::nullopt}, FloatCase{",5", std::nullopt},
                                         FloatCase{"1.5,0", std::nullopt}, FloatCase{"NaN", std::nullopt},
                                         FloatCase{"Infinity", std::nullopt}, FloatCase{"0x1p3", std::nullopt},
                                         FloatCase{"", std::nullopt}));

TEST(NumberText, FloatRangeIsTheFloatsOwn) {
    EXPECT_EQ(parse_float("3.4028234e38"), 3.4028234e38f);
    // A fine double, but above the largest float of about 3.4028235e38, so the limit must be the
    // float's own.
    EXPECT_FALSE(parse_float("3.5e38"));
    EXPECT_EQ(parse_float("1e-50"), 0.0f);
    // Negative zero compares equal to zero, so only signbit can show that the sign survived the
    // underflow.
    EXPECT_TRUE(std::signbit(*parse_float("-1e-50")));
    EXPECT_EQ(convert_decimal_double("-0.5e-3"), -0.0005);
}

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, MatchesTheGeneralRules) {
    const auto& c = GetParam();
    EXPECT_EQ(format_general(c.value, c.precision), c.text);
    // Up to 7 digits the value narrowed to float must print the same text. Beyond that the float's
    // own error shows: 0.1f at 15 digits is 0.100000001490116.
    if (c.precision <= 7) {
        EXPECT_EQ(format_general(static_cast<float>(c.value), c.precision), c.text);
    }
}

// Scientific form starts when the decimal exponent reaches the precision or drops below -4. At
// precision 7, 1234567 has exponent 6 and stays plain, while 12345678 has 7 and becomes
// 1.234568E+07. Likewise 0.0001 stays plain and 0.00001 turns into 1E-05.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormat,
    testing::Values(GeneralCase{1.0, 7, "1"}, GeneralCase{2.5, 15, "2.5"}, GeneralCase{1e20, 7, "1E+20"},
                    GeneralCase{1234567.0, 7, "1234567"}, GeneralCase{12345678.0, 7, "1.234568E+07"},
                    GeneralCase{0.0001, 7, "0.0001"}, GeneralCase{0.00001, 7, "1E-05"}, GeneralCase{-0.5, 7, "-0.5"},
                    GeneralCase{1e15, 15, "1E+15"}, GeneralCase{123456789012345.0, 15, "123456789012345"},
                    GeneralCase{0.1, 15, "0.1"}, GeneralCase{1e300, 15, "1E+300"}, GeneralCase{0.0, 7, "0"},
                    GeneralCase{std::numeric_limits<double>::quiet_NaN(), 7, "NaN"},
                    GeneralCase{std::numeric_limits<double>::infinity(), 15, "Infinity"},
                    GeneralCase{-std::numeric_limits<double>::infinity(), 15, "-Infinity"}));

TEST(NumberText, FloatsFormatFromTheirExactValue) {
    EXPECT_EQ(format_g7(0.1f), "0.1");
    // The stored float is about 3.40282347e38, which rounds down to 3.402823. Rounding the shorter
    // text 3.4028235 instead would wrongly end in 4.
    EXPECT_EQ(format_g7(3.4028235e38f), "3.402823E+38");
    EXPECT_EQ(format_g7(1.401298e-45f), "1.401298E-45");
    EXPECT_EQ(format_g7(-65.613617f), "-65.61362");
    EXPECT_EQ(format_g15(0.1f), "0.100000001490116");
}

TEST(NumberText, OtherFormats) {
    EXPECT_EQ(format_round_trip(0.1), "0.1");
    EXPECT_EQ(format_round_trip(1e21), "1E+21");
    EXPECT_EQ(format_round_trip(0.1f), "0.1");
    EXPECT_EQ(format_fixed(2.5, 2), "2.50");
    // -0.125 lies closer to -0.1 than to -0.2, and the sign is kept because the result is not
    // zero.
    EXPECT_EQ(format_fixed(-0.125, 1), "-0.1");
    EXPECT_EQ(format_fixed(1e20, 0), "100000000000000000000");
    EXPECT_EQ(format_decimal(5, 2), "05");
    EXPECT_EQ(format_decimal(-5, 2), "-05");
    EXPECT_EQ(format_decimal(123, 2), "123");
    EXPECT_EQ(format_decimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// The digit writers split values into groups and pick the digit count up front: every
// length from 1 to 20 digits, at and around each power of ten, with and without
// padding, read as the standard library writes them.
TEST(NumberText, DecimalsOfEveryLength) {
    // to_chars writes no terminator, so the string is built from the buffer start to the returned
    // end.
    const auto standard = [](auto value) {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    std::uint64_t power = 1;
    for (int digits = 1; digits <= 20; ++digits) {
        // For a given power these are the last value one digit shorter, the first two of this
        // length, one in the middle, and all nines: at 100 the last is 900 + 99 = 999.
        for (const std::uint64_t value : {power - 1, power, power + 1, power * 3 + 7, power * 9 + (power - 1)}) {
            // In the last round power is 10^19 and unsigned arithmetic wraps. power * 9 + (power -
            // 1) becomes 7766279631452241919, below power, and is skipped. power * 3 + 7 becomes
            // 11553255926290448391, which still has 20 digits and is kept. Skipping power - 1
            // loses nothing, as the round before ended on that same value.
            if (digits == 20 && value < power) continue;
            char buffer[kNumberTextCapacity];
            EXPECT_EQ(std::string(buffer, format_decimal(buffer, value)), standard(value)) << value;
            // Values above the signed maximum turn negative: 10^19 becomes -8446744073709551616.
            // With the negated check below, both signs are covered at each length.
            const auto signed_value = static_cast<std::int64_t>(value);
            EXPECT_EQ(format_decimal(signed_value), standard(signed_value)) << signed_value;
            EXPECT_EQ(format_decimal(-signed_value), standard(-signed_value)) << -signed_value;
        }
        // 10^19 is the largest power of ten that fits in 64 unsigned bits, so the last round must
        // not multiply again.
        if (digits < 20) power *= 10;
    }
    EXPECT_EQ(format_decimal(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(format_decimal(0, 0), "0");
    EXPECT_EQ(format_decimal(0, 3), "000");
    // The width of 12 counts digits only: nine digits get three zeros, and the sign goes in front
    // of them.
    EXPECT_EQ(format_decimal(-123456789, 12), "-000123456789");
    EXPECT_EQ(format_decimal(1234567890123LL, 15), "001234567890123");
}

// Floats are laid out from their rounded digits without the standard formatter: the
// point at every position, trailing zeros of every count, both exponent signs, every
// precision. The C library's %G is the same general format and serves as the check.
TEST(NumberText, FloatGeneralMatchesTheCFormat) {
    // Widening a float to double is exact, so snprintf formats the very same number. The precision
    // is part of the failure message because each value is tried at several.
    const auto check = [](float value, int precision) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*G", precision, static_cast<double>(value));
        EXPECT_EQ(format_general(value, precision), expected) << value << " G" << precision;
    };
    // Includes values whose rounding carries into a new digit: 9.999999e-5f at precision 6 rounds
    // up to 0.0001, which also moves it from scientific to plain form. The last three are the
    // largest float, the smallest subnormal and the smallest normal one.
    for (const float value : {1.234567f, 12.34567f, 123.4567f, 1234.567f, 12345.67f, 123456.7f, 1234567.f, 1200000.f,
                              100.f, 0.1f, 0.5f, 1.000001f, 0.0001f, 0.001234567f, 9.999999e-5f, 1.5e-5f, 1e7f,
                              99999995.f, -65.613617f, 43.420273f, 3.4028235e38f, 1.401298e-45f, 1.17549435e-38f}) {
        for (int precision = 1; precision <= 9; ++precision) check(value, precision);
    }
    // The fixed seed makes each run test the same values, so a failure can be repeated.
    std::mt19937 random(15);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN and infinities are left out because C writes them as NAN and INF, unlike
        // format_general.
        if (!std::isfinite(value)) continue;
        // The precision cycles through 1 to 9. The second check maps the same bits to -1000 to
        // 1000 in steps of 0.001, which 7 digits can hold.
        check(value, 1 + i % 9);
        // Values with few significant digits, like stored coordinates.
        check(static_cast<float>(static_cast<int>(bits % 2000001) - 1000000) / 1000.f, 7);
    }
}

}  // namespace
