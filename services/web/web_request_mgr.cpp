/*
 * SendRequest tests the network first: without one it fails the request on the spot, otherwise it
 * starts the transfer and parks the request in addList. Each on_update polls the client, takes
 * addList into requestList and completes what is done or older than TimeOut. Ages are measured on
 * a steady clock shared by all instances, not on the engine's frame time.
 */
#include "services/web/web_request_mgr.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

namespace GameClient {

bool NetworkReachable() {
    ifaddrs* list = nullptr;
    // A failed query counts as no network, and there is then no list to free.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface may be listed without an address, so ifa_addr can be null.
        found = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
                !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

float WebRequestMgr::RealtimeSinceStartup() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

void WebRequestMgr::on_create() {
    _ins = this;
    // The clock counts from its first call, so this starts it before the first request is timed.
    RealtimeSinceStartup();
}

void WebRequestMgr::on_destroy() {
    if (_ins == this) _ins = nullptr;
}

void WebRequestMgr::SendRequest(const std::optional<std::string>& url, std::function<void(WebRequest&)> callback) {
    SendRequest(url, nullptr, std::move(callback));
}

void WebRequestMgr::SendRequest(const std::optional<std::string>& url, const engine::WWWForm* form,
                                std::function<void(WebRequest&)> callback) {
    if (!url) return;
    const bool reachable = Reachability ? Reachability() : NetworkReachable();
    if (!reachable) {
        if (callback) {
            // This record lives on the stack and its callback runs before SendRequest returns, so
            // the callback must not keep a reference to it.
            WebRequest failed;
            failed.stratTime = RealtimeSinceStartup();
            failed.errMsg = std::string(kNoNetwork);
            callback(failed);
        }
        return;
    }
    auto request = std::make_shared<WebRequest>();
    request->callback = std::move(callback);
    request->stratTime = RealtimeSinceStartup();
    request->www = WebTransfer::Start(client_, *url, form);
    addList.push_back(std::move(request));
}

void WebRequestMgr::Clear() {
    WebTransfer::AbortAll(client_, requestList);
    WebTransfer::AbortAll(client_, addList);
}

// Requests still in addList are left alone and join the running list at the next update.
void WebRequestMgr::Dispose() { WebTransfer::AbortAll(client_, requestList); }

void WebRequestMgr::on_update() {
    client_.poll();
    requestList.insert(requestList.end(), addList.begin(), addList.end());
    addList.clear();
    const float now = RealtimeSinceStartup();
    for (std::size_t i = 0; i < requestList.size();) {
        // Holds the record through its callback after the erase below drops it from the list.
        std::shared_ptr<WebRequest> request = requestList[i];
        if (request->www->done) {
            requestList.erase(requestList.begin() + static_cast<std::ptrdiff_t>(i));
            // An empty body without an error is a success with empty content.
            if (!request->www->error().empty()) request->errMsg = request->www->error();
            else request->content = request->www->text();
            if (request->callback) request->callback(*request);
        } else if (now > request->stratTime + TimeOut) {
            requestList.erase(requestList.begin() + static_cast<std::ptrdiff_t>(i));
            WebTransfer::Abort(client_, request->www);
            request->errMsg = std::string(kTimedOut);
            if (request->callback) request->callback(*request);
        } else {
            ++i;
        }
    }
}

}  // namespace GameClient
