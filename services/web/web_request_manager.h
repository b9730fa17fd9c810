#pragma once
// A pump of HTTP requests: sends GET requests or form posts, polls them every
// frame, gives up on one after Timeout seconds of unscaled time (aborting its
// transfer), checks the reply for emptiness and a minimum length, decrypts it
// when the web queue encrypts, and calls each request's callback once.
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

struct WebRequest {
    std::shared_ptr<WebTransfer> www;
    // Unscaled seconds when made.
    float startTime = 0.0f;
    std::function<void(WebRequest&)> callback;
    std::string content;
    std::optional<std::string> errMsg;

    bool Success() const { return !errMsg; }
};

class WebRequestManager : public engine::Component {
public:
    static constexpr std::string_view kEmptyReply = "网络返回数据为空……";
    static constexpr std::string_view kBadFormat = "数据格式出错";
    static constexpr std::string_view kTimedOut = "网络请求超时";
    // Replies of at most this many characters are refused.
    static constexpr std::size_t kMinReplyLength = 20;

    // The instance made last (null when there is none).
    static WebRequestManager* Instance() { return _instance; }

    float Timeout = 5.0f;

    // A form post of `form` to url (nothing when url is none).
    void SendRequest(const std::optional<std::string>& url, const engine::WWWForm& form,
                     std::function<void(WebRequest&)> callback);
    // A GET request of url (nothing when url is none).
    void SendRequest(const std::optional<std::string>& url, std::function<void(WebRequest&)> callback);
    // Empties both lists; the transfers are ended and their callbacks never called.
    void Clear();
    // Empties the running list, as Clear does.
    void Dispose();

    std::size_t Pending() const { return addList.size() + requestList.size(); }
    // Transfers still running on the client.
    std::size_t RunningTransfers() const { return client_.pending(); }

    static void describe(engine::TypeBuilder<WebRequestManager>& t) { t.field("Timeout", &WebRequestManager::Timeout); }

protected:
    void on_create() override;
    void on_update() override;
    void on_destroy() override;

private:
    void Add(const std::string& url, const engine::WWWForm* form, std::function<void(WebRequest&)> callback);
    // Fills content or errMsg from a finished transfer.
    static void Finish(WebRequest& request);

    static inline WebRequestManager* _instance = nullptr;
    engine::HttpClient client_;
    std::vector<std::shared_ptr<WebRequest>> addList;
    std::vector<std::shared_ptr<WebRequest>> requestList;
};
