/*
 * Checks where a deployment setting comes from: a non-empty environment variable wins, then a text
 * member of config/deployment.json in the streaming assets folder, then the caller's fallback. The
 * fixture points that folder at a temporary directory, and the tests change file and environment
 * between calls, so get must see the current state.
 */
#include "engine/settings/deployment.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "tests/support/test_paths.h"

namespace {

namespace files = engine::files;
namespace deployment = engine::deployment;

class Deployment : public ::testing::Test {
protected:
    void SetUp() override { files::set_streaming_assets_path(dir.path()); }
    // Both settings are global to the process and would otherwise leak into the next test.
    void TearDown() override {
        ::unsetenv("GAME_SOME_ID");
        files::set_streaming_assets_path({});
    }
    test::TempDir dir;
};

TEST_F(Deployment, EnvironmentOverFileOverFallback) {
    EXPECT_EQ(deployment::variable_of("some.id"), "GAME_SOME_ID");
    EXPECT_EQ(deployment::get("some.id", "fallback"), "fallback");

    test::write_file(dir / "config/deployment.json", R"({"some.id": "from-file", "number": 5})");
    EXPECT_EQ(deployment::get("some.id", "fallback"), "from-file");
    // Only text members are settings.
    EXPECT_EQ(deployment::get("number", "fallback"), "fallback");

    ::setenv("GAME_SOME_ID", "from-env", 1);
    EXPECT_EQ(deployment::get("some.id", "fallback"), "from-env");
    // An empty variable does not count.
    ::setenv("GAME_SOME_ID", "", 1);
    EXPECT_EQ(deployment::get("some.id", "fallback"), "from-file");
}

TEST_F(Deployment, UnreadableFileGivesTheFallback) {
    // The cut-off text fails to parse; "[1, 2]" parses, but an array has no named members.
    test::write_file(dir / "config/deployment.json", "[1, 2");
    EXPECT_EQ(deployment::get("some.id", "fallback"), "fallback");
    test::write_file(dir / "config/deployment.json", "[1, 2]");
    EXPECT_EQ(deployment::get("some.id", "fallback"), "fallback");
}

}  // namespace
