// The game started against the loopback backend grants the paid results the
// service reports: the diamonds, the no-ads flag and the save; a restart whose
// start-up is told the same paid order again grants nothing more.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/files.h"
#include "engine/settings/settings.h"
#include "foundation/security/player_prefs_aes.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using KorviPlugin::Security::PlayerPrefsAES;
using testbackend::Json;

test::ProcessResult Start(const testbackend::TestBackend& backend, const test::TempDir& data) {
    // Windowed (offscreen): real time, so that the replies arrive within the run.
    return test::run_process(
        "GAME_BACKEND_URL=" + backend.base_url() + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
        (test::build_dir() / "bin" / "game").string() + " --seconds 6 --data-dir '" + data.path().string() + "'");
}

// The stored settings of the data folder, read as the game reads them.
struct StoredSettings {
    explicit StoredSettings(const test::TempDir& data) { engine::files::set_persistent_data_path(data.path()); }
    ~StoredSettings() { engine::files::set_persistent_data_path({}); }
};

TEST(PaidResults, AreGrantedOnceAcrossARestart) {
    test::TempDir data;
    // Item 101 is the diamond; the order is reported at every query.
    const Json paid = Json::array({{{"payload", {{101, 80}}}, {"count", 2}, {"orderId", "order-7"}}});
    testbackend::TestBackend backend(Json{{"apis", {{"Order.GetPayResult", {{"P", paid}}}}}});
    ASSERT_TRUE(backend.running());

    const test::ProcessResult first = Start(backend, data);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_GE(backend.count("Order.GetPayResult"), 1u) << first.output;
    EXPECT_TRUE(std::filesystem::exists(data / "GameCache")) << first.output;
    std::int32_t diamonds = 0;
    {
        StoredSettings settings(data);
        diamonds = PlayerPrefsAES::GetInt("Diamond", -1);
        EXPECT_TRUE(PlayerPrefsAES::GetBool("IsNoADS", false));
    }
    EXPECT_EQ(diamonds, 160) << first.output;

    const test::ProcessResult second = Start(backend, data);
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_GE(backend.count("Order.GetPayResult"), 2u) << second.output;
    EXPECT_NE(second.output.find("[IAP] Order order-7 was granted before: skipped"), std::string::npos)
        << second.output;
    StoredSettings settings(data);
    EXPECT_EQ(PlayerPrefsAES::GetInt("Diamond", -1), diamonds);
}

}  // namespace
