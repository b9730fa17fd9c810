// Text reading: typing of scalars, the dialect, errors, and the pull reader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/number_text.h"
#include "foundation/json/json.h"

using namespace KorviPlugin::Data::Json;

namespace {

const std::string kEndChar = "\xEF\xBF\xBF";  // U+FFFF, shown for the end of input

// Only JsonException is caught, so another exception type fails the calling test by itself. A text
// that parses, or that gives a null result, comes back as "(no error)", which equals none of the
// expected messages.
std::string error_of(std::string_view json) {
    try {
        JToken::Parse(json);
    } catch (const JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

// The character is passed as UTF-8 text and may be several bytes long, as kEndChar is.
std::string invalid_character(const std::string& c) { return "Invalid character '" + c + "' in input string"; }
// Tokens made of one character appear as their decimal code: 93 is ']', 125 is '}', 44 is ',' and
// 34 is the opening quote of a string. The others appear by name, such as Number or True.
std::string invalid_token(const std::string& t) { return "Invalid token '" + t + "' in input string"; }
const std::string kIncomplete = "Input doesn't evaluate to proper JSON text";

// The class of a parsed element: how number texts are typed.
struct TypingCase {
    const char* text;
    const char* node_class;
    const char* written;  // compact text of the element
};

class NumberTyping : public testing::TestWithParam<TypingCase> {};

// The first cast that succeeds decides, so a class derived from another one in this chain has to
// be tested before its base.
const char* class_of(const JToken& node) {
    if (dynamic_cast<const JInt*>(&node)) return "JInt";
    if (dynamic_cast<const JLong*>(&node)) return "JLong";
    if (dynamic_cast<const JFloat*>(&node)) return "JFloat";
    if (dynamic_cast<const JDouble*>(&node)) return "JDouble";
    if (dynamic_cast<const JBool*>(&node)) return "JBool";
    if (dynamic_cast<const JString*>(&node)) return "JString";
    if (dynamic_cast<const JNull*>(&node)) return "JNull";
    return "other";
}

// The scalar is wrapped in an array because a bare scalar is no valid root: "true" alone is an
// error and "123" alone gives null.
TEST_P(NumberTyping, FollowsTheText) {
    const auto& c = GetParam();
    const auto array = JArray::Parse("[" + std::string(c.text) + "]");
    ASSERT_TRUE(array);
    ASSERT_EQ(array->Count(), 1);
    // The class is checked apart from the text because the text can't tell all types apart: a JInt
    // and a JLong of the same value are written alike.
    EXPECT_STREQ(class_of(*array[0]), c.node_class);
    // The written form is the element's own and not the source text, so "1e2" comes back as 100.0
    // and "-0" as 0.
    EXPECT_EQ(array->ToString(), "[" + std::string(c.written) + "]");
}

// A point or an exponent makes a number a float, even when its value is whole. Too large for a
// float moves it up to JDouble (1e300), but too small does not: 1e-50 stays a JFloat and becomes
// 0.0. An integer has no negative zero, so "-0" loses its sign while "-0.0" keeps it. The integer
// cases sit on both sides of the 32-bit and 64-bit limits.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTyping,
    testing::Values(TypingCase{"1", "JInt", "1"}, TypingCase{"-0", "JInt", "0"}, TypingCase{"2.5", "JFloat", "2.5"},
                    TypingCase{"1e2", "JFloat", "100.0"}, TypingCase{"0.5e-3", "JFloat", "0.0005"},
                    TypingCase{"0.1", "JFloat", "0.1"}, TypingCase{"-0.0", "JFloat", "-0.0"},
                    TypingCase{"1E+2", "JFloat", "100.0"}, TypingCase{"1e-50", "JFloat", "0.0"},
                    TypingCase{"1e300", "JDouble", "1E+300"}, TypingCase{"2147483647", "JInt", "2147483647"},
                    TypingCase{"2147483648", "JLong", "2147483648"}, TypingCase{"-2147483648", "JInt", "-2147483648"},
                    TypingCase{"-2147483649", "JLong", "-2147483649"},
                    TypingCase{"9223372036854775807", "JLong", "9223372036854775807"},
                    TypingCase{"-9223372036854775808", "JLong", "-9223372036854775808"},
                    // Beyond the signed 64-bit range: the nearest double instead of a crash or 0.
                    TypingCase{"9223372036854775808", "JDouble", "9.22337203685478E+18"},
                    TypingCase{"18446744073709551615", "JDouble", "1.84467440737096E+19"},
                    TypingCase{"-9223372036854775809", "JDouble", "-9.22337203685478E+18"},
                    TypingCase{"123456789012345678901234567890", "JDouble", "1.23456789012346E+29"},
                    TypingCase{"true", "JBool", "true"}, TypingCase{"null", "JNull", "null"}));

// Decimal texts read as the correctly rounded float whatever path the reader takes:
// short mantissas, long ones (beyond 2^53), large and small exponents, float midpoints
// and the edges of the float range, each checked against the general conversion.
TEST(JsonReading, DecimalTextsReadAsTheNearestFloat) {
    // Examples of the edges: 16777217 is 2^24 + 1, halfway between the floats 16777216 and
    // 16777218, and the tie goes to the even 16777216. 9007199254740993 is 2^53 + 1, the first
    // whole number a double can't hold, so a reader that rounds to double first and scales
    // afterwards may round twice.
    std::vector<std::string> texts = {"0.1",
                                      "-65.613616999999977",
                                      "43.420273000000009",
                                      "3.4028234e38",
                                      "3.4028235e38",
                                      "1.17549435e-38",
                                      "1.1754942e-38",
                                      "16777217",
                                      "16777217.0",
                                      "16777216.5",
                                      "0.000000000000000000001",
                                      "9007199254740993e-5",
                                      "33554433e-1",             // 3355443.3
                                      "1.00000005960464477539",  // just above the midpoint 1 + 2^-24
                                      "1.000000059604644775390625",
                                      "1.0000000596046447753906",
                                      "1.00000005960464477",
                                      "123456789012345678e-20",
                                      "9999999999999999999e-22",
                                      "4.9e-45",
                                      "-0.0e5",
                                      "7e22",
                                      "7e-22",
                                      "1e23",
                                      "2.5e-23"};
    // Midpoints between neighbouring floats, written with 17 significant digits: the
    // texts closest to a rounding tie.
    std::uint32_t state = 12345;
    // A linear congruential generator; unsigned arithmetic wraps modulo 2^32 by definition. The
    // seed is fixed, so a failing text turns up again on the next run. An added or removed draw
    // changes all the texts generated after it.
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 2000; ++i) {
        // The integer lies in [2^23, 2^24), so it uses all 24 bits of a float's significand and
        // converts exactly. The exponent runs from -60 to -1, which changes the scale without
        // losing a bit.
        const float low = std::ldexp(static_cast<float>(next() % (1u << 23) + (1u << 23)),
                                     static_cast<int>(next() % 60) - 60);
        // The midpoint needs just one bit more than a float has, so the double holds it exactly.
        // For low = 4194304 the next float is 4194304.5 and mid is 4194304.25.
        const double mid = (static_cast<double>(low) + static_cast<double>(std::nextafter(low, 2 * low))) / 2;
        char text[64];
        // Odd rounds write 17 significant digits, enough to identify a double exactly, and even
        // rounds write 10. When i is divisible by 3 the midpoint stays as it is; otherwise it is
        // moved by -2 to 2 times 1e-16 of its value, so texts fall just below, on and just above
        // the tie.
        std::snprintf(text, sizeof text, i % 2 ? "%.17g" : "%.9e", mid + (i % 3 == 0 ? 0 : mid * 1e-16 * (i % 5 - 2)));
        texts.emplace_back(text);
    }
    for (int i = 0; i < 2000; ++i) {
        char text[64];
        // The whole part has at most 5 digits, the fraction at most 10 and the exponent runs from
        // -25 to 24. The longest text is 20 characters, well inside the buffer, and the largest
        // value stays below 1e29, inside the float range.
        std::snprintf(text, sizeof text, "%u.%ue%d", next() % 100000, next(), static_cast<int>(next() % 50) - 25);
        texts.emplace_back(text);
    }
    // Digit runs of every length on both sides of the point, leading zeros included.
    const auto digit_run = [&](std::size_t length) {
        std::string run;
        for (std::size_t k = 0; k < length; ++k) run += static_cast<char>('0' + next() % 10);
        return run;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string whole = digit_run(1 + next() % 12);
        // The reader refuses a leading zero before another digit, as in "[01]", so the first digit
        // is replaced. A lone "0" is valid and stays.
        if (whole.size() > 1 && whole[0] == '0') whole[0] = '1';
        // One text in four or so may get up to 8 zeros right after the point, followed by 1 to 22
        // random digits. Together with a whole part of up to 12 digits, the mantissa often goes
        // beyond what 64 bits can hold.
        texts.push_back((i % 2 ? "-" : "") + whole + "." + std::string(next() % 4 == 0 ? next() % 9 : 0, '0') +
                        digit_run(1 + next() % 22));
    }
    for (const std::string& text : texts) {
        const auto expected = engine::convert_decimal_float(text);
        // Stops here when the reference conversion itself has no result, since expected is
        // dereferenced below.
        ASSERT_TRUE(expected) << text;
        const auto array = JArray::Parse("[" + text + "]");
        const float read = array[0]->AsFloat();
        // The bytes are compared rather than the values because 0.0 == -0.0 is true: a lost sign
        // in "-0.0e5" would pass a plain comparison. An error of one unit in the last place shows
        // as well.
        EXPECT_EQ(std::memcmp(&read, &*expected, sizeof read), 0)
            << text << " read as " << read << ", not " << *expected;
    }
}

// Integer texts of every length read as their value, typed by the range they fall in.
TEST(JsonReading, IntegerTextsReadAsTheirValue) {
    std::uint32_t state = 777;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 1 to 19 digits. A text of 19 digits starts with 1 to 8, so it is at
        // most 8999999999999999999, below the signed limit 9223372036854775807, and std::stoll
        // can't throw.
        const std::size_t length = 1 + next() % 19;
        // 19 digits from 9 on are beyond the 64-bit range (typed elsewhere).
        std::string text(1, static_cast<char>('1' + next() % (length == 19 ? 8 : 9)));
        while (text.size() < length) text += static_cast<char>('0' + next() % 10);
        if (i % 2) text.insert(0, "-");
        const long long expected = std::stoll(text);
        const auto array = JArray::Parse("[" + text + "]");
        ASSERT_TRUE(array);
        EXPECT_EQ(array[0]->AsLong(), expected) << text;
        // Both limits belong to the int range, so 2147483647 and -2147483648 are still JInt and
        // the next value outwards is JLong.
        const bool fits_int = expected >= INT32_MIN && expected <= INT32_MAX;
        EXPECT_STREQ(class_of(*array[0]), fits_int ? "JInt" : "JLong") << text;
        // The text can be compared as it stands because its first digit is never 0: it has no
        // leading zeros and is never "-0", which would be written as 0.
        EXPECT_EQ(array->ToString(), "[" + text + "]");
    }
}

TEST(JsonReading, ScalarValues) {
    const auto array = JArray::Parse("[1, 2.5, -0, 1e2, 0.5e-3, true, null]");
    ASSERT_TRUE(array);
    EXPECT_EQ(array[1]->AsFloat(), 2.5f);
    EXPECT_EQ(array[3]->AsFloat(), 100.f);
    EXPECT_EQ(array[4]->AsFloat(), 0.0005f);
    EXPECT_EQ(JArray::Parse("[0.1]")[0]->AsFloat(), 0.1f);
    // A null in the text is a node of its own that can be asked for its kind, not an empty
    // reference.
    EXPECT_TRUE(array[6]->IsNull());
    EXPECT_EQ(array[0]->Name(), "");  // array elements get no name
}

struct ErrorCase {
    // Becomes the name of the test instance, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* label;
    std::string text;
    std::string message;
};

class ReadingErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReadingErrors, GiveTheMessage) { EXPECT_EQ(error_of(GetParam().text), GetParam().message); }

// Where the error is found decides its kind. A character that can't continue or follow what was
// read is reported as a character, a complete token in the wrong place as a token. "{1:1}" fails
// on the ':' directly after the digit, while in "{1 :1}" the space ends the number and the token
// Number is what is refused. Likewise "123 " is a complete number at the root, and "[01]" fails on
// the digit after the 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingErrors,
    testing::Values(
        ErrorCase{"leading_zero", "[01]", invalid_character("1")},
        ErrorCase{"trailing_comma", "[1,]", invalid_token("93")}, ErrorCase{"unclosed", "[1", kIncomplete},
        ErrorCase{"unclosed_nested", "{\"a\":[{}", kIncomplete},
        ErrorCase{"cut_in_word", "[tru", invalid_character(kEndChar)},
        ErrorCase{"wrong_word", "[trux]", invalid_character("x")},
        ErrorCase{"number_root", "123 ", invalid_token("Number")},
        ErrorCase{"bool_root", "true", invalid_token("True")}, ErrorCase{"string_root", "\"s\"", invalid_token("34")},
        ErrorCase{"after_root", "{}x", invalid_character("x")},
        ErrorCase{"after_root_cut_word", "{} nul", invalid_character(kEndChar)},
        ErrorCase{"missing_colon", "{\"a\" 1}", invalid_token("Number")},
        ErrorCase{"missing_comma", "{\"a\":1 \"b\":2}", invalid_token("34")},
        ErrorCase{"bare_name", "{a:1}", invalid_character("a")},
        ErrorCase{"number_name", "{1:1}", invalid_character(":")},
        ErrorCase{"number_name_spaced", "{1 :1}", invalid_token("Number")},
        ErrorCase{"object_comma", "{\"a\":1,}", invalid_token("125")},
        ErrorCase{"array_colon", "[1:2]", invalid_character(":")},
        ErrorCase{"double_comma", "[1,,2]", invalid_token("44")}, ErrorCase{"cut_string", "[\"abc", kIncomplete},
        ErrorCase{"cut_escape", "[\"a\\", invalid_character(kEndChar)},
        ErrorCase{"cut_unicode", "[\"\\u12", kIncomplete},
        ErrorCase{"bad_unicode", "[\"\\u12G4\"]", invalid_character("G")},
        ErrorCase{"bad_escape", "[\"\\x\"]", invalid_character("x")},
        ErrorCase{"cut_minus", "[-", invalid_character(kEndChar)},
        ErrorCase{"minus_letter", "[-a]", invalid_character("a")},
        ErrorCase{"cut_point", "[1.", invalid_character(kEndChar)},
        ErrorCase{"point_no_digit", "[1.e5]", invalid_character("e")},
        ErrorCase{"exponent_no_digit", "[1e,2]", invalid_character(",")},
        // An exponent sign needs a digit after it (no silent 0).
        ErrorCase{"exponent_sign_comma", "[1e+,2]", invalid_character(",")},
        ErrorCase{"exponent_sign_close", "[1e+]", invalid_character("]")},
        ErrorCase{"exponent_sign_end", "[1e-", invalid_character(kEndChar)},
        ErrorCase{"double_overflow", "[1e400]", "Number '1e400' is beyond the range of a double"},
        ErrorCase{"number_then_quote", "[1\"a\"]", invalid_character("\"")},
        ErrorCase{"slash", "[1/2]", invalid_character("/")}, ErrorCase{"lone_slash", "[/", invalid_character(kEndChar)},
        ErrorCase{"non_ascii", "[\xC3\xA9]", invalid_character("\xC3\xA9")},
        ErrorCase{"broken_utf8", "[\xFF]", invalid_character("\xEF\xBF\xBD")},
        ErrorCase{"zero_then_end", "{} 0", invalid_character(kEndChar)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JsonReading, TextsWithoutATokenGiveNull) {
    // A number that runs up to the end of the text yields no token, so "123" gives null here,
    // whereas "123 " with a space after it is an error. Comments and white space yield no token
    // either, even when the comment is never closed.
    for (const char* text : {"", "  \n\t", "123", "// only a comment", "/* open comment", "-12.5e3"}) {
        EXPECT_FALSE(JToken::Parse(text)) << text;
    }
    // What follows the root may be the start of another value, even one that is never closed. It
    // is still looked at, though: "{}x" and "{} 0" are errors.
    EXPECT_TRUE(JToken::Parse("{} [")->IsObject());
    EXPECT_TRUE(JToken::Parse("[] 12")->IsArray());
    EXPECT_TRUE(JToken::Parse("[] \"open string")->IsArray());
}

TEST(JsonReading, DialectAndStrings) {
    // The name 'a' comes twice, so four members in the text make three in the object, and the
    // later value "c" wins. The \t in the last value is a C++ escape, so the reader meets a real
    // tab inside the string and keeps it.
    const auto object = JObject::Parse("{'a': 'b', 'a': 'c', \"q\": 'it\"s', \"raw\": \"tab\there\"}");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), 3);
    EXPECT_EQ(object["a"]->AsString(), "c");
    EXPECT_EQ(object["a"]->Name(), "a");
    EXPECT_EQ(object["q"]->AsString(), "it\"s");
    EXPECT_EQ(object["raw"]->AsString(), "tab\there");
    EXPECT_EQ(JArray::Parse("[1 /* note */, 2] // tail")->ToString(), "[1,2]");
    EXPECT_EQ(JArray::Parse("[1, /* ** / */ 2 // x\n, 3]")->ToString(), "[1,2,3]");
    EXPECT_EQ(JArray::Parse("['\\u0041\\n']")[0]->AsString(), "A\n");
    EXPECT_EQ(JArray::Parse(R"(["\"\\\/\b\f\n\r\t\'"])")[0]->AsString(), "\"\\/\b\f\n\r\t'");
    EXPECT_EQ(JArray::Parse("[\"\"]")[0]->AsString(), "");
    EXPECT_EQ(JObject::Parse("{\"\\u00e9t\\u00E9\": 1}")->Keys()[0], "\xC3\xA9t\xC3\xA9");
}

TEST(JsonReading, SurrogatesCombineOrSurviveAlone) {
    const auto array = JArray::Parse(R"(["\uD83D\uDE00", "\uD83D", "\uDE00x", "\uD83Dz\uDE00", "\uD83D\u0041"])");
    ASSERT_TRUE(array);
    // The pair combines as 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) = 0x1F600,
    // which is F0 9F 98 80 in UTF-8.
    EXPECT_EQ(array[0]->AsString(), "\xF0\x9F\x98\x80");
    // A lone surrogate is kept in the three-byte form its value would have, here ED A0 BD for
    // D83D. Strict UTF-8 does not allow these bytes, so code that takes the string elsewhere has
    // to expect them.
    EXPECT_EQ(array[1]->AsString(), "\xED\xA0\xBD");
    EXPECT_EQ(array[2]->AsString(), "\xED\xB8\x80x");
    // The literal is split because a C++ hex escape takes in all hex digits that follow: in one
    // piece, \xBD and A would be read as the single escape \xBDA.
    EXPECT_EQ(array[4]->AsString(),
              "\xED\xA0\xBD"
              "A");
    // Written back, each lone surrogate is one \u escape again.
    EXPECT_EQ(array->ToString(), R"(["\uD83D\uDE00","\uD83D","\uDE00x","\uD83Dz\uDE00","\uD83DA"])");
}

TEST(JsonReading, BrokenUtf8InStringsReadsAsReplacementCharacters) {
    // Two names that differ only in broken bytes are the same name once read, so the
    // written text reads back to the same members.
    const auto object = JObject::Parse(
        "{\"a\xFF\": 1, \"a\xFE\": 2, \"t\xC3\": \"\xE2\x82\", \"ok\": \"\xC3\xA9\xED\xA0\x80\"}");
    ASSERT_TRUE(object);
    // "a\xFF" and "a\xFE" both become "a" plus U+FFFD, so the second replaces the value of the
    // first and the name keeps its first place. Four members in the text leave three keys.
    EXPECT_THAT(object->Keys(), testing::ElementsAreArray({"a\xEF\xBF\xBD", "t\xEF\xBF\xBD", "ok"}));
    EXPECT_EQ(object["a\xEF\xBF\xBD"]->AsInt(), 2);
    // Replacement goes byte by byte: the cut sequence E2 82 gives two U+FFFD, not one for the
    // whole sequence.
    EXPECT_EQ(object["t\xEF\xBF\xBD"]->AsString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // The bytes ED A0 80 are a lone surrogate (D800) and stay, in line with the form in which an
    // escaped lone surrogate is stored.
    EXPECT_EQ(object["ok"]->AsString(), "\xC3\xA9\xED\xA0\x80");
    // Writing, reading and writing again must give the same text, also for the replaced bytes and
    // the surrogate.
    EXPECT_EQ(JObject::Parse(object->ToString())->ToString(), object->ToString());
}

// Overlong forms (a character written with more bytes than it needs, such as "/"
// as C0 AF) and code points past U+10FFFF are no UTF-8: each byte reads as U+FFFD,
// so a hidden "/" or quote never comes through. The shortest forms at each
// boundary stay as they are.
TEST(JsonReading, OverlongAndOutOfRangeUtf8ReadsAsReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    // The decoded values explain the cases: C1 BF would be U+007F, which fits one byte, E0 9F BF
    // would be U+07FF, which fits two, and F0 8F BF BF would be U+FFFF, which fits three. F4 90 80
    // 80 would be U+110000, one past the last code point.
    const struct {
        const char* label;
        std::string bytes;
        std::string read;
    } cases[] = {
        {"overlong 2-byte slash", "\xC0\xAF", r + r},
        {"overlong 2-byte, top of the range", "\xC1\xBF", r + r},
        {"overlong 3-byte slash", "\xE0\x80\xAF", r + r + r},
        {"overlong 3-byte, top of the range", "\xE0\x9F\xBF", r + r + r},
        {"overlong 4-byte slash", "\xF0\x80\x80\xAF", r + r + r + r},
        {"overlong 4-byte, top of the range", "\xF0\x8F\xBF\xBF", r + r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"lead byte past F4", "\xF5\x80\x80\x80", r + r + r + r},
        {"shortest U+0080", "\xC2\x80", "\xC2\x80"},
        {"shortest U+0800", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        {"shortest U+10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        // The letters around the bytes show that a broken sequence does not swallow its
        // neighbours: the "b" after it must come through.
        const auto array = JArray::Parse("[\"a" + c.bytes + "b\"]");
        ASSERT_TRUE(array) << c.label;
        EXPECT_EQ(array[0]->AsString(), "a" + c.read + "b") << c.label;
    }
}

TEST(JsonReading, SwitchesOfTheDialect) {
    JsonReader no_comments("[1 /* c */]");
    no_comments.SetAllowComments(false);
    // The first Read returns the '['. The error belongs to the second one, which would return the
    // 1: the reader looks past a value before it hands it out.
    ASSERT_TRUE(no_comments.Read());
    try {
        no_comments.Read();
        ADD_FAILURE() << "comment accepted";
    } catch (const JsonException& e) {
        EXPECT_EQ(std::string(e.what()), invalid_character("/"));
    }
    JsonReader no_single("['a']");
    no_single.SetAllowSingleQuotedStrings(false);
    // The first Read throws already, since the quote directly after the '[' is looked at before
    // the '[' is returned.
    EXPECT_THROW(no_single.Read(), JsonException);
}

TEST(JsonReading, EntryPointsByRootKind) {
    // A valid text with another kind of root is no error for Parse: it gives null, and the caller
    // has to test for it.
    EXPECT_FALSE(JObject::Parse("[1]"));
    EXPECT_TRUE(JArray::Parse("[1]"));
    EXPECT_FALSE(JArray::Parse("{}"));
    const auto def = JNew<JObject>();
    // The pointers are compared, so the default has to come back as the same object and not as an
    // equal copy.
    EXPECT_EQ(JObject::OptParse("[1]", def).get(), def.get());
    // Without a default the result is an empty object, not null, so it can be used without a test.
    EXPECT_EQ(JObject::OptParse("[1]")->Count(), 0);
    // OptParse turns a parse error into the default as well, where Parse throws.
    EXPECT_EQ(JObject::OptParse("{bad", def).get(), def.get());
    EXPECT_EQ(JArray::OptParse("[1]")->Count(), 1);
    const auto def_array = JNew<JArray>();
    EXPECT_EQ(JArray::OptParse("{}", def_array).get(), def_array.get());
    const JRef<JToken> fallback = 1;
    EXPECT_EQ(JToken::OptParse("[1,]", fallback).get(), fallback.get());
    // The fallback stands in for a failed parse, not for a missing value: a text without a token
    // gives null here although a fallback was passed.
    EXPECT_FALSE(JToken::OptParse("", fallback));  // no error for an empty text
    EXPECT_THROW(JObject::Parse("{\"a\":}"), JsonException);
}

// Member names of a parsed tree: sibling objects that repeat, reorder, drop or add names,
// repeated names inside one object (the last value at the first place), empty and
// escaped names. Each case gives the compact text of the tree and its keys, object by
// object, as read through Keys() and each member's Name().
struct MemberNamesCase {
    const char* text;
    const char* compact;
    const char* keys;  // each object's keys in order, ';' after each object
};

// Walks the tree level by level with a queue, so an outer object's keys come before those of the
// objects inside it. For {"x":{"a":1},"y":{"a":2}} the result is "x=x,y=y,;a=a,;a=a,;".
std::string keys_of(const JRef<JToken>& root) {
    std::string out;
    std::vector<JRef<JToken>> pending{root};
    while (!pending.empty()) {
        // Has to be a copy of the reference: the erase on the next line removes the element it was
        // read from.
        const JRef<JToken> node = pending.front();
        pending.erase(pending.begin());
        if (node->IsObject()) {
            const auto object = node->AsObject();
            for (const std::string& key : object->Keys()) {
                // Writes the key and the member's own name side by side, since the two are stored
                // apart and could differ.
                out += key + "=" + object[key]->Name() + ",";
            }
            out += ";";
        }
        if (node->IsCollection()) {
            // Scalars are queued too and drop out when their turn comes, being neither object nor
            // collection.
            for (const JRef<JToken>& child : *node->AsCollection()) pending.push_back(child);
        }
    }
    return out;
}

class MemberNames : public testing::TestWithParam<MemberNamesCase> {};

TEST_P(MemberNames, ReadAsWritten) {
    const auto root = JToken::Parse(GetParam().text);
    ASSERT_TRUE(root);
    // The compact text shows values and order, which the key list leaves out; the key list shows
    // each member's own name, which the text leaves out.
    EXPECT_EQ(root->ToString(), GetParam().compact);
    EXPECT_EQ(keys_of(root), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    JsonReading, MemberNames,
    testing::Values(
        MemberNamesCase{R"([{"a":1,"b":2},{"a":3,"b":4}])", R"([{"a":1,"b":2},{"a":3,"b":4}])", "a=a,b=b,;a=a,b=b,;"},
        // Other orders, fewer and more names than the sibling before.
        MemberNamesCase{R"([{"a":1,"b":2},{"b":3,"a":4},{"a":5},{"a":6,"b":7,"c":8}])",
                        R"([{"a":1,"b":2},{"b":3,"a":4},{"a":5},{"a":6,"b":7,"c":8}])",
                        "a=a,b=b,;b=b,a=a,;a=a,;a=a,b=b,c=c,;"},
        // A name that comes twice in one object, after siblings that had it once.
        MemberNamesCase{R"([{"a":1,"b":2},{"a":3,"b":4,"a":5}])", R"([{"a":1,"b":2},{"a":5,"b":4}])",
                        "a=a,b=b,;a=a,b=b,;"},
        MemberNamesCase{R"({"x":{"a":1},"y":{"a":2,"a":3},"a":{"a":{"a":4}}})",
                        R"({"x":{"a":1},"y":{"a":3},"a":{"a":{"a":4}}})", "x=x,y=y,a=a,;a=a,;a=a,;a=a,;a=a,;"},
        // Empty names: once in each object, then twice in one.
        MemberNamesCase{R"([{"":1},{"":2,"b":3},{"":4,"":5}])", R"([{"":1},{"":2,"b":3},{"":5}])",
                        "=,;=,b=b,;=,;"},
        // Escaped names and one name written two ways are one name.
        MemberNamesCase{R"({"a\"b":1,"\u0061":2,"a":3,"long name with an escape\n":4})",
                        R"({"a\"b":1,"a":3,"long name with an escape\n":4})",
                        "a\"b=a\"b,a=a,long name with an escape\n=long name with an escape\n,;"},
        // The same text as a name and as a string value.
        MemberNamesCase{R"([{"k":"k2","k2":"k"},{"k2":"k","k":"k2"}])", R"([{"k":"k2","k2":"k"},{"k2":"k","k":"k2"}])",
                        "k=k,k2=k2,;k2=k2,k=k,;"}));

TEST(JsonReading, NamesOfParsedMembersAreTheirOwn) {
    // Renaming one member or storing it elsewhere leaves every other member of that name,
    // and the keys, as they were.
    const auto root = JArray::Parse(R"([{"same":1,"other":2},{"same":3,"other":4}])");
    ASSERT_TRUE(root);
    const auto first = root[0]->AsObject();
    const auto second = root[1]->AsObject();
    // Changes the name the node carries, not the key it is stored under: first["same"] still finds
    // it afterwards.
    first["same"]->SetName("renamed");
    auto elsewhere = JNew<JObject>();
    // Stores the same node under a second key. The node has one name, so it reports "moved"
    // through the first object too, while that object's key stays "other".
    elsewhere->Set("moved", second["other"]);
    EXPECT_EQ(first["same"]->Name(), "renamed");
    EXPECT_EQ(second["same"]->Name(), "same");
    EXPECT_EQ(first["other"]->Name(), "other");
    EXPECT_EQ(second["other"]->Name(), "moved");
    EXPECT_THAT(first->Keys(), testing::ElementsAre("same", "other"));
    EXPECT_THAT(second->Keys(), testing::ElementsAre("same", "other"));
    // The parsed tree outlives the text and a second parse of the same names.
    const auto again = JArray::Parse(R"([{"same":5}])");
    EXPECT_EQ(again[0]["same"]->Name(), "same");
    EXPECT_EQ(second["same"]->Name(), "same");
}

TEST(JsonReading, DocumentsWithVeryManyNamesKeepEveryMember) {
    // More distinct names than the parser shares, and a name repeated after them: the last
    // value still replaces the first in its place.
    std::string text = "{";
    // Must stay above the number of names the parser shares, or the test no longer reaches names
    // beyond it.
    constexpr int kNames = 70000;
    for (int i = 0; i < kNames; ++i) text += "\"n" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats the last name of the run and one met early, so both a late and an early name have to
    // be found again. "tail" is the one new name, hence the count of kNames + 1.
    text += "\"n69999\":-1,\"n5\":-5,\"tail\":0}";
    const auto object = JObject::Parse(text);
    ASSERT_TRUE(object);
    ASSERT_EQ(object->Count(), kNames + 1);
    EXPECT_EQ(object["n5"]->AsInt(), -5);
    EXPECT_EQ(object->Keys()[5], "n5");
    EXPECT_EQ(object["n69999"]->AsInt(), -1);
    EXPECT_EQ(object->Keys()[kNames - 1], "n69999");
    EXPECT_EQ(object->Keys()[kNames], "tail");
    EXPECT_EQ(object["n12345"]->AsInt(), 12345);
    EXPECT_EQ(object["n12345"]->Name(), "n12345");
    // Objects below such a document still find their repeated names.
    const auto nested = JArray::Parse("[" + text + ",{\"n1\":1,\"n1\":2}]");
    ASSERT_TRUE(nested);
    // The small object must find its own repeated name although the large one before it in the
    // same text has used up the sharing.
    EXPECT_EQ(nested[1]->ToString(), "{\"n1\":2}");
}

TEST(JsonReading, ManyNamesThatDifferOnlyInTheMiddleOrAtTheEndParseQuickly) {
    // Ids of one length and one prefix and suffix, varying in the middle or the last
    // bytes only: a name table that hashes them alike turns the parse quadratic (seconds
    // for this document, against some hundredths of a second).
    constexpr int kNames = 64000;
    std::string text = "{";
    char name[64];
    for (int i = 0; i < kNames; ++i) {
        // One name in 16 has the short form with the number at the end, the others carry it in the
        // middle. The lookups below follow this: 12345 % 16 is 9, so it has the long form, and
        // 54320 % 16 is 0, so it has the short one.
        std::snprintf(name, sizeof name, i % 16 ? "prefix__%06d__suffix" : "item_%06d", i);
        text += '"';
        text += name;
        text += "\":" + std::to_string(i) + ",";
    }
    text += "\"tail\":0}";
    // The clock starts after the text is built, so just the parse is measured. steady_clock is not
    // affected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const auto object = JObject::Parse(text);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), kNames + 1);
    EXPECT_EQ(object["prefix__012345__suffix"]->AsInt(), 12345);
    EXPECT_EQ(object["item_054320"]->AsInt(), 54320);
    // The bound is far above the expected hundredths of a second, which leaves room for a slow
    // machine but not for a quadratic parse.
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

TEST(JsonReading, NestingIsLimited) {
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JToken::Parse(nested(JsonReader::kDefaultMaxDepth)));
    // The limit itself is still allowed; one level more is refused.
    EXPECT_EQ(error_of(nested(JsonReader::kDefaultMaxDepth + 1)),
              "JSON text nested deeper than the limit of 512 levels");
    // The brackets are never closed, yet the depth error is the one reported: reading stops at the
    // limit and does not get to the end of the text.
    EXPECT_EQ(error_of(std::string(100000, '[')), "JSON text nested deeper than the limit of 512 levels");
    const std::string deep = nested(5000);
    JsonReader reader(deep);
    reader.SetMaxDepth(5000);
    int tokens = 0;
    while (reader.Read()) ++tokens;
    // Each of the 5000 arrays gives a start and an end token.
    EXPECT_EQ(tokens, 10000);
}

TEST(JsonReader, ReportsTokensAndValues) {
    JsonReader reader("{\"a\": [1, 3000000000, 9223372036854775808, 1.5, 1e300, \"s\", true, null]}");
    // 9223372036854775808 is a Long for the reader, while the same text parsed into a tree becomes
    // a JDouble.
    const std::vector<JsonToken> expected = {
        JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::ArrayStart, JsonToken::Int,    JsonToken::Long,
        JsonToken::Long,        JsonToken::Float,        JsonToken::Double,     JsonToken::String, JsonToken::Boolean,
        JsonToken::Null,        JsonToken::ArrayEnd,     JsonToken::ObjectEnd,
    };
    std::vector<JsonToken> seen;
    std::vector<JPlainValue> values;
    while (reader.Read()) {
        seen.push_back(reader.Token());
        // Token and value are taken after the same Read, so an index in one list matches the
        // other. Index 1 is the property name, which carries its text as the value.
        values.push_back(reader.Value());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(values[1], JPlainValue(std::string("a")));
    EXPECT_EQ(values[3], JPlainValue(1));
    EXPECT_EQ(values[4], JPlainValue(std::int64_t{3000000000}));
    // Above the signed range a Long carries an unsigned value.
    EXPECT_EQ(values[5], JPlainValue(std::uint64_t{9223372036854775808ull}));
    EXPECT_EQ(values[6], JPlainValue(1.5f));
    EXPECT_EQ(values[7], JPlainValue(1e300));
    EXPECT_EQ(values[9], JPlainValue(true));
    EXPECT_EQ(values[10], JPlainValue());
    EXPECT_TRUE(reader.EndOfJson());
    EXPECT_TRUE(reader.EndOfInput());
    // Reading on after the end is allowed and gives false again rather than an error.
    EXPECT_FALSE(reader.Read());
}

TEST(JsonReader, ReadsFurtherRootsOfTheSameText) {
    JsonReader reader("[1] {\"k\": 2}");
    std::vector<JsonToken> seen;
    std::vector<bool> ends;
    while (reader.Read()) {
        seen.push_back(reader.Token());
        ends.push_back(reader.EndOfJson());
    }
    EXPECT_EQ(seen, (std::vector<JsonToken>{JsonToken::ArrayStart, JsonToken::Int, JsonToken::ArrayEnd,
                                            JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::Int,
                                            JsonToken::ObjectEnd}));
    // EndOfJson is true on the token that closes a root, here the ']' at index 2 and the '}' at
    // index 6, and turns false again when the next root starts. A caller who wants one document
    // stops there; Read itself goes on.
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true, false, false, false, true}));
}

TEST(JsonReader, KeepsATextItIsGiven) {
    // The string is a temporary that is gone after this statement, so the reader has to hold the
    // text itself. The text is too long for the usual in-object storage of short strings, so a
    // mere view of it would point to freed memory.
    JsonReader reader(std::string("[\"a long string that does not fit inline\"]"));
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.StringValue(), "a long string that does not fit inline");
}

TEST(JsonReader, RefusesANullText) {
    // The cast picks the constructor for character pointers, as a plain nullptr would fit the
    // stream pointer too.
    EXPECT_THROW(JsonReader(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_THROW((*JNew<JObject>())[static_cast<const char*>(nullptr)], std::invalid_argument);
}

TEST(JsonReader, ReadsTheRestOfAStream) {
    std::istringstream source("skipped [1, {\"k\": \"v\"}] [2]");
    // Skips "skipped " (8 characters): the reader starts at the stream's current position, not at
    // its beginning.
    source.ignore(8);
    JsonReader reader(&source);
    std::vector<JsonToken> seen;
    while (reader.Read()) seen.push_back(reader.Token());
    EXPECT_EQ(seen, (std::vector<JsonToken>{JsonToken::ArrayStart, JsonToken::Int, JsonToken::ObjectStart,
                                            JsonToken::PropertyName, JsonToken::String, JsonToken::ObjectEnd,
                                            JsonToken::ArrayEnd, JsonToken::ArrayStart, JsonToken::Int,
                                            JsonToken::ArrayEnd}));
    // The stream's text outlives the stream: the reader keeps its own copy.
    std::istringstream gone("[\"kept\"]");
    JsonReader later(&gone);
    // Empties the stream before the first Read, so the text must have been taken in the
    // constructor.
    gone.str("");
    ASSERT_TRUE(later.Read());
    ASSERT_TRUE(later.Read());
    EXPECT_EQ(later.StringValue(), "kept");
}

TEST(JsonReader, RefusesANullStream) {
    try {
        JsonReader reader(static_cast<std::istream*>(nullptr));
        FAIL() << "a null stream was taken";
    } catch (const std::invalid_argument& e) {
        // The exception carries just the name of the argument, compared as a whole.
        EXPECT_STREQ(e.what(), "reader");
    }
}

TEST(JsonReader, CloseEndsReading) {
    JsonReader reader("[1, 2]");
    EXPECT_TRUE(reader.Read());
    reader.Close();
    EXPECT_FALSE(reader.Read());
    // Closing counts as the end of the input although ", 2]" was not read.
    EXPECT_TRUE(reader.EndOfInput());
}

TEST(JsonLexer, StringsComeAsThreeTokens) {
    // The first name is in single quotes, yet its quote tokens are '"' like the others, so the
    // parser does not have to tell the two kinds apart.
    Lexer lexer("{'k': \"v\\n\", \"n\": -1.5e3 , \"t\": true}");
    // Token codes are plain integers because they mix two sources: punctuation is its character
    // code, the rest are ParserToken values.
    std::vector<std::pair<std::int32_t, std::string>> tokens;
    while (lexer.NextToken()) tokens.emplace_back(lexer.Token(), lexer.StringValue());
    const auto charseq = static_cast<std::int32_t>(ParserToken::CharSeq);
    // Punctuation comes with an empty string, so text from an earlier token does not linger.
    // Escapes in a string are already decoded, while a number is still its source text, "-1.5e3",
    // and gets its type later.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {'{', ""},        {'"', ""},
        {charseq, "k"},   {'"', ""},
        {':', ""},        {'"', ""},
        {charseq, "v\n"}, {'"', ""},
        {',', ""},        {'"', ""},
        {charseq, "n"},   {'"', ""},
        {':', ""},        {static_cast<std::int32_t>(ParserToken::Number), "-1.5e3"},
        {',', ""},        {'"', ""},
        {charseq, "t"},   {'"', ""},
        {':', ""},        {static_cast<std::int32_t>(ParserToken::True), ""},
        {'}', ""},
    };
    EXPECT_EQ(tokens, expected);
    EXPECT_TRUE(lexer.EndOfInput());
}

}  // namespace
