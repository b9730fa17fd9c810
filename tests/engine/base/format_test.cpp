/*
 * Pins down the composite format texts: numbered items with optional width and format letter,
 * doubled braces for literal ones, and FormatError for texts that do not fit their arguments. Most
 * checks are rows of text, arguments and expected result, passed to format as a span. The variadic
 * form, format_value and the wording of an error are checked apart.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::FormatArg;

// The rows that must throw use this type too and leave expected empty, as nothing is compared
// there.
struct Case {
    const char* text;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(Format, WritesItems) {
    // Some rows fix less obvious rules. D pads the digits and leaves the sign out of the count, so
    // -7 with D2 is -07. Width counts code points: two characters of three bytes each still get
    // two spaces at width 4. Ties round away from zero, and 2.675 gives 2.68 although its binary
    // value lies slightly below. A negative that rounds to zero loses its sign, and a number
    // format on a string is ignored.
    const Case cases[] = {
        {"{0}:{1}", {1, 15}, "1:15"},
        {"{0:D2}:{1:D2}", {1, 5}, "01:05"},
        {"{0:D2}", {-7}, "-07"},
        {"{0:D2}", {123}, "123"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0, -5 :D3}]", {7}, "[007  ]"},
        {"[{0,3}]", {"abcdef"}, "[abcdef]"},
        {"[{0,4}]", {"\xE4\xB8\xAD\xE6\x96\x87"}, "[  \xE4\xB8\xAD\xE6\x96\x87]"},  // two code points
        {"{{{0}}}", {1}, "{1}"},
        {"}}{{", {}, "}{"},
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F2}", {2.675}, "2.68"},
        {"{0:F2}", {999.999}, "1000.00"},
        {"{0:F1}", {-0.04}, "0.0"},
        {"{0:F}", {1}, "1.00"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:e}", {0.5}, "5.000000e-001"},
        {"{0:P1}", {0.125}, "12.5 %"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {-0.0}, "0"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"{0:G}", {12345}, "12345"},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0:D5}", {"text"}, "text"},
        {"{0}", {'x'}, "x"},
        {"no items", {}, "no items"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::format(c.text, std::span<const FormatArg>(c.args)), c.expected) << c.text;
    }
}

TEST(Format, VariadicFormAndValueAlone) {
    // Each argument converts to a FormatArg by itself, so strings, unsigned integers and doubles
    // can be mixed in one call.
    EXPECT_EQ(engine::format("{0}|{1}|{2}", std::string("s"), 2u, 2.5), "s|2|2.5");
    EXPECT_EQ(engine::format("{0}.AppActivity", "com.example"), "com.example.AppActivity");
    EXPECT_EQ(engine::format_value(FormatArg(9), "D3"), "009");
}

TEST(Format, RejectsMismatchedTexts) {
    // Covers indexes without an argument, unclosed or stray braces, missing or non-numeric
    // indexes, an empty or huge width, nested items, unknown format letters and trailing
    // characters after the digits. D with 1.5 is refused because D takes integers only.
    const Case cases[] = {
        {"{1}", {"only one"}, ""}, {"{0}", {}, ""},          {"{0", {1}, ""},           {"{", {1}, ""},
        {"a } b", {}, ""},         {"{}", {1}, ""},          {"{x}", {1}, ""},          {"{-1}", {1}, ""},
        {"{0,}", {1}, ""},         {"{0:D{1}}", {1, 2}, ""}, {"{0,99999999}", {1}, ""}, {"{0:D2}", {1.5}, ""},
        {"{0:Q}", {1}, ""},        {"{0:D2x}", {1}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(engine::format(c.text, std::span<const FormatArg>(c.args)), engine::FormatError) << c.text;
    }
}

TEST(Format, MessageNamesTheProblem) {
    try {
        (void)engine::format("{2}", {1, 2});
        // Reached only if format returned normally. An exception of another type passes the
        // handler by and fails the test as well.
        FAIL() << "no error";
    } catch (const engine::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("argument index 2"), std::string::npos) << e.what();
    }
}

}  // namespace
