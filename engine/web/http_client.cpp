/*
 * Runs HTTP requests side by side on libcurl's multi interface, driven by a caller that calls
 * poll() regularly. start() checks the address and method, fills a Transfer and adds it to the
 * multi handle; poll() moves the data, has finish() turn libcurl's result into the reply, and then
 * calls the handlers. Handlers run only inside poll(), also for requests that start() refused.
 * libcurl keeps pointers into a Transfer, so each one stays at its heap address until it is
 * delivered, cancelled or dropped with the client.
 */
#include "engine/web/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/log.h"

namespace engine {
namespace {

// curl_global_init has to come before other use of libcurl; call_once lets clients made on several
// threads share one initialisation.
void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool iequals(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// Splits an address into scheme and host; false when it does not parse.
bool split_address(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* u = curl_url();
    if (!u) return false;
    // Without flags libcurl guesses no scheme, so an address that starts with the host does not
    // parse.
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
        curl_free(part);
    } else {
        ok = false;
    }
    part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    } else {
        ok = false;
    }
    curl_url_cleanup(u);
    return ok;
}

// Why an address is refused, or empty when it may be requested.
std::string address_refusal(const std::string& url) {
    std::string scheme, host;
    if (!split_address(url, scheme, host)) return "Malformed address: " + url;
    if (iequals(scheme, "https")) return {};
    if (iequals(scheme, "http")) {
        if (is_loopback_host(host)) return {};
        return "Plain http is only allowed to loopback hosts: " + url;
    }
    return "Unsupported address scheme: " + url;
}

}  // namespace

std::string_view to_string(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::None: return "none";
        case HttpErrorKind::BadAddress: return "bad address";
        case HttpErrorKind::Network: return "network";
        case HttpErrorKind::Timeout: return "timeout";
        case HttpErrorKind::Certificate: return "certificate";
        case HttpErrorKind::Status: return "status";
        case HttpErrorKind::TooLarge: return "too large";
    }
    return "unknown";
}

bool is_loopback_host(std::string_view host) {
    // libcurl returns an IPv6 host with its brackets, hence the two spellings of ::1.
    if (iequals(host, "localhost") || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8 as four dotted decimal parts.
    if (host.substr(0, 4) != "127.") return false;
    int parts = 0;
    std::size_t i = 0;
    // With <= a host that ends in a dot gets one more round, whose empty part is refused. After an
    // ordinary last part i is size + 1 and the loop ends.
    while (i <= host.size()) {
        const std::size_t dot = std::min(host.find('.', i), host.size());
        const std::string_view part = host.substr(i, dot - i);
        // At most three digits also means that stoi below cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        if (std::stoi(std::string(part)) > 255) return false;
        ++parts;
        i = dot + 1;
    }
    return parts == 4;
}

std::string HttpReply::header(std::string_view name) const {
    std::size_t start = 0;
    while (start < headers.size()) {
        std::size_t end = headers.find('\n', start);
        if (end == std::string::npos) end = headers.size();
        const std::string_view line(headers.data() + start, end - start);
        const std::size_t colon = line.find(':');
        // The first matching line wins. Lines are split at '\n' only, so trim also takes off the
        // carriage return before it.
        if (colon != std::string_view::npos && iequals(trim(line.substr(0, colon)), name))
            return trim(line.substr(colon + 1));
        start = end + 1;
    }
    // A missing header and one with an empty value look the same to the caller.
    return {};
}

// Owns the multi handle. If libcurl gives none, the null is kept and start() refuses each request.
struct HttpClient::Multi {
    CURLM* handle = nullptr;
    Multi() {
        init_curl_once();
        handle = curl_multi_init();
    }
    ~Multi() {
        if (handle) curl_multi_cleanup(handle);
    }
};

// One request with its reply and its libcurl handles. libcurl holds raw pointers to this object,
// its message buffer and the request body, so it must not be moved or copied while the transfer
// runs.
struct HttpClient::Transfer {
    Id id = 0;
    HttpRequest request;
    Handler handler;
    HttpReply reply;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    std::size_t max_body = 0;
    bool finished = false;
    bool too_large = false;
    char message[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (header_list) curl_slist_free_all(header_list);
    }

    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Tested before the append: with a limit of 100 and 90 bytes held, a piece of 10 still
        // fits and one of 11 stops the transfer.
        if (t->reply.body.size() + n > t->max_body) {
            t->too_large = true;
            return 0;  // aborts the transfer
        }
        t->reply.body.append(data, n);
        return n;
    }

    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // An interim response (100 Continue) is followed by the real one: keep the last block only.
        if (n >= 5 && std::string_view(data, 5) == "HTTP/") t->reply.headers.clear();
        // libcurl passes one header line per call with its line end, which HttpReply::header()
        // needs to split them again.
        t->reply.headers.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(HttpClientOptions options) : options_(options), multi_(std::make_unique<Multi>()) {}

HttpClient::~HttpClient() {
    // Easy handles have to leave the multi handle before they are cleaned up. Handlers of requests
    // still waiting are not called.
    for (auto& t : transfers_)
        if (t->easy && multi_->handle) curl_multi_remove_handle(multi_->handle, t->easy);
    transfers_.clear();
}

HttpClient::Id HttpClient::post(std::string url, std::vector<std::string> headers, std::string body, Handler handler) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    return start(std::move(request), std::move(handler));
}

// Returns an id in every case. A refused request is stored as finished with its error, so the
// caller learns of it through the handler at the next poll(), not from inside start().
HttpClient::Id HttpClient::start(HttpRequest request, Handler handler) {
    auto t = std::make_unique<Transfer>();
    t->id = next_id_++;
    t->request = std::move(request);
    t->handler = std::move(handler);
    t->max_body = options_.max_body_bytes;
    // The reference stays good after the push_back, which moves the pointer and not the Transfer.
    Transfer& r = *t;
    transfers_.push_back(std::move(t));

    const bool post = iequals(r.request.method, "POST");
    std::string refusal = address_refusal(r.request.url);
    if (refusal.empty() && !post && !iequals(r.request.method, "GET"))
        refusal = "Unsupported request method: " + r.request.method;
    if (refusal.empty() && !multi_->handle) refusal = "Cannot start a request";
    if (refusal.empty()) {
        r.easy = curl_easy_init();
        if (!r.easy) refusal = "Cannot start a request";
    }
    if (!refusal.empty()) {
        // Every refusal gets this kind, an unsupported method or a missing handle included; the
        // error text tells them apart.
        r.reply.error_kind = HttpErrorKind::BadAddress;
        r.reply.error = std::move(refusal);
        r.finished = true;
        return r.id;
    }

    CURL* c = r.easy;
    curl_easy_setopt(c, CURLOPT_URL, r.request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which do not go well with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A redirect comes back as a reply with its 3xx status. Following it would request an address
    // that address_refusal() has not checked.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Verification is never switched off; the system's trusted certificates are libcurl's default.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.total_timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, r.message);
    // Lets poll() get from an easy handle back to its Transfer.
    curl_easy_setopt(c, CURLOPT_PRIVATE, &r);
    for (const auto& line : r.request.headers) r.header_list = curl_slist_append(r.header_list, line.c_str());
    if (post) {
        // One body with its length; an empty "Expect:" skips the 100-continue round trip.
        r.header_list = curl_slist_append(r.header_list, "Expect:");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so the body must stay unchanged until the transfer
        // ends. Its size is given separately, so it may contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, r.request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.request.body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, r.header_list);
    if (curl_multi_add_handle(multi_->handle, c) != CURLM_OK) {
        r.reply.error_kind = HttpErrorKind::Network;
        r.reply.error = "Cannot start a request";
        r.finished = true;
    }
    return r.id;
}

// Fills in the reply from libcurl's result and takes the easy handle out of the multi handle. The
// status is 0 when no response arrived.
void HttpClient::finish(Transfer& t, int curl_code) {
    const auto code = static_cast<CURLcode>(curl_code);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.reply.status);
    // The message buffer can be empty after an error; the general text for the code is used then.
    const std::string reason = *t.message ? std::string(t.message) : std::string(curl_easy_strerror(code));
    if (code == CURLE_OK) {
        // For libcurl a 404 is a completed transfer, so error statuses are sorted out here.
        // Anything below 400, redirects included, sets no error.
        if (t.reply.status >= 400) {
            t.reply.error_kind = HttpErrorKind::Status;
            t.reply.error = "HTTP " + std::to_string(t.reply.status);
        }
    } else if (t.too_large) {
        // When on_body returns 0, libcurl reports a write error; the flag tells that case from
        // other failures.
        t.reply.error_kind = HttpErrorKind::TooLarge;
        t.reply.error = "Reply larger than " + std::to_string(t.max_body) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        t.reply.error_kind = HttpErrorKind::Timeout;
        t.reply.error = "Request timed out: " + reason;
    } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE) {
        t.reply.error_kind = HttpErrorKind::Certificate;
        t.reply.error = "Certificate check failed: " + reason;
    } else {
        t.reply.error_kind = HttpErrorKind::Network;
        t.reply.error = reason;
    }
    curl_multi_remove_handle(multi_->handle, t.easy);
    t.finished = true;
}

// Does not wait for the network: it does what is possible now, so transfers advance only as often
// as it is called. The result counts finished requests, with or without a handler.
std::size_t HttpClient::poll() {
    if (transfers_.empty()) return 0;
    if (multi_->handle) {
        int running = 0;
        curl_multi_perform(multi_->handle, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_->handle, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // msg is no longer valid once finish() removes the handle, so the result is passed by
            // value and msg is not used afterwards.
            if (t && !t->finished) finish(*t, msg->data.result);
        }
    }
    // Handlers may start or cancel requests: take the finished ones out first.
    std::vector<std::unique_ptr<Transfer>> done;
    // Requests that finish in the same call are delivered in the order they were started.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if ((*it)->finished) {
            done.push_back(std::move(*it));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : done) {
        if (!t->handler) continue;
        // An exception is logged and stops here, so the remaining handlers still run.
        try {
            t->handler(t->reply);
        } catch (const std::exception& e) {
            log::exception(e);
        } catch (...) {
            log::exception("Unknown exception in a request handler");
        }
    }
    return done.size();
}

// Drops a request without calling its handler. The result is false for an unknown id and for a
// request that poll() has already taken out, even if its handler has yet to run.
bool HttpClient::cancel(Id id) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if ((*it)->id != id) continue;
        // A finished transfer has already left the multi handle in finish(), or never got into it.
        if ((*it)->easy && !(*it)->finished) curl_multi_remove_handle(multi_->handle, (*it)->easy);
        transfers_.erase(it);
        return true;
    }
    return false;
}

// Refused requests count too, until poll() delivers them.
std::size_t HttpClient::pending() const { return transfers_.size(); }

}  // namespace engine
