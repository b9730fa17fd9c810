#pragma once
// A batching queue over WebRequestManager: items added during a frame are sent
// together at the next frame as one form post of the device id ("uid") and the
// items as a JSON array ("pack", AES-sealed by EnUtil when isEncrypt), and every
// sent item is completed from the reply.
//
// Each post carries every item not yet completed, so an item goes out again
// with later posts until a reply completes it; the first reply completes all
// items sent so far. Every item receives the reply array's first element.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

struct WebRequest;

enum class WebCallBackType { Success = 0, NoConnect = 1, TimeOut = 2 };

struct WebItem {
    std::string A;
    nlohmann::ordered_json P = nlohmann::ordered_json::array();
    std::string M;
    std::function<void(WebItem&)> Callback;
    bool Success = false;
    WebCallBackType CallBackType = WebCallBackType::Success;
    std::string content;
    std::string errorCode;

    // The item as it goes into the pack (every field but the callback, in order).
    nlohmann::ordered_json ToJson() const;
};

class WebManager : public engine::Component {
public:
    // The queue's address; the shop's backend address (Interface.url) when set.
    static inline std::string url;
    // The texts of a transfer error that count as a time-out.
    static constexpr std::string_view kTimeOutTexts[] = {"Time Out", "网络请求超时"};

    static WebManager* Ins() { return _ins; }

    bool isShowLog = false;
    bool isEncrypt = false;

    static void AddItem(std::shared_ptr<WebItem> item);
    static void AddListItem(const std::vector<std::shared_ptr<WebItem>>& items);
    // Sends every waiting item (the per-frame step); nothing when none waits or
    // when there is no WebRequestManager to send through.
    void Send();

    static std::size_t Waiting() { return waitList.size(); }
    static std::size_t Sent() { return sendList.size(); }
    // Drops every waiting and sent item without completing it.
    static void Reset();

    static void describe(engine::TypeBuilder<WebManager>& t) {
        t.field("isShowLog", &WebManager::isShowLog).field("isEncrypt", &WebManager::isEncrypt);
    }

protected:
    void on_create() override;
    void on_update() override { Send(); }
    void on_destroy() override;

private:
    void OnReply(WebRequest& reply);
    static void CompleteAll(WebCallBackType type);

    static inline WebManager* _ins = nullptr;
    static inline std::vector<std::shared_ptr<WebItem>> waitList;
    static inline std::vector<std::shared_ptr<WebItem>> sendList;
};
