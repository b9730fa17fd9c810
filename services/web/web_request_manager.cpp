/*
 * Add starts the transfer at once and parks the request in addList; each on_update polls the
 * client, moves addList into requestList and walks that list for requests that are done or
 * overdue. Callbacks run inside this walk and may send again, since a new request only reaches
 * addList and waits for the next frame. Finish turns a reply into content or errMsg, and the error
 * alone decides Success.
 */
#include "services/web/web_request_manager.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "engine/scene/time.h"
#include "services/web/en_util.h"
#include "services/web/web_manager.h"

void WebRequestManager::on_create() { _instance = this; }

void WebRequestManager::on_destroy() {
    // A newer instance that has already taken the place keeps it.
    if (_instance == this) _instance = nullptr;
}

void WebRequestManager::SendRequest(const std::optional<std::string>& url, const engine::WWWForm& form,
                                    std::function<void(WebRequest&)> callback) {
    if (url) Add(*url, &form, std::move(callback));
}

void WebRequestManager::SendRequest(const std::optional<std::string>& url, std::function<void(WebRequest&)> callback) {
    if (url) Add(*url, nullptr, std::move(callback));
}

void WebRequestManager::Add(const std::string& url, const engine::WWWForm* form,
                            std::function<void(WebRequest&)> callback) {
    auto request = std::make_shared<WebRequest>();
    request->www = WebTransfer::Start(client_, url, form);
    request->startTime = time().unscaled_time();
    request->callback = std::move(callback);
    addList.push_back(std::move(request));
}

void WebRequestManager::Clear() {
    WebTransfer::AbortAll(client_, requestList);
    WebTransfer::AbortAll(client_, addList);
}

void WebRequestManager::Dispose() { WebTransfer::AbortAll(client_, requestList); }

void WebRequestManager::Finish(WebRequest& request) {
    const WebTransfer& www = *request.www;
    // The error goes first: a failed transfer without a body would otherwise be reported as an
    // empty reply.
    if (!www.error().empty()) {
        request.errMsg = www.error();
    } else if (www.text().empty()) {
        // Counted by utf16::length, not in bytes: 20 is refused, 21 passes.
        request.errMsg = std::string(kEmptyReply);
    } else if (engine::utf16::length(www.text()) > kMinReplyLength) {
        const WebManager* queue = WebManager::Ins();
        if (queue && queue->isEncrypt) {
            // A reply that does not decrypt is this request's failure, not the frame's.
            try {
                request.content = EnUtil::Decrypt(www.text());
            } catch (const std::exception& e) {
                request.errMsg = std::string("reply does not decrypt: ") + e.what();
            }
        } else {
            request.content = www.text();
        }
    } else {
        request.errMsg = std::string(kBadFormat);
    }
}

void WebRequestManager::on_update() {
    client_.poll();
    const float now = time().unscaled_time();
    requestList.insert(requestList.end(), addList.begin(), addList.end());
    addList.clear();
    for (std::size_t i = 0; i < requestList.size();) {
        std::shared_ptr<WebRequest> request = requestList[i];
        // Tested before the time-out, so a reply handed over by this frame's poll counts however
        // late it is. With Timeout 5, a request started at 10.0 still waits at 15.0 and ends on
        // the first frame after that.
        if (request->www->done) {
            // Erased before the callback, which may itself call Clear; i stays, as it now indexes
            // the next request.
            requestList.erase(requestList.begin() + static_cast<std::ptrdiff_t>(i));
            Finish(*request);
            // The callback finds www null and has content and errMsg to go by.
            request->www.reset();
            if (request->callback) request->callback(*request);
        } else if (now > request->startTime + Timeout) {
            requestList.erase(requestList.begin() + static_cast<std::ptrdiff_t>(i));
            WebTransfer::Abort(client_, request->www);
            request->www.reset();
            request->errMsg = std::string(kTimedOut);
            if (request->callback) request->callback(*request);
        } else {
            ++i;
        }
    }
}
