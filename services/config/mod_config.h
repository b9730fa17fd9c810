#pragma once
// The configuration module, first of the client's modules: the build's own
// switches from the encrypted text resource "ClientConfig", and every other
// setting looked up in three layers that arrive at run time:
//   - native: the "Config" member of the host's start-up result and the store
//     prices of "IAP.Update" (UpdateNativeConfig),
//   - server: each configuration the backend client announces (UpdateServerConfig),
//   - third: the objects of the host event "Config.Update" (UpdateThirdConfig).
// A lookup takes the third layer's value when it is valid (neither none nor
// null), else the server layer's, else whatever the native layer holds. Every
// update merges its object deeply into its layer, re-reads the settings below
// and raises OnChange (also for a null object, which changes nothing).
#include <cstdint>
#include <string>

#include "client/core/client_module.h"
#include "engine/events/event.h"
#include "foundation/json/json.h"
#include "services/backend/korvi_game_config.h"
#include "services/host/native_config_receiver.h"

namespace GameClient {

class ModConfig : public ClientModule, public NativeConfigReceiver {
public:
    using JObject = KorviPlugin::Data::Json::JObject;
    using JToken = KorviPlugin::Data::Json::JToken;
    using JArray = KorviPlugin::Data::Json::JArray;
    template <class T>
    using JRef = KorviPlugin::Data::Json::JRef<T>;

    // The installation as the backend client is told it; each property is
    // computed when read.
    class GameConfig : public KorviGameConfig {
    public:
        // The deployment's application id.
        std::string AppID() const override;
        // The device id of the host bridge.
        std::string UDID() const override;
        // The host's package type, asked at each read.
        std::string PkgType() const override;
        // VersionCode as decimal text.
        std::string PkgVersion() const override;
        // The host's device information, asked at each read.
        JRef<JObject> DeviceInfo() const override;
    };

    std::string Version;
    std::int32_t VersionCode = 0;
    bool TVMode = false;
    // Switches the diagnostic log lines of the whole game.
    bool Log = false;
    bool ShowFPS = false;
    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    // The backend client's update-check and feedback addresses, refreshed at every re-read.
    std::string CheckUpdateURL;
    std::string FeedbackURL;
    std::string ShareURL;
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UsePelu = false;
    std::string PeluAppID;
    bool IsDovrenta = false;
    // Null until a layer gives an array.
    JRef<JArray> AdHideTime;
    // Raised after every layer update. Listeners hold the subscription it
    // returns, so that a listener destroyed first is never called.
    engine::Event<void()> OnChange;
    // How often a survival wave end shows an interstitial (0: the first wave only, −1: never).
    std::int32_t AdCount = 2;
    // Seconds before the interstitial widget shows its advertisement.
    std::int32_t ADInterval = 30;
    JRef<JObject> NativeConfig = KorviPlugin::Data::Json::JNew<JObject>();
    JRef<JObject> ServerConfig = KorviPlugin::Data::Json::JNew<JObject>();
    JRef<JObject> ThirdConfig = KorviPlugin::Data::Json::JNew<JObject>();

    // Reads the encrypted text resource "ClientConfig" (downloaded overrides
    // first) and hands it to Set. A missing resource, bad Base64, a wrong key
    // or text that is not a JSON object throws: the client does not start
    // without it.
    void InitConfig();
    // Reads "Version", "VersionCode", "TVMode", "Log" and "ShowFPS" (each its
    // default when absent), then subscribes the server layer to the backend
    // client's configuration announcements.
    virtual void Set(const JObject& data);
    // The three switches as a JSON object.
    virtual JRef<JObject> ToJson() const;

    // The layered lookup; a none node carrying the name when no layer has it.
    JRef<JToken> operator[](std::string_view name) const;

    void UpdateNativeConfig(const JRef<JObject>& config) override;
    // The entry of the backend client's configuration announcements.
    void UpdateServerConfig(const JRef<JObject>& config);
    void UpdateThirdConfig(const JRef<JObject>& config) override;

    // Holds the subscription of the server layer to the backend's announcements:
    // dropped with this module, replaced when subscribed again.
    void KeepServerSubscription(engine::Subscription subscription) { serverSubscription_ = std::move(subscription); }

private:
    void Merge(JRef<JObject>& layer, const JRef<JObject>& config);
    // Re-reads every layered setting.
    void Update();

    engine::Subscription serverSubscription_;
};

}  // namespace GameClient
