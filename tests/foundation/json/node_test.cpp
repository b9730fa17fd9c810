// The node model: the three read flavours, conversions, errors, equality, copy, Create.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>

#include "foundation/json/json.h"
#include "tests/foundation/json/json_test_support.h"

using namespace KorviPlugin::Data::Json;

namespace {

using json_test::error_of;

// The name is stored on the node and not in the handle, so the caller's other handles to the same
// node see it too. Plain values convert on the way in, as in named(1, "a").
JRef<JToken> named(JRef<JToken> node, const char* name) {
    node->SetName(name);
    return node;
}

// One node kind against each strict read: the value it gives, or the error word.
struct StrictCase {
    const char* label;
    // A function and not a ready node, so each test names a fresh one and the shared table stays
    // unchanged.
    JRef<JToken> (*make)();
    const char* kind;  // the JType name in the message
};

// The string holds "5" on purpose: a strict numeric read must refuse it although the text would
// parse as a number.
const StrictCase kStrictCases[] = {
    {"bool", [] { return JRef<JToken>(true); }, "Bool"},
    {"string", [] { return JRef<JToken>("5"); }, "String"},
    {"null", [] { return JRef<JToken>(JNew<JNull>()); }, "Null"},
    {"none", [] { return JRef<JToken>(JNew<JNone>()); }, "None"},
    {"object", [] { return JRef<JToken>(JNew<JObject>()); }, "Object"},
    {"array", [] { return JRef<JToken>(JNew<JArray>()); }, "Array"},
};

class StrictReads : public testing::TestWithParam<StrictCase> {};

// Runs once per table row. A strict read that the kind cannot answer must raise an error with the
// operation, the kind and the node's name. The flags below leave out the reads that the kind does
// support, since those would raise nothing.
TEST_P(StrictReads, FailWithTheOperationKindAndName) {
    const auto node = named(GetParam().make(), "hp");
    const std::string kind = GetParam().kind;
    const auto message = [&](const char* op) {
        return std::string("Try to do ") + op + "() on " + kind + " token! (name=\"hp\")";
    };
    const bool is_bool = kind == "Bool", is_string = kind == "String";
    const bool is_object = kind == "Object", is_array = kind == "Array";
    // Of the kinds in this table only these two hold a plain value; a number would as well but is
    // not listed.
    const bool is_value = is_bool || is_string;
    if (!is_bool) {
        EXPECT_EQ(error_of([&] { node->AsBool(); }), message("AsBool"));
    }
    if (!is_string) {
        EXPECT_EQ(error_of([&] { node->AsString(); }), message("AsString"));
    }
    // The numeric reads need no guard because no row is a number, and neither a bool nor a string
    // converts here.
    EXPECT_EQ(error_of([&] { node->AsInt(); }), message("AsInt"));
    EXPECT_EQ(error_of([&] { node->AsLong(); }), message("AsLong"));
    EXPECT_EQ(error_of([&] { node->AsFloat(); }), message("AsFloat"));
    EXPECT_EQ(error_of([&] { node->AsDouble(); }), message("AsDouble"));
    if (!is_value) {
        EXPECT_EQ(error_of([&] { node->AsValue(); }), message("AsValue"));
    }
    if (!is_object) {
        EXPECT_EQ(error_of([&] { node->AsObject(); }), message("AsObject"));
    }
    if (!is_array) {
        EXPECT_EQ(error_of([&] { node->AsArray(); }), message("AsArray"));
    }
    // Objects and arrays answer these calls. An array can still fail on them, but with a message
    // about the index range or the string key.
    if (!is_object && !is_array) {
        EXPECT_EQ(error_of([&] { node->AsCollection(); }), message("AsCollection"));
        EXPECT_EQ(error_of([&] { node->Count(); }), message("Count"));
        EXPECT_EQ(error_of([&] { (*node)[0]; }), message("Get[int]"));
        EXPECT_EQ(error_of([&] { (*node)["x"]; }), message("Get[string]"));
        EXPECT_EQ(error_of([&] { node->Set(0, 1); }), message("Set[int]"));
        EXPECT_EQ(error_of([&] { node->Set("x", 1); }), message("Set[string]"));
    }
}

// The label becomes the end of the test name. Google Test accepts only letters, digits and
// underscores there, and the labels must differ from each other.
INSTANTIATE_TEST_SUITE_P(Kinds, StrictReads, testing::ValuesIn(kStrictCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(JsonNodes, ErrorsShowAnEmptyNameWhenThereIsNone) {
    EXPECT_EQ(error_of([] { JRef<JToken>("x")->AsInt(); }), "Try to do AsInt() on String token! (name=\"\")");
}

// Numeric conversions between the four number kinds.
TEST(JsonNodes, NumberConversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        JRef<JToken> node;
        std::int32_t as_int;
        std::int64_t as_long;
    };
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. A floating value beyond the
    // target range stops at the nearest limit, so 1e10 reads as the largest 32-bit int but fits a
    // long unchanged, and NaN gives 0. A long read as an int is not limited that way: it keeps its
    // low 32 bits, so 2^32 + 1 gives 1.
    const Case cases[] = {
        {JNew<JDouble>(2.9), 2, 2},
        {JNew<JDouble>(-2.9), -2, -2},
        {JNew<JDouble>(1e10), std::numeric_limits<std::int32_t>::max(), 10000000000LL},
        {JNew<JDouble>(-1e30), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {JNew<JDouble>(nan), 0, 0},
        {JNew<JFloat>(1e30f), std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {JNew<JLong>((1LL << 32) + 1), 1, (1LL << 32) + 1},
        {JNew<JLong>(-1), -1, -1},
        {JNew<JInt>(-7), -7, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->ToString());
        EXPECT_EQ(c.node->AsInt(), c.as_int);
        // On a number the three flavours agree; the default 99 must not show even where the value
        // had to be limited.
        EXPECT_EQ(c.node->OptInt(99), c.as_int);
        EXPECT_EQ(c.node->GetInt(), c.as_int);
        EXPECT_EQ(c.node->AsLong(), c.as_long);
        EXPECT_EQ(c.node->GetLong(), c.as_long);
    }
    // To float: the nearest value, an infinity beyond the float range.
    EXPECT_EQ(JNew<JDouble>(0.1)->AsFloat(), 0.1f);
    EXPECT_EQ(JNew<JDouble>(1e300)->AsFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(JNew<JDouble>(-1e300)->GetFloat(), -std::numeric_limits<float>::infinity());
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. It lies midway between two
    // floats and rounds to the even one, 16777216.
    EXPECT_EQ(JNew<JLong>(16777217)->AsFloat(), 16777216.0f);
    // Widening keeps the float's own value, which is not the double 0.1.
    EXPECT_EQ(JNew<JFloat>(0.1f)->AsDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(JNew<JInt>(3)->OptDouble(), 3.0);
}

// Lenient reads of a JString parse its text; optional reads never do.
struct TextCase {
    // The defaults lie outside the normal answers, so a field equal to its default means that the
    // text was not accepted for that type.
    const char* text;
    bool opt_bool;          // default false
    std::int32_t opt_int;   // default -1
    std::int64_t opt_long;  // default -1
    double opt_double;      // default -1
};

class StringReads : public testing::TestWithParam<TextCase> {};

TEST_P(StringReads, ParseTheText) {
    const auto& c = GetParam();
    const JRef<JToken> node(c.text);
    EXPECT_EQ(node->OptBool(false), c.opt_bool);
    EXPECT_EQ(node->OptInt(-1), c.opt_int);
    EXPECT_EQ(node->OptLong(-1), c.opt_long);
    EXPECT_EQ(node->OptDouble(-1), c.opt_double);
    // The float read gives the double result narrowed, so the table needs no column of its own for
    // it.
    EXPECT_EQ(node->OptFloat(-1), static_cast<float>(c.opt_double));
    // The optional reads look at the kind alone: even "5" has no int here, and only GetString
    // finds something.
    EXPECT_FALSE(node->GetInt());
    EXPECT_FALSE(node->GetDouble());
    EXPECT_FALSE(node->GetBool());
    EXPECT_EQ(node->GetString(), std::string(c.text));
}

// Each type parses by its own rules. "5.0" is a double but not an int; 3000000000 exceeds the
// 32-bit maximum of 2147483647, so OptInt falls back while OptLong reads it. A comma is skipped by
// the double read alone, which turns "1,5" into 15. Outer spaces and letter case do not matter for
// bools, and 1e999 is too large for a double, so it gives the default.
INSTANTIATE_TEST_SUITE_P(Texts, StringReads,
                         testing::Values(TextCase{"5", false, 5, 5, 5}, TextCase{"5.0", false, -1, -1, 5},
                                         TextCase{" -12 ", false, -12, -12, -12},
                                         TextCase{"3000000000", false, -1, 3000000000LL, 3e9},
                                         TextCase{"1,5", false, -1, -1, 15}, TextCase{"TRUE", true, -1, -1, -1},
                                         TextCase{" false ", false, -1, -1, -1}, TextCase{"yes", false, -1, -1, -1},
                                         TextCase{"", false, -1, -1, -1}, TextCase{"1e999", false, -1, -1, -1}));

TEST(JsonNodes, StringReadsOfOtherKinds) {
    EXPECT_EQ(JRef<JToken>(true)->OptString("d"), "True");
    EXPECT_EQ(JRef<JToken>(false)->OptString(), "False");
    EXPECT_EQ(JRef<JToken>(12)->OptString("d"), "12");
    EXPECT_EQ(JRef<JToken>(2.5f)->OptString("d"), "2.5");
    EXPECT_EQ(JRef<JToken>("")->OptString("d"), "");  // a string ignores the default
    // Null, none and object have no text to offer, so the default is returned, and that is an
    // empty string when the caller gives none.
    EXPECT_EQ(JNew<JNull>()->OptString("d"), "d");
    EXPECT_EQ(JNew<JObject>()->OptString("d"), "d");
    EXPECT_EQ(JNew<JNone>()->OptString(), "");
    EXPECT_FALSE(JRef<JToken>(1)->GetString());
}

TEST(JsonNodes, TextForms) {
    // ToString on a single node gives its bare text without quotes or escapes. Inside a collection
    // the same string would be written as JSON, so this form cannot be parsed back in general.
    EXPECT_EQ(JRef<JToken>("say \"hi\"")->ToString(), "say \"hi\"");
    EXPECT_EQ(JRef<JToken>(true)->ToString(), "True");
    EXPECT_EQ(JRef<JToken>(-5)->ToString(), "-5");
    EXPECT_EQ(JRef<JToken>(std::int64_t{-5000000000})->ToString(), "-5000000000");
    // A lone float drops its zero fraction, whereas an array writes 5.0 to keep the kind visible.
    EXPECT_EQ(JRef<JToken>(1.0f)->ToString(), "1");
    EXPECT_EQ(JRef<JToken>(1e20f)->ToString(), "1E+20");
    EXPECT_EQ(JRef<JToken>(0.1)->ToString(), "0.1");
    // Doubles are written with 15 significant digits, so the text can be slightly off the stored
    // value.
    EXPECT_EQ(JRef<JToken>(1.0 / 3)->ToString(), "0.333333333333333");
    EXPECT_EQ(JNew<JNull>()->ToString(), "null");
    EXPECT_EQ(JNew<JNone>("x")->ToString(), "null");
    // Only objects and arrays have a layout to format; a lone value is refused with an error.
    EXPECT_EQ(error_of([] { JRef<JToken>(1)->ToFormatString(); }), "Can't add a value here");
}

TEST(JsonNodes, PlainValues) {
    EXPECT_EQ(JRef<JToken>(7)->AsValue(), JPlainValue(7));
    EXPECT_EQ(JRef<JToken>("a")->GetValue(), JPlainValue(std::string("a")));
    // The default is used only when the node has no value, so the stored 2.5 wins over true.
    EXPECT_EQ(JRef<JToken>(2.5)->OptValue(JPlainValue(true)), JPlainValue(2.5));
    // Null counts as a value, the empty one, while a missing member falls through to the default
    // on the next line.
    EXPECT_EQ(JNew<JNull>()->GetValue(), JPlainValue());
    EXPECT_EQ(JNew<JNone>()->OptValue(JPlainValue(1)), JPlainValue(1));
}

TEST(JsonNodes, MissingMembersAnswerLeniently) {
    const auto none = JNew<JNone>("hp");
    EXPECT_EQ(error_of([&] { none->AsInt(); }), "Try to do AsInt() on None token! (name=\"hp\")");
    EXPECT_EQ(error_of([&] { (*none)["x"]; }), "Try to do Get[string]() on None token! (name=\"hp\")");
    EXPECT_EQ(none->OptInt(7), 7);
    EXPECT_FALSE(none->GetInt());
    EXPECT_FALSE(none->IsValid());
    EXPECT_FALSE(none->IsValue());
    // A missing member does not walk the path: the result carries the whole text as its name and
    // not just the last part.
    EXPECT_EQ(none->Get("a.b")->Name(), "a.b");
    // Without a default the caller still gets something usable: an empty object here, and an empty
    // array from OptCollection.
    EXPECT_TRUE(none->OptObject()->IsObject());
    EXPECT_TRUE(none->OptCollection()->IsArray());
    EXPECT_FALSE(none->GetObject());
}

TEST(JsonNodes, Equality) {
    // Equality needs the same number kind as well as the same value, so a 1 stored as int, long
    // and double makes three different nodes.
    const JRef<JToken> int1 = 1, long1 = std::int64_t{1}, double1 = 1.0;
    EXPECT_FALSE(int1 == long1);
    EXPECT_FALSE(int1 == double1);
    EXPECT_TRUE(int1 == JRef<JToken>(1));
    EXPECT_TRUE(JRef<JToken>("ab") == JRef<JToken>("ab"));
    EXPECT_FALSE(JRef<JToken>("ab") == JRef<JToken>("aB"));
    const JRef<JToken> nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan == JRef<JToken>(std::numeric_limits<double>::quiet_NaN()));
    // NaN never equals another NaN by value; this holds because both handles point to one node and
    // identity is enough.
    EXPECT_TRUE(nan == nan);  // the same node
    EXPECT_TRUE(JRef<JToken>(JNew<JNone>("a")) == JRef<JToken>(JNew<JNone>("b")));
    EXPECT_TRUE(JRef<JToken>(JNew<JNull>()) == JRef<JToken>(JNew<JNull>()));
    EXPECT_FALSE(JRef<JToken>(JNew<JNull>()) == JRef<JToken>(JNew<JNone>()));
    EXPECT_FALSE(JRef<JToken>(JNew<JNull>()) == nullptr);
    EXPECT_TRUE(JRef<JToken>() == nullptr);
    // Two separate collections are unequal even when both are empty, so comparing contents takes
    // another way, such as their text.
    EXPECT_FALSE(JRef<JToken>(JNew<JObject>()) == JRef<JToken>(JNew<JObject>()));
    // Names never take part.
    EXPECT_TRUE(named(1, "a") == named(1, "b"));
    // The two zeros compare equal as floats, so they have to share a hash code or a hashed lookup
    // could miss one of them.
    EXPECT_EQ(JRef<JToken>(0.0f)->GetHashCode(), JRef<JToken>(-0.0f)->GetHashCode());
    EXPECT_EQ(JRef<JToken>("x")->GetHashCode(), JRef<JToken>("x")->GetHashCode());
}

TEST(JsonNodes, CopyDropsTheName) {
    const auto original = named("v", "key");
    const auto copy = original->Copy();
    EXPECT_NE(copy.get(), original.get());
    EXPECT_TRUE(copy == original);
    // Needs its own check, because equality ignores names and would pass if the copy had kept
    // "key".
    EXPECT_EQ(copy->Name(), "");
    EXPECT_TRUE(JNew<JNone>("n")->Copy()->IsNone());
}

TEST(JsonNodes, ConversionsToAndFromPlainValues) {
    const JRef<JToken> from_optional = std::optional<std::int32_t>();
    EXPECT_TRUE(from_optional->IsNull());
    EXPECT_EQ(JRef<JToken>(std::optional<double>(2.5))->AsDouble(), 2.5);
    // A null pointer becomes a null node; building a string from it would be undefined behaviour.
    EXPECT_TRUE(JRef<JToken>(static_cast<const char*>(nullptr))->IsNull());
    const JRef<JValue> value = 3;
    EXPECT_EQ(std::get<std::int32_t>(value->Value()), 3);
    // The casts follow the strict reads: 4.7 goes through AsInt and is cut to 4, while the string
    // "4" further down raises the AsInt error instead of being parsed.
    EXPECT_EQ(static_cast<std::int32_t>(JRef<JToken>(4.7)), 4);
    EXPECT_EQ(static_cast<std::string>(JRef<JToken>("s")), "s");
    EXPECT_EQ(error_of([] { static_cast<void>(static_cast<std::int32_t>(JRef<JToken>("4"))); }),
              "Try to do AsInt() on String token! (name=\"\")");
}

// The type's name is part of an expected message in CreateRefusesOtherTypes, so renaming it means
// changing that text too.
enum class Kind : std::int32_t { A = 1, B = 2 };

TEST(JsonNodes, Enumerations) {
    EXPECT_EQ(JRef<JToken>(2)->AsEnum<Kind>(), Kind::B);
    EXPECT_EQ(static_cast<std::int32_t>(JRef<JToken>(99)->AsEnum<Kind>()), 99);  // no membership test
    EXPECT_EQ(JRef<JToken>("x")->OptEnum(Kind::A), Kind::A);
    // The lenient read goes through the number in the text, so "2" becomes B, while "x" above has
    // no number and gives the default.
    EXPECT_EQ(JRef<JToken>("2")->OptEnum(Kind::A), Kind::B);
    EXPECT_EQ(JRef<JToken>(1)->GetEnum<Kind>(), Kind::A);
    EXPECT_FALSE(JRef<JToken>(true)->GetEnum<Kind>());
}

TEST(JsonNodes, CreateWrapsValues) {
    const auto same = JRef<JToken>(5);
    // A node passed in is returned as it is, not copied, so the result shares its name and later
    // changes with the original.
    EXPECT_EQ(JToken::Create(same).get(), same.get());
    EXPECT_TRUE(JToken::Create(nullptr)->IsNull());
    EXPECT_TRUE(JToken::Create(JRef<JToken>())->IsNull());
    // The class is checked because the text cannot tell the kinds apart: an int and a long both
    // print 3.
    EXPECT_TRUE(dynamic_cast<JLong*>(JToken::Create(std::int64_t{3}).get()));
    EXPECT_TRUE(dynamic_cast<JFloat*>(JToken::Create(1.5f).get()));
    EXPECT_TRUE(JToken::Create(std::optional<bool>())->IsNull());
    EXPECT_EQ(JToken::Create(std::vector<std::string>{"a", "b"})->ToString(), "[\"a\",\"b\"]");
    // Any nesting of list types works, since each element goes through the same conversion and an
    // inner list becomes an inner array.
    EXPECT_EQ(JToken::Create(std::list<std::vector<int>>{{1}, {2, 3}})->ToString(), "[[1],[2,3]]");
    EXPECT_EQ(JToken::Create(JPlainValue(2.5))->ToString(), "2.5");
}

TEST(JsonNodes, CreateRefusesOtherTypes) {
    const std::string to = " to KorviPlugin.Data.Json.JToken!";
    // The message uses names of its own for the C++ types: short appears as Int16 and unsigned int
    // as UInt32, whereas an enumeration appears under its declared name.
    EXPECT_EQ(error_of([] { JToken::Create(short{1}); }), "Can not cast from Int16" + to);
    EXPECT_EQ(error_of([] { JToken::Create(1u); }), "Can not cast from UInt32" + to);
    EXPECT_EQ(error_of([] { JToken::Create('c'); }), "Can not cast from Char" + to);
    EXPECT_EQ(error_of([] { JToken::Create(Kind::A); }), "Can not cast from Kind" + to);
    EXPECT_EQ(error_of([] {
                  // A map is walked like a list, so the type refused is that of its first pair and
                  // not the map itself.
                  JToken::Create(std::map<std::string, int>{{"a", 1}});
              }),
              "Can not cast from KeyValuePair`2" + to);
    // The items before the refused one stay appended.
    auto array = JNew<JArray>();
    // The 1 is appended, the unsigned 2 raises the error, and the 3 is never reached.
    std::vector<JPlainValue> items{JPlainValue(1), JPlainValue(std::uint64_t{2}), JPlainValue(3)};
    EXPECT_EQ(error_of([&] { array->AddRange(items); }), "Can not cast from UInt64" + to);
    EXPECT_EQ(array->ToString(), "[1]");
}

TEST(JsonNodes, ExceptionForms) {
    EXPECT_STREQ(JsonException(ParserToken::Number).what(), "Invalid token 'Number' in input string");
    // A token value without a name is shown as its number.
    EXPECT_STREQ(JsonException(static_cast<ParserToken>(93)).what(), "Invalid token '93' in input string");
    // The UTF-16 unit 0x00E9 is written to the message as its two UTF-8 bytes, C3 A9.
    EXPECT_STREQ(JsonException(u'\u00E9').what(), "Invalid character '\xC3\xA9' in input string");
    const JsonException outer("outer", std::make_exception_ptr(JsonException("inner")));
    EXPECT_TRUE(outer.InnerException());
    EXPECT_EQ(JIndexOutOfRangeException("m").Message(), "m");
}

}  // namespace
