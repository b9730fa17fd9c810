// Whole-document properties: text written by the library reads back to the same text,
// and deep documents never exhaust the call stack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/json/json.h"
#include "tests/support/test_paths.h"

using namespace KorviPlugin::Data::Json;

namespace {

// Together the texts cover the spots where reading and writing can drift apart: integer limits, -0
// and exponents, characters beyond ASCII, lone surrogates, a repeated and an empty name, a NUL
// escape. One uses single quotes, comments and raw line breaks, so the reader has to accept more
// than strict JSON.
const char* const kFixtures[] = {
    "{}",
    "[]",
    "[1, -0, 2147483648, -9223372036854775808, 0.1, 1e-7, 3.4e38, 1e300, 123456789, 1.5E+3]",
    ("{\"name\": \"Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80\", \"esc\": \"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0001\", "
     "\"lone\": \"\\uD800 \\uDFFF\"}"),
    "{'single': 'quoted', /* comment */ \"list\": [true, false, null, [], {}], // tail\n \"n\": {\"m\": {\"o\": []}}}",
    "[{\"a\": 1, \"a\": 2}, {\"\": \"empty name\"}, \"\\u0000\"]",
    "{\"deep\": [[[[[[[[[[1]]]]]]]]]]}",
};

// Later texts are compared with the first written one, not with the source, since comments,
// spacing and number spelling need not survive the first read. A failed ASSERT leaves only this
// helper, so the caller still goes on to its next document, and the trace label tells which one
// failed.
void expect_stable(const std::string& source, const std::string& label) {
    SCOPED_TRACE(label);
    const auto first = JToken::Parse(source);
    ASSERT_TRUE(first);
    const std::string compact1 = first->ToString();
    const auto second = JToken::Parse(compact1);
    ASSERT_TRUE(second);
    const std::string compact2 = second->ToString();
    EXPECT_EQ(compact1, compact2);
    // Written text is pure ASCII.
    for (char c : compact1) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80);
    // Indented text reads back to the same document.
    const std::string indented = first->ToFormatString();
    const auto third = JToken::Parse(indented);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->ToString(), compact1);
    EXPECT_EQ(JToken::Parse(third->ToFormatString())->ToFormatString(), indented);
    // A deep copy writes the same text.
    EXPECT_EQ(first->Copy()->ToString(), compact1);
}

TEST(JsonRoundTrip, FixturesAreStable) {
    for (std::size_t i = 0; i < std::size(kFixtures); ++i) expect_stable(kFixtures[i], "fixture " + std::to_string(i));
}

TEST(JsonRoundTrip, BenchDocumentsAreStable) {
    // GAME_BENCH_DATA names the folder where the source tree is not beside it.
    const char* named = std::getenv("GAME_BENCH_DATA");
    // A variable that is set but empty counts as unset.
    const auto folder = named && *named ? std::filesystem::path(named) : test::source_dir() / ".." / "shared" / "bench-data";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no bench data at " << folder;
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        expect_stable(test::read_file(entry.path()), entry.path().filename().string());
        ++documents;
    }
    // Reported as skipped, because a pass would hide that nothing was checked.
    if (documents == 0) GTEST_SKIP() << "no documents in " << folder;
}

constexpr int kDeep = 200000;

// Works from the outside in with a loop, so depth 3 gives [[[1]]]. The raw pointer outlives the
// local reference because the parent array holds the child.
JRef<JArray> deep_arrays(int depth) {
    auto root = JNew<JArray>();
    JArray* inner = root.get();
    for (int i = 1; i < depth; ++i) {
        auto next = JNew<JArray>();
        inner->Add(next);
        inner = next.get();
    }
    inner->Add(1);
    return root;
}

// Depth 2 with leaf name x gives {"a":{"x":1}}. Two trees of equal depth share the whole path and
// can differ only in the innermost name.
JRef<JObject> deep_objects(int depth, const char* leaf_name) {
    auto root = JNew<JObject>();
    JObject* inner = root.get();
    for (int i = 1; i < depth; ++i) {
        auto next = JNew<JObject>();
        inner->Set("a", next);
        inner = next.get();
    }
    inner->Set(leaf_name, 1);
    return root;
}

TEST(JsonDeepDocuments, CopyWriteAndTeardownWithoutRecursion) {
    auto deep = deep_arrays(kDeep);
    const std::string text = deep->ToString();
    // 200000 opening brackets, as many closing ones and the digit: 400001 characters.
    EXPECT_EQ(text.size(), 2u * kDeep + 1);
    auto copy = deep->Copy();
    EXPECT_EQ(copy->ToString(), text);
    deep = nullptr;
    copy = nullptr;  // both trees are torn down here
}

TEST(JsonDeepDocuments, MergeWithoutRecursion) {
    auto target = deep_objects(kDeep, "x");
    const auto other = deep_objects(kDeep, "y");
    target->Merge(*other);
    JToken* inner = target.get();
    // One step fewer than the depth, since the root is already the first object.
    for (int i = 1; i < kDeep; ++i) inner = static_cast<JObject*>(inner)->Find("a");
    EXPECT_EQ((*inner)["x"]->AsInt(), 1);
    EXPECT_EQ((*inner)["y"]->AsInt(), 1);
}

// The depth limit is a shared default, so it is put back after success and after an exception
// alike; otherwise later tests would read with the raised limit. Set to 200000, it still admits a
// document nested exactly that deep.
TEST(JsonDeepDocuments, ReadingDeeperThanTheLimitNeedsTheSetting) {
    const std::string text = std::string(kDeep, '[') + "1" + std::string(kDeep, ']');
    EXPECT_THROW(JToken::Parse(text), JsonException);
    JsonReader::SetDefaultMaxDepth(kDeep);
    JRef<JToken> tree;
    try {
        tree = JToken::Parse(text);
    } catch (...) {
        JsonReader::SetDefaultMaxDepth(JsonReader::kDefaultMaxDepth);
        throw;
    }
    JsonReader::SetDefaultMaxDepth(JsonReader::kDefaultMaxDepth);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->ToString(), text);
}

}  // namespace
