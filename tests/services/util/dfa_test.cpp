/*
 * Checks a word filter that keeps its blocked words as a tree of characters and replaces each word
 * found in a text with a single star. The table cases load a list through a scratch update folder
 * and compare the masked text and the limited flag. Other tests fill the tree directly with
 * InitWordLib and inspect its nodes. The last group covers where Load gets its list: the cached
 * file first, then the shipped resource, and a retry prompt when neither exists. Paths and the
 * retry hook are global state, so they are reset after use.
 */
#include "services/util/dfa.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace {

struct FilterCase {
    const char* list;
    const char* input;
    const char* output;
    bool limited;
};

// A filter loaded with the list, as Load does it from the update folder.
std::unique_ptr<DFA> loaded_filter(const std::string& list) {
    // The folder is deleted on return while the filter lives on, so Load must have read the whole
    // list by then.
    test::TempDir assets;
    engine::files::set_streaming_assets_path(assets.path());
    // Load drops the last character of a cached file, and the added newline is there to be lost.
    // Without it "bad,worse" would load as "bad" and "wors".
    test::write_file(assets.path() / "update" / "Shielded_words.txt", list + "\n");
    auto filter = std::make_unique<DFA>();
    filter->Load();
    // The path is global and its folder is about to disappear, so it must not stay set for the
    // next test.
    engine::files::set_streaming_assets_path({});
    return filter;
}

class DfaTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DfaTable, MasksEachBlockedWordWithOneCharacter) {
    const FilterCase& c = GetParam();
    const std::unique_ptr<DFA> filter = loaded_filter(c.list);
    ASSERT_TRUE(filter->isInit());
    // Starts as the opposite of the expected value, so a filter that leaves the flag untouched
    // fails.
    bool limited = !c.limited;
    EXPECT_EQ(filter->FilterWords(c.input, limited), c.output);
    EXPECT_EQ(limited, c.limited);
}

// InitWordLib fills the tree but does not mark the filter as loaded, so even a listed word passes
// and the flag is cleared.
TEST(Dfa, EveryTextPassesBeforeALoad) {
    DFA filter;
    filter.InitWordLib("bad");
    bool limited = true;
    EXPECT_EQ(filter.FilterWords("bad", limited), "bad");
    EXPECT_FALSE(limited);
}

// In "aaab" with the word "aab", the first two characters match and the third breaks the match
// off. That third character starts a new match at the root, where "b" cannot follow a single "a",
// so nothing is masked.
INSTANTIATE_TEST_SUITE_P(Cases, DfaTable,
                         ::testing::Values(FilterCase{"bad,worse", "Bad worse!", "* *!", true},
                                           // A partial match at the end of the text stays.
                                           FilterCase{"bad,worse", "bA", "bA", false},
                                           // The shorter word is masked first and matching restarts after it.
                                           FilterCase{"ab,abc", "abcd", "*cd", true},
                                           // The break-off character starts a new match.
                                           FilterCase{"abc", "ababc", "ab*", true},
                                           // Earlier characters of a broken match are not tried again.
                                           FilterCase{"aab", "aaab", "aaab", false},
                                           // A one-character word right where a longer match breaks off.
                                           FilterCase{"ab,c", "acx", "a*x", true},
                                           FilterCase{"坏话", "这是坏话吧", "这是*吧", true},
                                           FilterCase{"ÉCOLE", "une École", "une *", true},
                                           FilterCase{"bad", "", "", false}));

TEST(Dfa, ListTextIsSplitTrimmedAndLowerCased) {
    DFA filter;
    // Commas and line breaks both separate words. The blanks around Foo are cut, and the empty
    // piece between the two commas adds no word.
    filter.InitWordLib(" Foo \r\nbar,,baz");
    std::vector<std::string> words;
    // Walk the tree: each word is a chain ending at a flagged node.
    std::function<void(const DFA::Node&, std::string)> walk = [&](const DFA::Node& node, std::string prefix) {
        for (const DFA::Node& child : node.nodes) {
            // The cast to char is enough because this list is plain ASCII.
            std::string word = prefix + static_cast<char>(child.c);
            if (child.flag == 1) words.push_back(word);
            // The walk goes on below a flagged node too, since a longer word may continue there.
            walk(child, word);
        }
    };
    walk(filter.rootNode(), "");
    // Children keep the order in which they were added. "bar" and "baz" share their first two
    // nodes and part at the last character.
    EXPECT_EQ(words, (std::vector<std::string>{"foo", "bar", "baz"}));
}

TEST(Dfa, WordsSharingABeginningShareNodes) {
    DFA filter;
    filter.InitWordLib("ab,abc,b");
    // The root holds "a" and "b". Below "a" the single node "b" ends the word "ab" and also leads
    // on to "c" for "abc".
    ASSERT_EQ(filter.rootNode().nodes.size(), 2u);
    const DFA::Node* a = DFA::findNode(filter.rootNode(), U'a');
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->nodes.size(), 1u);
    EXPECT_EQ(a->nodes[0].flag, 1);
    EXPECT_EQ(a->nodes[0].nodes.size(), 1u);
}

// Gives Load a scratch folder for the update file and the shipped resources, so each test decides
// which sources exist.
class DfaLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::set_streaming_assets_path(assets.path());
        engine::files::set_persistent_data_path(data.path());
        // Built after the paths are set, with the same folder as the source of its resources.
        world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
    }
    void TearDown() override {
        // The world goes first, while the paths it was built with are still set.
        world.reset();
        engine::files::set_streaming_assets_path({});
        engine::files::set_persistent_data_path({});
        // The hook is static and may hold a lambda that captured a finished test's locals.
        DFA::ShowRetryTip = nullptr;
    }
    test::TempDir assets;
    test::TempDir data;
    std::unique_ptr<engine::World> world;
};

TEST_F(DfaLoad, CachedFileWinsOverTheShippedResourceAndLosesItsLastCharacter) {
    test::write_file(assets.path() / "resources" / "Shielded_words.txt", "shipped");
    // Losing the final "X" turns the second word into "word".
    test::write_file(assets.path() / "update" / "Shielded_words.txt", "cached,wordX");
    DFA filter;
    int finished = 0;
    filter.loadFinish = [&] { ++finished; };
    filter.Load();
    EXPECT_EQ(finished, 1);
    bool limited = false;
    // "wordX" is masked up to its "X", which stays. "shipped" passes because the resource is not
    // read when a cached file exists.
    EXPECT_EQ(filter.FilterWords("cached word wordX shipped", limited), "* * *X shipped");
}

TEST_F(DfaLoad, ShippedResourceServesWithoutACachedFile) {
    test::write_file(assets.path() / "resources" / "Shielded_words.txt", "shipped");
    DFA filter;
    filter.Load();
    bool limited = false;
    // The resource has no newline at its end and still matches in full, so the loss of the last
    // character applies to the cached file alone.
    EXPECT_EQ(filter.FilterWords("Shipped!", limited), "*!");
    EXPECT_TRUE(limited);
}

TEST_F(DfaLoad, MissingListAsksForARetryAndStaysUnloaded) {
    std::string prompt;
    std::function<void()> retry;
    DFA::ShowRetryTip = [&](const std::string& message, std::function<void()> action) {
        prompt = message;
        // The action is kept so that the test can play the user pressing retry after the file has
        // appeared. It works on the same filter, which must still be alive then.
        retry = std::move(action);
    };
    DFA filter;
    filter.Load();
    EXPECT_EQ(prompt, "加载本地Shielded_words.txt文件出错，请重试");
    EXPECT_FALSE(filter.isInit());

    test::write_file(assets.path() / "resources" / "Shielded_words.txt", "late");
    ASSERT_TRUE(retry);
    retry();
    EXPECT_TRUE(filter.isInit());
}

TEST_F(DfaLoad, UnreadableCachedFileIsLoggedAndAsksForARetry) {
    // A regular file whose reading fails with an input/output error (the
    // process's own memory at address 0), also for a test run as root.
    std::filesystem::create_directories(assets.path() / "update");
    std::filesystem::create_symlink("/proc/self/mem", assets.path() / "update" / "Shielded_words.txt");
    engine::LogCapture log;
    int failed = 0;
    DFA filter;
    filter.failedLoadCache = [&] { ++failed; };
    filter.Load();
    // A read error is reported through failedLoadCache. No retry hook is installed here, so Load
    // also has to cope with an unset one.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.contains("[Update] 加载本地公告失败！请求服务器端公告 error :"));
    EXPECT_FALSE(filter.isInit());
}

}  // namespace
