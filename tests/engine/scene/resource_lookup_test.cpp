// Resource lookups keep each folder's listing while the folder is unchanged; a file
// added, replaced or removed since is seen by the next lookup all the same.
#include "engine/scene/resources.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace engine {
namespace {

// Folders last changed a minute ago: old enough for their listings to be kept.
void age(const std::filesystem::path& folder) {
    std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
}

TEST(ResourceLookup, FilesChangedAfterAListingAreSeen) {
    ::test::TempDir dir;
    const auto root = dir.path() / "resources";
    test::write_file(root / "Sub/kept.txt", "kept");
    age(root / "Sub");
    age(root);
    Resources resources(root);
    ASSERT_TRUE(resources.load<TextResource>("Sub/kept"));
    EXPECT_FALSE(resources.exists("Sub/late"));
    EXPECT_FALSE(resources.exists("top"));

    test::write_file(root / "Sub/late.txt", "late");
    test::write_file(root / "top.json", "{}");
    ASSERT_TRUE(resources.load<TextResource>("Sub/late"));
    EXPECT_EQ(resources.load<TextResource>("Sub/late")->text(), "late");
    EXPECT_TRUE(resources.exists("top"));

    age(root / "Sub");
    EXPECT_TRUE(resources.exists("Sub/late"));
    std::filesystem::remove(root / "Sub/late.txt");
    EXPECT_FALSE(resources.exists("Sub/late"));
    // A folder that is a file, or none at all, holds nothing.
    test::write_file(root / "Plain", "not a folder");
    EXPECT_FALSE(resources.exists("Plain/x"));
    EXPECT_FALSE(resources.exists("None/x"));
}

}  // namespace
}  // namespace engine
