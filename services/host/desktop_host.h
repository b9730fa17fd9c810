#pragma once
// The host of a desktop build, where no mobile host application exists: it
// answers every host function the game calls as a real host would, logs every
// call as "[DesktopHost] <function>(<arguments>)", and takes its outcomes from
// the script "desktop_host.json" in the persistent data folder, so that tests
// and players can choose them. Delays count frames (calls of Pump).
//
// Script (every member optional; the defaults are the friendly behaviour of a
// host without a file):
//   "channel", "pkg_type": texts of getChannelName and getPkgType ("desktop");
//   "device_id": the host's device id ("": the game makes its own);
//   "device_info": the object of getDeviceInfo ({"platform": "desktop"});
//   "config": the "Config" object of the start-up result ({}); "init_delay" (1);
//   "video": {"ready": true, "outcome": "complete", "outcomes": [...], "delay": 30}:
//       each video takes the next of "outcomes", then "outcome"; "complete"
//       finishes with {"Status": true}, "cancel" with {"Status": false}, "fail"
//       with a text that is not JSON;
//   "inter": {"delay": 1}: interstitials finish after the delay;
//   "pay": {"outcome": "refuse", "outcomes": [...], "delay": 10, "message": ...}:
//       "success" answers the order object with "Status" "paid", "fail",
//       "cancel" and "refuse" a text that is not JSON (the purchase failed);
//       the default refuses: the desktop has no store;
//   "restore": as "pay";
//   "login", "sns": {"outcome": "success" | "fail", "delay": 1};
//   "prices": {store id: price text}: the "IAP.Update" event that answers updatePrice;
//   "events": [{"after": frames, "name": event, "content": object}]: host events
//       raised that many frames after the callback object was set.
//
// Notifications are kept in "desktop_host_notifications.json" in the data folder:
// a JSON array of {"title", "message", "time" (Unix ms), "repeat"}; cleaning
// empties it. "quit" asks the running world to end.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/host/native_host.h"

namespace GameClient {

class DesktopHost : public NativeHost {
public:
    static constexpr const char* kScriptFile = "desktop_host.json";
    static constexpr const char* kNotificationFile = "desktop_host_notifications.json";

    // Reads the script from the persistent data folder.
    DesktopHost();
    // A host with the given script (tests).
    explicit DesktopHost(nlohmann::json script);

    std::string GetFunc(std::int32_t number) override;
    HostValue Invoke(const std::string& method, const std::vector<HostValue>& args) override;
    void Pump() override;

    // Changes the script while the game runs (scripted UI runs): each member of
    // `patch` is merged into the section of that name (an object section takes
    // the members given, anything else is replaced), and that section's
    // "outcomes" queue starts again from its first entry.
    void Rescript(const nlohmann::json& patch);
    // Raises a host event at the next pump.
    void RaiseEvent(const std::string& name, const std::string& content);
    // How many times the game has called the method since this host was made.
    std::size_t CallCount(std::string_view method) const;

    static std::filesystem::path NotificationFile();

private:
    struct Delivery {
        int frames = 0;
        std::function<void(HostCallbacks&)> deliver;
    };

    // Answers after `frames` pumps (0: at the next pump).
    void Later(int frames, std::function<void(HostCallbacks&)> deliver);
    void Answer(int frames, std::int32_t id, std::string content);
    // The next outcome of a scripted section: its "outcomes" queue first, then its "outcome".
    std::string NextOutcome(const char* section, const char* fallback);
    int Delay(const char* section, int fallback) const;
    void Notify(const std::string& title, const std::string& message, std::int64_t time, bool repeat);

    nlohmann::json script_;
    std::shared_ptr<HostCallbacks> callbacks_;
    std::vector<Delivery> deliveries_;
    std::map<std::string, std::size_t> consumed_;
    std::map<std::string, std::size_t, std::less<>> calls_;
};

}  // namespace GameClient
