/*
 * Start issues a GET or a form post and returns a shared record, which the client's handler fills
 * during a later poll. The handler holds the record weakly, so the pump's request is what keeps it
 * alive. Time-outs are left to the pumps, which call Abort.
 */
#include "services/web/web_transfer.h"

std::shared_ptr<WebTransfer> WebTransfer::Start(engine::HttpClient& client, const std::string& url,
                                                const engine::WWWForm* form) {
    auto transfer = std::make_shared<WebTransfer>();
    engine::HttpRequest request;
    request.url = url;
    if (form) {
        request.method = "POST";
        request.headers.push_back("Content-Type: " + std::string(engine::WWWForm::kContentType));
        request.body = form->encoded();
    } else {
        request.method = "GET";
    }
    // The reply lands in the shared record; a pump that dropped the record
    // leaves it to this handler alone.
    transfer->id = client.start(std::move(request),
                                [weak = std::weak_ptr<WebTransfer>(transfer)](engine::HttpReply& reply) {
                                    if (auto t = weak.lock()) {
                                        t->reply = std::move(reply);
                                        // Pumps read the reply only once this is set, so it
                                        // follows the move.
                                        t->done = true;
                                    }
                                });
    return transfer;
}

void WebTransfer::Abort(engine::HttpClient& client, const std::shared_ptr<WebTransfer>& transfer) {
    // A null or finished transfer has nothing to cancel.
    if (transfer && !transfer->done) client.cancel(transfer->id);
}
