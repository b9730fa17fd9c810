// Replays every fuzz corpus file through its target: bad text may only raise a
// JsonException (which the target absorbs), nothing else may escape.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/json_reader_target.h"
#include "tests/support/test_paths.h"

namespace {

TEST(FuzzCorpus, JsonReaderSeedsOnlyRaiseJsonErrors) {
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS_DIR) / "json_reader";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string text = test::read_file(entry.path());
        EXPECT_NO_THROW(fuzz::json_reader_target(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
            << entry.path().filename();
        ++seeds;
    }
    EXPECT_GE(seeds, 24);
}

}  // namespace
