#pragma once
// The bridge to the host application, second of the client's modules and the
// only road to the host: every operation is one numbered host function, whose
// method name the host supplies. Results come back by callback id, one frame
// after they arrive; named host events are handed to their handlers as they
// are taken in. The host may answer from any thread: its calls land in an inbox
// that this module empties once per frame on the main thread.
//
// The host is resolved at the first host call and kept for the run. Where no
// mobile host exists the desktop host answers (see desktop_host.h); tests put
// their own host in with UseHost.
//
// Errors: a function name the bridge does not know throws "NativeFunc {0} not
// found in dict"; a function the host has no method for throws "NativeFunc {0}
// not found". Neither is caught here: they end the calling operation.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/core/client_module.h"
#include "engine/events/event.h"
#include "services/host/host_inbox.h"
#include "services/host/native_delegate.h"
#include "services/host/native_host.h"

namespace GameClient {

// A value of an analytics event parameter: a text, or a number sent as a double.
using EventValue = std::variant<std::string, std::int32_t, std::int64_t, float, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class ModNative : public ClientModule {
public:
    // The object the host calls back: hands every call to the inbox.
    class AndroidDelegate : public HostCallbacks {
    public:
        explicit AndroidDelegate(std::shared_ptr<HostInbox> inbox) : inbox_(std::move(inbox)) {}
        void onCallback(std::int32_t id, const std::string& content) override;
        void onEvent(const std::string& evt, const std::string& content) override;

    private:
        std::shared_ptr<HostInbox> inbox_;
    };

    // Makes the delegate, hands the host the callback object ("setCallback"),
    // starts the host ("init": its "Config" member becomes the native
    // configuration layer) and listens to "Config.Update" (the third layer).
    void InitInfo(const nlohmann::ordered_json& json) override;

    // --- host functions (those without a handler need no delegate) ---
    static void ReportEvent(const std::string& actionId, const EventParameters& parameters);
    static std::string GetChannelName();
    static std::string GetPkgType();
    // The host's device information; an empty object when it is not a JSON object.
    static NativeResult GetDeviceInfo();
    void Login(const NativeResult& ext, NativeCallback handler);
    static void Logout();
    void Order(const NativeResult& info, NativeCallback handler);
    void Restore(const NativeResult& info, NativeCallback handler);
    static void OpenUserCenter();
    static void Quit();
    static void OpenNativeView(const std::string& url);
    static void Review();
    static void MoreGame();
    static void InitAds();
    static bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    static void ShowBannerAds(const std::string& placement);
    static void HideBannerAds();
    static void ShowNativeAds(const std::string& placement, const std::string& info);
    static void HideNativeAds();
    static void ShowFloatAds(const std::string& placement, const std::string& info);
    static void HideFloatAds();
    static void InitLeaderboard();
    static void ShowLeaderboard(const std::string& id);
    static void ReportLeaderboard(const std::string& id, const std::string& score);
    static void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    static void Vibrator(std::int32_t duration, std::int32_t amplitude);
    void ConnectSNS(const std::string& snsName, NativeCallback handler);
    // `time` in Unix milliseconds.
    static void LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                  bool isRepeatDay);
    static void CleanNotification();
    static void UpdatePrice(const NativeResult& info);
    static void Home();

    // The device id: the stored plain setting "DeviceID"; on first use the host's
    // id without spaces, or a new random GUID when the host has none (empty or
    // all zeros). Stored and saved at once, so it stays the same across runs.
    static std::string GetDeviceID();

    [[nodiscard]] engine::Subscription RegisterEvent(const std::string& evt, NativeEventHandler handler);
    void RemoveEvent(const std::string& evt, engine::Subscription& subscription);
    // Raises a host event from game code.
    void OnEvent(const std::string& evt, const std::string& content);

    // The delegate made by InitInfo; null before.
    NativeDelegate* Delegate() const { return nativeDelegate.get(); }

    // --- the host ---
    // The method name of a function, from the host; throws the not-found errors above.
    static std::string getFunc(std::string_view name);
    // One host call by function name.
    static HostValue Call(std::string_view name, const std::vector<HostValue>& args = {});
    // The host used from the next host call on (null: the desktop host again);
    // the resolved host and the cached device id are forgotten.
    static void UseHost(std::shared_ptr<NativeHost> host);
    // The host the calls go to (resolved now when no call has been made yet).
    static NativeHost& CurrentHost() { return Resolve(); }
    // The function numbers by name.
    static const std::map<std::string, std::int32_t, std::less<>>& FunctionIds() { return funcIdMap; }

protected:
    void on_update() override;
    void on_destroy() override;

private:
    static NativeHost& Resolve();
    // Hands the inbox's messages to the delegate.
    void Drain();

    static inline std::shared_ptr<NativeHost> ins;
    static inline std::shared_ptr<NativeHost> nativeClass;
    static const std::map<std::string, std::int32_t, std::less<>> funcIdMap;
    std::unique_ptr<NativeDelegate> nativeDelegate;
    static inline std::string _deviceID;
    engine::Subscription configUpdate_;
    std::shared_ptr<HostInbox> inbox_;
};

}  // namespace GameClient
