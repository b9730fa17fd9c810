// The scene flow around the levels and the stories, on the real game,
// headless: out of a level through the transit scene.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

std::string Script(const std::string& name) { return (test::source_dir() / "tests/e2e/story" / name).string(); }

TEST(StoryRun, LeavingALevelGoesThroughTheTransitSceneBackToTheMenus) {
    test::TempDir data;
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("leave_level.script") + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Engine] scene 'EmptyScene' loaded"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no scene named"), std::string::npos) << run.output;
}

}  // namespace
