#pragma once
// One HTTP transfer of a request pump: started on the pump's client, finished
// when the client hands over the reply (the pump polls the client each frame).
#include <memory>
#include <optional>
#include <string>

#include "engine/web/http_client.h"
#include "engine/web/www_form.h"

struct WebTransfer {
    engine::HttpClient::Id id = 0;
    bool done = false;
    engine::HttpReply reply;

    // A form post of `form` to url, or a GET without one.
    static std::shared_ptr<WebTransfer> Start(engine::HttpClient& client, const std::string& url,
                                              const engine::WWWForm* form);
    // Ends an unfinished transfer (its reply is never read).
    static void Abort(engine::HttpClient& client, const std::shared_ptr<WebTransfer>& transfer);
    // Ends the transfers of a list of request records and empties it.
    template <class Requests>
    static void AbortAll(engine::HttpClient& client, Requests& requests) {
        for (const auto& request : requests) Abort(client, request->www);
        requests.clear();
    }
    // The engine's error text, empty when the transfer succeeded.
    const std::string& error() const { return reply.error; }
    const std::string& text() const { return reply.body; }
};
