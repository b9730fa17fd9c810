// The backend client started the way the game starts it: by the analytics
// module, with the configuration module's installation description, feeding
// the configuration module's server layer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "services/backend/korvi_game_center.h"
#include "services/config/mod_analytics.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using testbackend::Json;

// The modules sit as components on one object of a real world. The folder and the backend are
// declared before the world, so they are destroyed after it and are still there while its
// components go.
class ConfigReply : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::set_persistent_data_path(dir.path());
        // The address and the application id travel through the environment, so both are set
        // before a test calls InitInfo and the client starts.
        setenv("GAME_BACKEND_URL", backend.base_url().c_str(), 1);
        setenv("GAME_APP_ID", "0123456789ABCDEF0123456789ABCDEF", 1);
        KorviGameCenter::ResetRun();
        client = &world.create_object("Client");
        config = &client->add_component<GameClient::ModConfig>();
        analytics = &client->add_component<GameClient::ModAnalytics>();
        config->Set(*KorviPlugin::Data::Json::JObject::Parse("{}"));
    }
    void TearDown() override {
        KorviGameCenter::ResetRun();
        unsetenv("GAME_BACKEND_URL");
        unsetenv("GAME_APP_ID");
        engine::files::set_persistent_data_path({});
    }
    // Waits for two things, because a request is counted when it arrives, before the client has
    // handled the reply: n uploads recorded, and no upload still under way. Steps of zero length
    // let replies through without moving frame time. After 10 s of real time it gives up with
    // false.
    bool uploaded(std::size_t n) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (backend.count("Report.Upload") < n || KorviGameCenter::IsSendingLog()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    test::TempDir dir;
    testbackend::TestBackend backend{Json{{"config", {{"SupportIAP", true}, {"Shop", {{"a", 1}}}}}}};
    engine::World world;
    engine::Object* client = nullptr;
    GameClient::ModConfig* config = nullptr;
    GameClient::ModAnalytics* analytics = nullptr;
};

TEST_F(ConfigReply, TheReplyConfigurationShowsInTheLayeredLookup) {
    // The file has to exist before InitInfo, because the lookup below expects its value before a
    // single frame has run.
    test::write_file(dir / "korvigame/config", R"({"Stored": 7})");
    analytics->InitInfo(nlohmann::ordered_json::object());
    EXPECT_EQ((*config)["Stored"]->OptInt(0), 7);  // the stored configuration, at once
    ASSERT_TRUE(uploaded(1));
    EXPECT_TRUE(config->SupportIAP);
    EXPECT_EQ((*config)["Shop"]->ToString(), R"({"a":1})");

    const Json p = backend.requests("Report.Upload").at(0).params();
    EXPECT_EQ(p["appId"], "0123456789ABCDEF0123456789ABCDEF");
    const std::string device = GameClient::ModNative::GetDeviceID();
    EXPECT_EQ(p["udid"], device);
    ASSERT_EQ(p["logs"].size(), 2u);
    EXPECT_EQ(p["logs"][0]["type"], "open");
    // The time is copied from the received event, so its value is left open, while an additional
    // key would still fail the comparison.
    EXPECT_EQ(p["logs"][1], (Json{{"type", "login"},
                                  {"time", p["logs"][1]["time"]},
                                  {"sid", KorviGameCenter::SessionID()},
                                  {"uid", device},
                                  {"name", device}}));
}

TEST_F(ConfigReply, ADestroyedConfigurationModuleIsNoLongerCalled) {
    analytics->InitInfo(nlohmann::ordered_json::object());
    ASSERT_TRUE(uploaded(1));
    world.destroy(*config);
    // This frame runs before the second upload, so that reply arrives when the module is already
    // gone.
    world.step(0.0f);
    // The first upload took the earlier events, so SendLogs needs a new one to have something to
    // send.
    KorviGameCenter::AddLog(KorviPlugin::Data::Json::JObject::Parse(R"({"type":"login"})"));
    // The next timed upload needs 5 s of wall clock: start one by hand.
    ASSERT_TRUE(KorviGameCenter::SendLogs());
    ASSERT_TRUE(uploaded(2));
    EXPECT_EQ(KorviGameCenter::OnConfigInited.size(), 0u);
}

}  // namespace
