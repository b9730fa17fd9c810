#pragma once
// The client's own pump of HTTP requests: a network test before sending, a
// time-out of TimeOut real seconds (the transfer is then aborted), and no
// checks of the reply.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "engine/web/http_client.h"
#include "engine/web/www_form.h"
#include "services/web/web_transfer.h"

namespace GameClient {

struct WebRequest {
    std::function<void(WebRequest&)> callback;
    // Real seconds since the application started, when made.
    float stratTime = 0.0f;
    // Null for a request that was never sent.
    std::shared_ptr<WebTransfer> www;
    std::optional<std::string> errMsg;
    std::string content;

    bool Success() const { return !errMsg; }
};

// Whether the device has a network connection: an interface other than the
// loopback one is up with an address.
bool NetworkReachable();

class WebRequestMgr : public engine::Component {
public:
    static constexpr std::string_view kNoNetwork = "Network not avaliable!";
    static constexpr std::string_view kTimedOut = "Connection timeout!";

    static WebRequestMgr* Ins() { return _ins; }
    // Real seconds since the application started.
    static float RealtimeSinceStartup();
    // Replaces the network test (tests); unset, NetworkReachable decides.
    static inline std::function<bool()> Reachability;

    float TimeOut = 10.0f;

    void SendRequest(const std::optional<std::string>& url, std::function<void(WebRequest&)> callback);
    // A form post with a form, a GET without one; without a network the
    // callback gets a request that failed with "Network not avaliable!" at once.
    void SendRequest(const std::optional<std::string>& url, const engine::WWWForm* form,
                     std::function<void(WebRequest&)> callback);
    // Empties both lists; the transfers are ended and their callbacks never called.
    void Clear();
    void Dispose();

    std::size_t Pending() const { return addList.size() + requestList.size(); }
    // Transfers still running on the client.
    std::size_t RunningTransfers() const { return client_.pending(); }

    static void describe(engine::TypeBuilder<WebRequestMgr>& t) { t.field("TimeOut", &WebRequestMgr::TimeOut); }

protected:
    void on_create() override;
    void on_update() override;
    void on_destroy() override;

private:
    static inline WebRequestMgr* _ins = nullptr;
    engine::HttpClient client_;
    std::vector<std::shared_ptr<WebRequest>> addList;
    std::vector<std::shared_ptr<WebRequest>> requestList;
};

}  // namespace GameClient
