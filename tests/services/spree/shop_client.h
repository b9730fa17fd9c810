#pragma once
// A loaded client with the shop tables filled, the desktop host scripted by
// the test, the loopback backend as the service, and screens that record what
// the services ask of them. Frames run the modules and the bridge; the client
// component itself is disabled (no start-up of its own).
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "foundation/json/json.h"
#include "services/backend/korvi_game_center.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "services/spree/shop_screens.h"
#include "tests/client/support/client_fixture.h"
#include "tools/testbackend/test_backend.h"

namespace test {

class RecordingShopScreens : public GameClient::ShopScreens {
public:
    void SetRewardItems(const std::vector<GameClient::AwardItem>& items) override { rewardItems = items; }
    void UpdateTopBoard() override { calls.push_back("TopBoard"); }
    void UpdateGamePlayBoard() override { calls.push_back("GamePlayBoard"); }
    void ShowBuySuccessTips() override { calls.push_back("BuySuccessTip"); }
    void SpreeDialogRewardConfirm() override { calls.push_back("SpreeDialog"); }
    void ShowWaiting(bool isShow) override { calls.push_back(isShow ? "Waiting+" : "Waiting-"); }

    std::vector<GameClient::AwardItem> rewardItems;
    std::vector<std::string> calls;
};

class ShopInstallation : public KorviGameConfig {
public:
    std::string AppID() const override { return "0123456789ABCDEF0123456789ABCDEF"; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "1"; }
    KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JObject> DeviceInfo() const override {
        return KorviPlugin::Data::Json::JNew<KorviPlugin::Data::Json::JObject>();
    }
};

// The base document with shop rows: items 101 (coins) and 102 (diamonds);
// diamond packs 1 (60), 5 (120), 6 (330); bundles 1 (free), 2 (paid,
// repeatable, code 202), 3 (paid once-only, code 303), 4 (paid once-only, code 404).
inline ojson ShopDocument() {
    ojson doc = BaseDocument();
    doc["ItemData"]["Values"].push_back(ojson{101, "Coins", 0, 1, "", 1});
    doc["ItemData"]["Values"].push_back(ojson{102, "Diamonds", 0, 2, "", 2});
    doc["IAP"]["Values"] = ojson::parse(
        R"([[1, "Small", 6, 60, false, "a"], [5, "Mid", 12, 120, false, "b"], [6, "Big", 30, 330, true, "c"]])");
    doc["Spree"]["Values"] = ojson::parse(R"([
        [1, "Gift", "Take", false, true, 0, 0, 0, "101|10", "101|10", "101|10", 4],
        [2, "Again", "Buy", false, true, 1, 202, 1200, "101|100", "102|10", "4002|2", 3],
        [3, "Once", "Buy", true, false, 1, 303, 600, "101|100", "102|10", "3006|1", 1],
        [4, "Bought", "Buy", false, false, 1, 404, 600, "101|100", "102|10", "4010|1", 2]])");
    return doc;
}

class ShopClient : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    // Starts the client (again) on the same data folder with the host script given.
    void Start(nlohmann::json hostScript = nlohmann::json::object(), const ojson& document = ShopDocument()) {
        KorviGameCenter::ResetRun();
        setenv("GAME_BACKEND_URL", backend.base_url().c_str(), 1);
        GameClient::ModNative::UseHost(std::make_shared<GameClient::DesktopHost>(std::move(hostScript)));
        previousScreens = GameClient::ShopScreens::Install(&screens);
        fixture = std::make_unique<ClientFixture>(folder.path());
        fixture->client().set_enabled(false);
        KorviGameCenter::Init(std::make_shared<ShopInstallation>());
        fixture->Load(document, SaveIn(folder.path()));
    }
    void Stop() {
        fixture.reset();
        KorviGameCenter::ResetRun();
        GameClient::ModNative::UseHost(nullptr);
        GameClient::ShopScreens::Install(previousScreens);
        unsetenv("GAME_BACKEND_URL");
    }
    void Restart(nlohmann::json hostScript = nlohmann::json::object()) {
        Stop();
        Start(std::move(hostScript));
    }
    // The save written in the folder, else the base save.
    static ojson SaveIn(const std::filesystem::path& dir) {
        return std::filesystem::exists(dir / "GameCache") ? GameClient::SaveFile::Decode(dir / "GameCache")
                                                          : BaseSave();
    }

    engine::World& World() { return fixture->client().object().world(); }
    GameClient::PlayerInfo& Player() { return fixture->player(); }
    void Frame(float seconds = 1.0f / 60) { World().step(seconds); }
    // Runs frames of `seconds` until the condition holds (false after ten real seconds).
    bool FramesUntil(const std::function<bool()>& done, float seconds = 1.0f / 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs `frames` frames (replies that arrive meanwhile are handled).
    void Frames(int frames, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            Frame(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testbackend::TestBackend backend;
    TempDir folder;
    RecordingShopScreens screens;
    GameClient::ShopScreens* previousScreens = nullptr;
    std::unique_ptr<ClientFixture> fixture;
};

}  // namespace test
