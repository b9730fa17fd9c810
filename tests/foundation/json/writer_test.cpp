// Text writing: layout, escapes, number text and the validation of calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <stdexcept>

#include "engine/base/log.h"
#include "foundation/json/json.h"

using namespace KorviPlugin::Data::Json;

namespace {

// The indented form still breaks the line inside an empty container, while the compact form writes
// nothing between the brackets. The name c gets one extra space before its colon because bb,
// written earlier, is one unit longer.
TEST(JsonWriting, IndentedAndCompactForms) {
    auto object = JNew<JObject>();
    object->Set("a", 1);
    object->Set("bb", JNew<JArray>(std::vector<JRef<JToken>>{true, nullptr}));
    object->Set("c", JNew<JObject>());
    EXPECT_EQ(object->ToFormatString(),
              "{\n\t\"a\" : 1,\n\t\"bb\" : [\n\t\ttrue,\n\t\tnull\n\t],\n\t\"c\"  : {\n\t}\n}");
    EXPECT_EQ(object->ToString(), "{\"a\":1,\"bb\":[true,null],\"c\":{}}");
    EXPECT_EQ(JNew<JArray>()->ToString(), "[]");
    EXPECT_EQ(JNew<JArray>()->ToFormatString(), "[\n]");
    EXPECT_EQ(JNew<JObject>()->ToFormatString(), "{\n}");
}

// Padding looks back only: a is written before bbb is known and stays unpadded, while cc, one unit
// shorter than bbb, gets one extra space. Nothing already written is moved when a longer name
// turns up.
TEST(JsonWriting, NamesAlignOnTheLongestSoFar) {
    auto object = JNew<JObject>();
    object->Set("a", 1);
    object->Set("bbb", 2);
    object->Set("cc", 3);
    EXPECT_EQ(object->ToFormatString(), "{\n\t\"a\" : 1,\n\t\"bbb\" : 2,\n\t\"cc\"  : 3\n}");
    // Widths count UTF-16 code units.
    auto wide = JNew<JObject>();
    // The euro sign is one unit and the emoji a surrogate pair, so ab is padded by one space.
    // Counting bytes (7) would pad it by five, and counting code points (2) would not pad it at
    // all.
    wide->Set("\xE2\x82\xAC\xF0\x9F\x98\x80", 1);  // 3 units
    wide->Set("ab", 2);
    EXPECT_EQ(wide->ToFormatString(), "{\n\t\"\\u20AC\\uD83D\\uDE00\" : 1,\n\t\"ab\"  : 2\n}");
}

// The case holds a function rather than a token, so the token is built inside the running test. A
// plain function pointer is enough because the lambdas capture nothing.
struct NumberCase {
    JRef<JToken> (*make)();
    const char* text;
};

class NumberText : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, IsInvariantAndMarksDecimals) {
    // The number goes into an array because the writer refuses a plain value at the root.
    auto array = JNew<JArray>();
    array->Add(GetParam().make());
    EXPECT_EQ(array->ToString(), "[" + std::string(GetParam().text) + "]");
}

// Floats are cut to 7 significant digits and doubles to 15, so 123456789.0f becomes 1.234568E+08
// and a third ends after fifteen threes. A whole number held as float or double keeps a .0 that
// tells it from an integer, unless it is written with an exponent, which has a sign and at least
// two digits.
INSTANTIATE_TEST_SUITE_P(Values, NumberText,
                         testing::Values(NumberCase{[] { return JRef<JToken>(1.0f); }, "1.0"},
                                         NumberCase{[] { return JRef<JToken>(2.5); }, "2.5"},
                                         NumberCase{[] { return JRef<JToken>(1e20f); }, "1E+20"},
                                         NumberCase{[] { return JRef<JToken>(1); }, "1"},
                                         NumberCase{[] { return JRef<JToken>(std::int64_t{-5}); }, "-5"},
                                         NumberCase{[] { return JRef<JToken>(0.1f); }, "0.1"},
                                         NumberCase{[] { return JRef<JToken>(100.0); }, "100.0"},
                                         NumberCase{[] { return JRef<JToken>(1e-7f); }, "1E-07"},
                                         NumberCase{[] { return JRef<JToken>(123456789.0f); }, "1.234568E+08"},
                                         NumberCase{[] { return JRef<JToken>(1.0 / 3); }, "0.333333333333333"}));

// Writing does not fail on these values, so the loss shows only in the log. The messages name the
// value and keep its sign, which lets a maintainer tell NaN from either infinity.
TEST(JsonWriting, NonFiniteNumbersBecomeNullWithAWarning) {
    engine::LogCapture log;
    auto array = JNew<JArray>();
    array->Add(std::numeric_limits<float>::quiet_NaN());
    array->Add(std::numeric_limits<double>::infinity());
    array->Add(-std::numeric_limits<double>::infinity());
    const std::string text = array->ToString();
    EXPECT_EQ(text, "[null,null,null]");
    EXPECT_TRUE(JArray::Parse(text));  // our own reader takes it back
    EXPECT_TRUE(log.contains("JsonWriter: NaN is not a JSON number; written as null"));
    EXPECT_TRUE(log.contains("JsonWriter: -Infinity is not a JSON number"));
}

TEST(JsonWriting, StringsAreEscapedToAscii) {
    struct Case {
        // Held with its length, because one case has a NUL in the middle that would end a C
        // string.
        std::string value;
        const char* written;
    };
    const Case cases[] = {
        {"\xE2\x82\xAC", R"("\u20AC")"},
        {"a/b", R"("a/b")"},
        {"tab\tquote\"", R"("tab\tquote\"")"},
        {"\\ \b\f\n\r", R"("\\ \b\f\n\r")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        {"\xED\xA0\xBD", R"("\uD83D")"},
        {"bad\xFF", R"("bad\uFFFD")"},
        {"a long plain run of printable text, all of it safe",
         R"("a long plain run of printable text, all of it safe")"},
    };
    for (const auto& c : cases) {
        auto array = JNew<JArray>();
        array->Add(c.value);
        EXPECT_EQ(array->ToString(), "[" + std::string(c.written) + "]") << c.written;
    }
}

// Texts are checked and copied a word at a time, short ones in one piece and the end of
// a long one by a word that overlaps what came before: a character that needs an escape
// at every position of texts of every length from 0 to 40, as a value and as a name,
// through the tree walk and through the item calls.
TEST(JsonWriting, EscapesAtEveryPositionOfEveryLength) {
    // Pairs the raw character with its expected escape. The first entry is empty and stands for a
    // text with nothing to escape.
    struct Special {
        std::string text;
        std::string written;
    };
    const Special specials[] = {{"", ""},          {"\"", "\\\""},          {"\\", "\\\\"},
                                {"\n", "\\n"},     {"\x01", "\\u0001"},     {"\x7F", "\\u007F"},
                                {"\xC3\xA9", "\\u00E9"}, {std::string(1, '\0'), "\\u0000"}};
    for (int length = 0; length <= 40; ++length) {
        for (int at = 0; at <= length; ++at) {
            for (const Special& special : specials) {
                // There is no character to replace at the end position, so only the empty entry
                // runs there. This also gives length 0 its single case, the empty text.
                if (at == length && !special.text.empty()) continue;
                std::string text;
                // The expected text is built next to the input and includes the quotes, so the
                // same string serves as value and as name below.
                std::string written = "\"";
                for (int i = 0; i < length; ++i) {
                    if (i == at && !special.text.empty()) {
                        text += special.text;
                        written += special.written;
                    } else {
                        // Neighbouring letters differ, so a word copied to the wrong place or
                        // twice changes the result instead of blending in.
                        text += static_cast<char>('a' + i % 26);
                        written += static_cast<char>('a' + i % 26);
                    }
                }
                written += "\"";
                auto array = JNew<JArray>();
                array->Add(text);
                ASSERT_EQ(array->ToString(), "[" + written + "]") << written;
                auto object = JNew<JObject>();
                object->Set(text, 1);
                ASSERT_EQ(object->ToString(), "{" + written + ":1}") << written;
                JsonWriter items;
                items.WriteObjectStart();
                items.WritePropertyName(text);
                // The view carries its length, so a text with a NUL inside is passed on whole.
                items.Write(std::string_view(text));
                items.WriteObjectEnd();
                ASSERT_EQ(items.ToString(), "{" + written + ":" + written + "}");
            }
        }
    }
}

// The two token types stay distinct in the tree but come out alike, so written text can't tell
// them apart.
TEST(JsonWriting, NoneAndNullMembersWriteNull) {
    auto object = JNew<JObject>();
    object->Set("n", JNew<JNone>());
    object->Set("z", JNew<JNull>());
    EXPECT_EQ(object->ToString(), "{\"n\":null,\"z\":null}");
}

// The label becomes the test's name and so has to be unique in the suite, with letters, digits and
// underscores only. The message is compared in full, so changing its wording in the writer breaks
// these cases.
struct RefusalCase {
    const char* label;
    std::function<void(JsonWriter&)> calls;
    const char* message;
};

class WriterRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(WriterRefusals, NameTheFault) {
    JsonWriter writer;
    try {
        GetParam().calls(writer);
        // Reached only if every call went through. An exception of another type isn't caught here
        // and fails the test through the framework.
        ADD_FAILURE() << "accepted";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The calls before the last one set up a state in which the last one isn't allowed. A finished
// root is reported ahead of the other faults: a value, a name or a container after it gets the
// same message, although each has a message of its own elsewhere.
INSTANTIATE_TEST_SUITE_P(Calls, WriterRefusals,
                         testing::Values(RefusalCase{"value_after_root",
                                                     [](JsonWriter& w) {
                                                         w.WriteArrayStart();
                                                         w.WriteArrayEnd();
                                                         w.Write(1);
                                                     },
                                                     "A complete JSON symbol has already been written"},
                                         RefusalCase{"second_root",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         w.WriteObjectEnd();
                                                         w.WriteArrayStart();
                                                     },
                                                     "A complete JSON symbol has already been written"},
                                         RefusalCase{"name_after_root",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         w.WriteObjectEnd();
                                                         w.WritePropertyName("a");
                                                     },
                                                     "A complete JSON symbol has already been written"},
                                         RefusalCase{"value_at_root", [](JsonWriter& w) { w.Write("x"); },
                                                     "Can't add a value here"},
                                         RefusalCase{"value_without_name",
                                                     [](JsonWriter& w) {
                                                         // Inside an object a value needs a name first. A
                                                         // scalar gets the general message here, whereas a
                                                         // container in the same place is told that a
                                                         // property was expected.
                                                         w.WriteObjectStart();
                                                         w.Write(true);
                                                     },
                                                     "Can't add a value here"},
                                         RefusalCase{"two_names",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         w.WritePropertyName("a");
                                                         // The first name is still waiting for its value, so
                                                         // a second one would leave it without any.
                                                         w.WritePropertyName("b");
                                                     },
                                                     "Can't add a property here"},
                                         RefusalCase{"name_in_array",
                                                     [](JsonWriter& w) {
                                                         w.WriteArrayStart();
                                                         w.WritePropertyName("a");
                                                     },
                                                     "Can't add a property here"},
                                         RefusalCase{"array_end_in_object",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         // The end call has to match the innermost open
                                                         // container, which is an object here.
                                                         w.WriteArrayEnd();
                                                     },
                                                     "Can't close an array here"},
                                         RefusalCase{"object_end_after_name",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         w.WritePropertyName("a");
                                                         // The object is open and of the right kind, but
                                                         // closing it now would leave the name without a
                                                         // value.
                                                         w.WriteObjectEnd();
                                                     },
                                                     "Can't close an object here"},
                                         RefusalCase{"object_end_at_root", [](JsonWriter& w) { w.WriteObjectEnd(); },
                                                     "Can't close an object here"},
                                         RefusalCase{"object_without_name",
                                                     [](JsonWriter& w) {
                                                         w.WriteObjectStart();
                                                         w.WriteObjectStart();
                                                     },
                                                     "Expected a property"},
                                         RefusalCase{"close_root_unvalidated",
                                                     [](JsonWriter& w) {
                                                         // Turning validation off doesn't lift this check:
                                                         // with nothing open there is no level to return to,
                                                         // so the end call is still refused.
                                                         w.SetValidate(false);
                                                         w.WriteArrayEnd();
                                                     },
                                                     "Can't close an array here"}),
                         [](const auto& info) { return std::string(info.param.label); });

// The check comes before any output, so a caller who catches the exception has the text as it was.
// The second refusal shows that the object is still the open container after the first.
TEST(JsonWriter, ARefusedCallWritesNothing) {
    JsonWriter writer;
    writer.WriteObjectStart();
    EXPECT_THROW(writer.Write(1), JsonException);
    EXPECT_EQ(writer.ToString(), "{");
    EXPECT_THROW(writer.WriteArrayEnd(), JsonException);
    EXPECT_EQ(writer.ToString(), "{");
}

// Only the order checks are gone; commas are still placed. The second root value gets one, as does
// the object after it, the 2.5 goes in without a name, and the array end writes its bracket
// although an object is open.
TEST(JsonWriter, WithoutValidationWritesWhateverItIsTold) {
    JsonWriter writer;
    writer.SetValidate(false);
    writer.Write(1);
    writer.Write("s");
    writer.WriteObjectStart();
    writer.Write(2.5f);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "1,\"s\",{2.5]");
}

// Reset drops the text and the nesting but keeps the pretty-print setting, as the line break in
// the second array shows. Without clearing the finished root, the second array start would be
// refused.
TEST(JsonWriter, ResetStartsANewDocument) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.Write(1);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n\t1\n]");
    writer.Reset();
    EXPECT_EQ(writer.ToString(), "");
    writer.WriteArrayStart();
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n]");  // no leading line break after Reset either
}

// The writer appends after what the buffer already holds and works on it directly, so the buffer
// has to outlive the writer. ToString gives only text the writer owns itself, which is none here;
// TextWriter gives the buffer with its prefix.
TEST(JsonWriter, WritesIntoACallersBuffer) {
    std::string buffer = "prefix:";
    JsonWriter writer(buffer);
    writer.WriteArrayStart();
    // The largest unsigned 64-bit value; passing through a signed type would turn it into -1.
    writer.Write(std::uint64_t{18446744073709551615ull});
    EXPECT_EQ(buffer, "prefix:[18446744073709551615");
    writer.WriteArrayEnd();
    EXPECT_EQ(buffer, "prefix:[18446744073709551615]");
    EXPECT_EQ(writer.ToString(), "");
    EXPECT_EQ(writer.TextWriter(), buffer);
}

// The stream is read between calls without any flush, so text held back until a later call would
// fail here. The separator after a name goes out with the name, not with the value that follows.
TEST(JsonWriter, WritesIntoATextStreamByTheEndOfEveryCall) {
    std::ostringstream sink;
    sink << "prefix:";
    JsonWriter writer(&sink);
    writer.SetPrettyPrint(true);
    writer.WriteObjectStart();
    writer.WritePropertyName("k");
    EXPECT_EQ(sink.str(), "prefix:{\n\t\"k\" : ");
    writer.Write(1);
    writer.WriteObjectEnd();
    EXPECT_EQ(sink.str(), "prefix:{\n\t\"k\" : 1\n}");
    // The text has left the writer: nothing of it stays behind to hand out twice.
    EXPECT_EQ(writer.ToString(), "");
    EXPECT_EQ(writer.TextWriter(), "");
    EXPECT_EQ(writer.TakeText(), "");
    // Asking for the text must not send it to the stream a second time.
    EXPECT_EQ(sink.str(), "prefix:{\n\t\"k\" : 1\n}");
}

// A tree written through a writer that already holds text: compact trees go out in one
// stretch, which must leave the writer exactly where the item calls would have.
TEST(JsonWriter, TreesWrittenIntoAStreamLeaveTheWriterInStep) {
    const auto tree = JToken::Parse(R"({"a": [1, 2.5, true, null, "x"], "b": {}, "c": [[]]})");
    ASSERT_TRUE(tree);
    const std::string tree_text = R"({"a":[1,2.5,true,null,"x"],"b":{},"c":[[]]})";
    {
        // As a member value, into a caller's buffer, then more members after it.
        std::string buffer;
        JsonWriter writer(buffer);
        writer.WriteObjectStart();
        writer.WritePropertyName("t");
        tree->Write(writer);
        EXPECT_EQ(buffer, "{\"t\":" + tree_text);
        // The comma before u appears only if the writer has counted the tree as the value of t. If
        // it were still waiting for a value, this name would be refused.
        writer.WritePropertyName("u");
        writer.Write(3);
        writer.WriteObjectEnd();
        EXPECT_EQ(buffer, "{\"t\":" + tree_text + ",\"u\":3}");
    }
    {
        // As the root: the document is complete after it.
        JsonWriter writer;
        tree->Write(writer);
        EXPECT_EQ(writer.ToString(), tree_text);
        // Refused as after any finished root, so the tree has to mark the document complete just
        // as the last end call does.
        EXPECT_THROW(writer.Write(1), JsonException);
    }
    {
        // Without validation, items after a root tree are separated like after any root.
        JsonWriter writer;
        writer.SetValidate(false);
        tree->Write(writer);
        writer.Write(4);
        EXPECT_EQ(writer.ToString(), tree_text + ",4");
    }
    {
        // A tree where no value may go is refused before anything of it is written.
        JsonWriter writer;
        // An object is open but no name was given, so the tree has no place. The output stays at
        // the single brace, which proves the check runs before the first character of the tree.
        writer.WriteObjectStart();
        EXPECT_THROW(tree->Write(writer), JsonException);
        EXPECT_EQ(writer.ToString(), "{");
    }
    // A tree longer than one stretch reaches a stream whole and in order.
    auto big = JNew<JArray>();
    for (int i = 0; i < 20000; ++i) big->Add(JToken::Parse(R"({"k": [1, "two"]})"));
    std::ostringstream sink;
    JsonWriter writer(&sink);
    big->Write(writer);
    EXPECT_EQ(sink.str(), big->ToString());
    // Each element is {"k":[1,"two"]}, 15 characters. With 19999 commas and the two outer brackets
    // that makes 320001, so a stretch lost or sent twice would show even if both texts went wrong
    // together.
    EXPECT_EQ(sink.str().size(), 20000u * 15 + 20001u);
}

// The checked item calls, one per node, recursively: the reference for the tree walk.
void write_by_items(JsonWriter& writer, const JToken& node) {
    // The casts below rely on these checks. Whatever is neither object nor array falls through to
    // the last branch and is written from its value.
    if (node.IsObject()) {
        writer.WriteObjectStart();
        const auto& object = static_cast<const JObject&>(node);
        for (const std::string& name : object.Keys()) {
            writer.WritePropertyName(name);
            write_by_items(writer, *object[name]);
        }
        writer.WriteObjectEnd();
    } else if (node.IsArray()) {
        writer.WriteArrayStart();
        for (const JRef<JToken>& element : static_cast<const JArray&>(node)) write_by_items(writer, *element);
        writer.WriteArrayEnd();
    } else {
        // The visitor is compiled once for each type the value can hold, so the matching Write
        // overload is picked by type. The empty alternative is split off at compile time and
        // written as null.
        std::visit(
            [&writer](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    writer.WriteNull();
                else
                    writer.Write(value);
            },
            node.GetValue());
    }
}

// A random document: nesting well past the walk's inline levels, empty and one-item
// containers, names and texts of every short length with characters that need escapes,
// and the small array elements the parser keeps inline.
std::string random_document(std::mt19937& random, int depth) {
    // Returns JSON source, so the pieces are already escaped where they need to be, while some
    // characters stand as raw UTF-8. No piece holds a bracket, which lets the test below count
    // brackets to measure nesting.
    const auto text = [&random] {
        static const char* const pieces[] = {"a", "Z", "_", " ", "\\\"", "\\\\", "\\n", "\\u0001", "\\u007f",
                                             "\\u00e9", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "/"};
        std::string out = "\"";
        const int length = static_cast<int>(random() % 20);
        // About half the draws take only the first four pieces, which need no escape, so that
        // plain runs of some length occur between the escapes.
        for (int i = 0; i < length; ++i) out += pieces[random() % (random() % 2 ? 4 : std::size(pieces))];
        return out + "\"";
    };
    // Two of the eight draws fall to the default, so texts come up more often than any other kind.
    const auto scalar = [&random, &text]() -> std::string {
        switch (random() % 8) {
            case 0: return std::to_string(static_cast<std::int32_t>(random()));
            // A 32-bit draw times 40503 reaches about 1.7e14, so most of these need a 64-bit
            // integer. They are never negative; the case above supplies the negative ones through
            // its cast.
            case 1: return std::to_string(static_cast<std::int64_t>(random()) * 40503);
            case 2: return std::to_string(static_cast<int>(random() % 2000) - 1000) + "." + std::to_string(random() % 1000);
            // Exponents run from -40 to 39, so very small and very large decimals both occur.
            case 3: return "1.5e" + std::to_string(static_cast<int>(random() % 80) - 40);
            case 4: return random() % 2 ? "true" : "false";
            case 5: return "null";
            default: return text();
        }
    };
    // While more than 8 levels remain, a scalar or an empty container would cut the document
    // short, so both are ruled out. Depth 0 gives a scalar, which ends the recursion.
    const bool deep = depth > 8;
    if (depth == 0 || (!deep && random() % 4 == 0)) return scalar();
    const bool object = random() % 2;
    // 1 to 3 children in the deep part. Further down a quarter of the containers are empty on
    // purpose, and the rest take 0 to 5.
    const int count = static_cast<int>(deep ? 1 + random() % 3 : random() % 4 == 0 ? 0 : random() % 6);
    std::string out = object ? "{" : "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        // The other children get at most 2 levels. If each went to full depth, the size would
        // multiply at every level.
        if (object) out += text() + ":";
        // One child goes on down, so that the document reaches its full depth.
        out += random_document(random, i == 0 ? depth - 1 : std::min(depth - 1, 2));
    }
    return out + (object ? "}" : "]");
}

TEST(JsonWriter, CompactTreesWriteAsTheItemCallsWould) {
    // A fixed seed makes a failing document come back on the next run.
    std::mt19937 random(15);
    for (int document = 0; document < 200; ++document) {
        std::string text = random_document(random, document < 20 ? 150 : 8);
        // A random document may be a lone scalar, which the writer refuses at the root.
        if (text.front() != '{' && text.front() != '[') text = "[" + text + "]";
        const auto tree = JToken::Parse(text);
        ASSERT_TRUE(tree) << text;
        if (document < 20) {
            // Depths 150 down to 9 are the deep part and give one container each: 142. Fewer would
            // mean that the generator stopped early and the deep case went untested.
            ASSERT_GE(std::count(text.begin(), text.end(), '[') + std::count(text.begin(), text.end(), '{'), 142);
        }
        JsonWriter items;
        write_by_items(items, *tree);
        // Both texts come from the same tree, so differences between the source spelling and the
        // written form play no part. The copy has to match as well, as it may store its elements
        // differently.
        ASSERT_EQ(tree->ToString(), items.ToString()) << text;
        ASSERT_EQ(tree->Copy()->ToString(), items.ToString()) << text;
    }
}

TEST(JsonWriter, RefusesANullTextSink) {
    try {
        // The cast selects the stream constructor, which a bare nullptr would not name clearly.
        JsonWriter writer(static_cast<std::ostream*>(nullptr));
        FAIL() << "a null sink was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "writer");
    }
}

// The default width is 1. Setting 2 with one array already open rescales that level too: the inner
// bracket gets 2 tabs, null gets 4, and the closing brackets return to 2 and 0. A change that
// counted only for new levels would leave the inner bracket at 1.
TEST(JsonWriter, IndentValueRescalesTheIndentation) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.SetIndentValue(2);
    writer.WriteArrayStart();
    writer.Write(nullptr);
    writer.WriteArrayEnd();
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n\t\t[\n\t\t\t\tnull\n\t\t]\n]");
    EXPECT_EQ(writer.IndentValue(), 2);
}

}  // namespace
