// The game pointed at the loopback backend through the deployment setting
// reports its session there.
#include <gtest/gtest.h>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using testbackend::Json;

TEST(GameBackend, AFirstStartReportsItsSessionToTheConfiguredService) {
    test::TempDir data;
    testbackend::TestBackend backend(Json{{"hbTime", 0}, {"config", {{"SupportIAP", true}}}});
    ASSERT_TRUE(backend.running());
    const test::ProcessResult r = test::run_process(
        "GAME_BACKEND_URL=" + backend.base_url() + " GAME_APP_ID=0123456789ABCDEF0123456789ABCDEF" +
        " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (test::build_dir() / "bin" / "game").string() +
        " --seconds 6 --data-dir '" + data.path().string() + "'");  // windowed: real time, so the reply comes
    ASSERT_EQ(r.status, 0) << r.output;
    const auto uploads = backend.requests("Report.Upload");
    ASSERT_EQ(uploads.size(), 1u) << r.output;
    const Json p = uploads[0].params();
    EXPECT_EQ(p["appId"], "0123456789ABCDEF0123456789ABCDEF");
    ASSERT_GE(p["logs"].size(), 1u);
    EXPECT_EQ(p["logs"][0]["type"], "open");
    EXPECT_EQ(uploads[0].header("content-encoding"), "deflate");
    // The reply's configuration is stored for the next start.
    EXPECT_EQ(Json::parse(test::read_file(data.path() / "korvigame/config")), (Json{{"SupportIAP", true}}));
    EXPECT_EQ(r.output.find("[KorviGameCenter] Report failed"), std::string::npos) << r.output;
}

}  // namespace
