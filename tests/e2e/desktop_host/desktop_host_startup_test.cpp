// A headless start-up against the desktop host makes exactly the expected host
// calls, each logged by its function name; the second start finds the stored
// device id and does not ask the host for one.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

// The host calls in the order logged.
std::vector<std::string> HostCalls(const std::string& output) {
    std::vector<std::string> calls;
    std::istringstream lines(output);
    const std::string prefix = "[DesktopHost] ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) calls.push_back(line.substr(prefix.size()));
    return calls;
}

test::ProcessResult Start(const test::TempDir& data) {
    return test::run_game("--headless --seconds 2 --data-dir '" + data.path().string() + "'");
}

TEST(DesktopHostStartUp, ExactlyTheExpectedHostCalls) {
    test::TempDir data;
    const test::ProcessResult first = Start(data);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(HostCalls(first.output), (std::vector<std::string>{
                                           "ins()",                           // the host is resolved
                                           "cleanNotification()",             // phase 1: notifications
                                           "setCallback(<callback object>)",  // phase 2: the bridge
                                           "init(1)",
                                           "getDeviceID()",  // analytics: the device id
                                           "initLeaderboard()", "initAds()",
                                           "getPkgType()",         // purchase: the paid results
                                           "getPkgType()",         // and the order list are asked
                                           "updatePrice(\"{}\")",  // the products' kinds (none here)
                                       }))
        << first.output;
    // Nothing scheduled is left behind by a run that never paused.
    EXPECT_EQ(nlohmann::json::parse(test::read_file(data / "desktop_host_notifications.json")),
              nlohmann::json::array());

    const test::ProcessResult second = Start(data);
    ASSERT_EQ(second.status, 0) << second.output;
    const std::vector<std::string> calls = HostCalls(second.output);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getDeviceID()"), 0) << second.output;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "init(1)"), 1) << second.output;
}

TEST(DesktopHostStartUp, TheScriptedDeviceIdIsStoredWithoutItsSpaces) {
    test::TempDir data;
    test::write_file(data / "desktop_host.json", R"({"device_id": "desk top-7", "init_delay": 2})");
    const test::ProcessResult r = Start(data);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto settings = nlohmann::json::parse(test::read_file(data / "settings.json"));
    EXPECT_EQ(settings["DeviceID"], "desktop-7");
}

}  // namespace

namespace {

// A build without its configuration resource ends with a clear start-up error
// and a failing status, not a crash.
TEST(DesktopHostStartUp, WithoutClientConfigTheGameFailsClearly) {
    test::TempDir copy;
    std::filesystem::create_directories(copy / "bin");
    std::filesystem::copy_file(test::build_dir() / "bin" / "game", copy / "bin" / "game");
    std::filesystem::copy(test::build_dir() / "generated", copy / "generated",
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(copy / "generated" / "resources" / "ClientConfig.txt"));
    test::TempDir data;
    const test::ProcessResult r = test::run_process(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (copy / "bin" / "game").string() +
        " --headless --seconds 2 --data-dir '" + data.path().string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("game: start-up failed while reading the configuration \"ClientConfig\""),
              std::string::npos)
        << r.output;
}

}  // namespace
