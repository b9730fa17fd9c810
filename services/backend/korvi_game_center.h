#pragma once
// The game's client of the backend service: play sessions, session and account
// events kept in small files in the persistent data folder and uploaded in
// batches, the heartbeat, the server configuration received with the upload
// replies, and one generic request through which pay orders and redeem codes
// talk to the same service.
//
// All state but the component's three timers is static and lives for the run;
// the component (on a persistent object "KorviGameCenter" made by Init) polls
// the transport and runs the timers every frame. Main thread only.
//
// Files under the persistent data folder (JSON, UTF-8, each written atomically):
//   korvigame/param          {"hbInterval": n, "isValid": true when valid}
//   korvigame/config         the last server configuration object
//   korvigame/session        {"se": session id, "start": s, "last": s}
//   korvigame/event/<second> array of events; the name is the Unix second the
//                            file was started (raised by one until free)
//   korvigame/event/pending  events recorded while an upload was under way
// An event or pending file that does not parse as an array is set aside as
// "<name>.bad" and kept, never sent or overwritten.
//
// The service base address is the deployment setting "backend_url" (an https
// address; http only for a loopback host; a trailing slash is dropped).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/web/http_client.h"
#include "foundation/json/json.h"
#include "services/backend/korvi_game_config.h"

class KorviGameCenter : public engine::Component {
public:
    using JObject = KorviPlugin::Data::Json::JObject;
    using JArray = KorviPlugin::Data::Json::JArray;
    using JToken = KorviPlugin::Data::Json::JToken;
    template <class T>
    using JRef = KorviPlugin::Data::Json::JRef<T>;

    // Exactly one of the three is meaningful: a network error text, a service
    // error text, or the result (a none node when the reply has no "P").
    using ApiHandler = std::function<void(const std::optional<std::string>& netErr,
                                          const std::optional<std::string>& err, const JRef<JToken>& result)>;

    static constexpr const char* PATH_CONFIG = "korvigame/config";
    static constexpr const char* PATH_PARAM = "korvigame/param";
    static constexpr const char* PATH_SESSION = "korvigame/session";
    static constexpr const char* PATH_ROOT = "korvigame";
    static constexpr const char* PATH_EVENT = "korvigame/event";
    static constexpr const char* PATH_PENDING = "korvigame/event/pending";
    // Plain stored settings of an older release, read once and deleted.
    static constexpr const char* PREF_SE_LOG = "Korvi_SESSION_LOG";
    static constexpr const char* PREF_SE_NOW = "Korvi_SESSION_NOW";
    static constexpr const char* PREF_SE_ALIVE = "Korvi_ALIVE";
    static constexpr const char* PREF_HB_INTERVAL = "Korvi_HB_INTERVAL";
    static constexpr const char* PREF_CONFIG = "Korvi_CONFIG";
    // Seconds of absence that end a session.
    static constexpr std::int64_t SESSION_INTERVAL = 30;
    // Events per event file and per upload.
    static constexpr int LOG_BATCH_LIMIT = 50;
    // Seconds between upload starts.
    static constexpr std::int64_t LOG_SEND_INTERVAL = 5;
    // Age at which an event file is deleted at rotation (14 days).
    static constexpr std::int64_t LOG_KEEP_SECONDS = 14 * 24 * 3600;

    // Raised with the server configuration (at every Init and upload reply).
    static engine::Event<void(const JRef<JObject>&)> OnConfigInited;

    // Starts or resumes (see the class comment); the first call of the run reads
    // the stored values. Keeps `config` as AppConfig.
    static void Init(std::shared_ptr<const KorviGameConfig> config);
    // Records a "login" event unless `uid` is the current account id.
    static void SetAccount(const std::string& uid, const std::string& name);
    // Once per installation: marks it valid, saves the param file, records "valid".
    static void SetValid();
    // Records one event.
    static void AddLog(JRef<JObject> log);
    // Posts {"P": params} (raw DEFLATE) to <base>/api/<api in lower case, "." as "/">.
    static void RequestAPI(const std::string& api, JRef<JObject> params, ApiHandler handler);
    // "Feedback.RedPoint": the handler gets true only for a true boolean result.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> handler);
    // Starts an upload of the oldest event file; false when none started.
    static bool SendLogs();

    static std::string FeedBackURL();
    static std::string GetShareUrl();
    static std::string GetBindUrl(const std::string& peluAppId, const std::string& peluToken,
                                  const std::string& gameToken);
    static std::string CheckUpdateURL();

    static const std::optional<std::string>& CurUid();
    static std::shared_ptr<const KorviGameConfig> AppConfig();
    static JRef<JObject> Config();
    static bool IsValid();
    static const std::string& SessionID();
    static std::int32_t HeartbeatInterval();
    static bool IsSendingLog();
    static const std::string& CurrentLogFile();

    // The service base address setting ("" when unset).
    static std::string BaseURL();

    // Whether the network is reachable (default: always). The host replaces it.
    static std::function<bool()> IsNetworkReachable;
    // Replaces the transport's options for the following requests (tests use
    // short time-outs). The defaults are 10 s to connect and 30 s in all.
    static void SetTransportOptions(engine::HttpClientOptions options);
    // Forgets the run's static state and ends every request without calling
    // back, as at the start of a new process.
    static void ResetRun();
    // Moves the requests on and calls the finished ones back; the component
    // does it every frame.
    static void PollRequests();

protected:
    void on_update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

private:
    float heartbeatTimer = 0.0f;
    float checkSendLogTimer = 100.0f;
    std::int64_t lastSendLog = 0;
    float setAliveTimer = 100.0f;
};
