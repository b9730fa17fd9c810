/*
 * Collects web items and sends them as one JSON pack in a form post. Items wait in waitList until
 * Send moves them to sendList, and the pump's reply then completes what sendList holds. On each
 * path an item leaves the list before its callback runs, with its result fields already set.
 */
#include "services/web/web_manager.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/web/www_form.h"
#include "services/host/mod_native.h"
#include "services/web/en_util.h"
#include "services/web/web_request_manager.h"

nlohmann::ordered_json WebItem::ToJson() const {
    return nlohmann::ordered_json{{"A", A},
                                  {"P", P},
                                  {"M", M},
                                  {"Success", Success},
                                  {"CallBackType", static_cast<int>(CallBackType)},
                                  {"content", content},
                                  {"errorCode", errorCode}};
}

void WebManager::on_create() { _ins = this; }

void WebManager::on_destroy() {
    // An older instance destroyed after a newer one was created must not clear the newer one's
    // registration.
    if (_ins == this) _ins = nullptr;
}

void WebManager::AddItem(std::shared_ptr<WebItem> item) {
    // Null items are dropped here, so the loops over the lists can dereference without a test.
    if (item) waitList.push_back(std::move(item));
}

void WebManager::AddListItem(const std::vector<std::shared_ptr<WebItem>>& items) {
    for (const auto& item : items) AddItem(item);
}

// Drops the items without running their callbacks; a reply that arrives afterwards finds an empty
// sendList and completes nothing.
void WebManager::Reset() {
    waitList.clear();
    sendList.clear();
}

void WebManager::Send() {
    if (waitList.empty()) return;
    WebRequestManager* pump = WebRequestManager::Instance();
    if (!pump) return;  // the items wait for a pump
    // sendList may still hold items of an unanswered request; they stay in front and are packed
    // again with the new ones.
    sendList.insert(sendList.end(), waitList.begin(), waitList.end());
    waitList.clear();

    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& item : sendList) items.push_back(item->ToJson());
    const std::string pack = items.dump();
    if (isShowLog) engine::log::info("[Web] " + pack);

    engine::WWWForm form;
    form.AddField("uid", GameClient::ModNative::GetDeviceID());
    form.AddField("pack", isEncrypt ? EnUtil::Encrypt(pack) : pack);
    // The reply may arrive after this component is destroyed. The handle then tests false, and the
    // raw this pointer is not used.
    pump->SendRequest(url, form, [this, self = engine::Handle<WebManager>(this)](WebRequest& reply) {
        if (self) OnReply(reply);
    });
}

void WebManager::CompleteAll(WebCallBackType type) {
    while (!sendList.empty()) {
        // The shared pointer keeps the item alive after the erase. Reading the list anew on each
        // pass lets a callback call Reset without invalidating the loop.
        std::shared_ptr<WebItem> item = sendList.front();
        sendList.erase(sendList.begin());
        item->Success = false;
        item->CallBackType = type;
        if (item->Callback) item->Callback(*item);
    }
}

void WebManager::OnReply(WebRequest& reply) {
    if (isShowLog) {
        engine::log::info("[Web] Back Info : " + reply.content);
        engine::log::info("[Web] Error Msg : " + reply.errMsg.value_or(""));
    }
    if (reply.errMsg) {
        bool timedOut = false;
        // Only an exact match with one of the known texts counts as a timeout; other errors are
        // reported as NoConnect.
        for (std::string_view text : kTimeOutTexts) timedOut = timedOut || *reply.errMsg == text;
        CompleteAll(timedOut ? WebCallBackType::TimeOut : WebCallBackType::NoConnect);
        return;
    }
    try {
        const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(reply.content);
        if (!answer.is_array() || answer.empty()) throw std::runtime_error("the reply is not a non-empty JSON array");
        // Each item receives this same text, in JSON form: the reply [{"a":1},2] gives {"a":1},
        // and ["ok"] gives "ok" with its quotes.
        const std::string first = answer.front().dump();
        while (!sendList.empty()) {
            // Taken off the list before its callback runs, so a callback that
            // throws does not complete its item a second time.
            std::shared_ptr<WebItem> item = sendList.front();
            sendList.erase(sendList.begin());
            item->content = first;
            item->Success = true;
            item->CallBackType = WebCallBackType::Success;
            if (item->Callback) item->Callback(*item);
        }
    } catch (const std::exception& e) {
        if (isShowLog) engine::log::info(std::string("[Web] ") + e.what());
        // Reached by a malformed reply or a throwing callback. Items already completed keep their
        // success; those still in sendList end as NoConnect.
        CompleteAll(WebCallBackType::NoConnect);
    }
}
