#include "engine/web/web_request.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <cctype>

#include <mutex>

#include "engine/files/files.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr std::size_t kMaxBodyBytes = 256u << 20;

// Called by libcurl for each piece received. Returning fewer bytes than offered makes
// curl_easy_perform fail, so fetch() then drops the partial body.
std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    if (body->size() + n > kMaxBodyBytes) return 0;  // aborts the transfer
    body->append(data, n);
    return n;
}

bool loopback_host(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost") return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string redirect_protocols(const std::string& url) {
    if (url.rfind("http://", 0) != 0) return "https";
    std::string host;
    // If parsing fails, host stays empty and the result falls back to the stricter "https".
    if (CURLU* parsed = curl_url()) {
        char* part = nullptr;
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part)
            host = part;
        curl_free(part);
        curl_url_cleanup(parsed);
    }
    return loopback_host(host) ? "http,https" : "https";
}

std::string file_url_path(const std::string& url) {
    constexpr std::string_view kScheme = "file://";
    if (url.compare(0, kScheme.size(), kScheme) != 0) return {};
    return url.substr(kScheme.size());
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {
    // The worker gets its own copy of the URL and touches no member. std::launch::async matters: a
    // deferred task would never report ready to done(). Destroying the future waits for a worker
    // that is still running.
    future_ = std::async(std::launch::async, [u = url_] { return fetch(u); });
}

std::shared_ptr<WebRequest> WebRequest::get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::get_blocking(std::string url) {
    auto request = get(std::move(url));
    request->wait();
    return request;
}

bool WebRequest::done() const {
    // result_ is tested first because get() leaves the future invalid, and wait_for() must not be
    // called on it then.
    return result_.has_value() || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void WebRequest::wait() { result(); }

const WebRequest::Result& WebRequest::result() {
    // A future yields its value only once, so the Result is kept for later calls. No lock guards
    // this step.
    if (!result_) result_ = future_.get();
    return *result_;
}

const std::string& WebRequest::error() { return result().error; }
const std::string& WebRequest::text() { return result().body; }
long WebRequest::status() { return result().status; }

WebRequest::Result WebRequest::fetch(const std::string& url) {
    Result r;
    if (url.rfind("file://", 0) == 0) {
        const std::string path = file_url_path(url);
        bool too_large = false;
        if (auto body = files::try_read_capped(path, kMaxBodyBytes, &too_large)) {
            r.body = std::move(*body);
            // Files have no HTTP status; a successful read reports 200, a failed one leaves 0.
            r.status = 200;
        } else {
            r.error = (too_large ? "File too large " : "Cannot read file ") + path;
        }
        return r;
    }
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        r.error = "Unsupported URL: " + url;
        return r;
    }
    init_curl_once();
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "Cannot start a request";
        return r;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for time-outs, which is unsafe when requests run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    const std::string redirects = redirect_protocols(url);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirects.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    // The status must be read before the cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        r.error = *message ? message : curl_easy_strerror(code);
        r.body.clear();  // whatever arrived before the failure is not the resource
    } else if (r.status >= 400) {
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    return r;
}

}  // namespace engine
