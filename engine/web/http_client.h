#pragma once
// Non-blocking HTTP requests for the frame loop. A client owns its transfers;
// start() queues one and returns at once, poll() (called once a frame from
// the thread that owns the client) moves every transfer on without blocking
// and calls the handler of each finished one on that thread.
//
// Security rules, fixed for every request:
// - https only, with the peer's certificate and host name always verified
//   against the system's trusted certificates; plain http is accepted only
//   for loopback hosts (127.0.0.0/8, ::1, localhost), so local test servers work.
// - Redirects are not followed.
// - A transfer that cannot connect within the connect time-out, or is not done
//   within the total time-out, ends with a Timeout error.
//
// Destroying the client ends its unfinished transfers without calling their
// handlers.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpErrorKind {
    None,
    // The address is refused before anything is sent (not http(s), plain http to
    // a host that is not loopback, malformed).
    BadAddress,
    // Name lookup, connection, reading or writing failed.
    Network,
    // The connect or total time-out ran out.
    Timeout,
    // The peer's certificate or host name did not verify.
    Certificate,
    // The peer answered with status 400 or above.
    Status,
    // The reply was larger than the client accepts.
    TooLarge,
};

std::string_view to_string(HttpErrorKind kind);

struct HttpRequest {
    // "GET" or "POST".
    std::string method = "POST";
    std::string url;
    // Header lines as "Name: value".
    std::vector<std::string> headers;
    // Sent as one body with its Content-Length (never chunked); POST only.
    std::string body;
};

struct HttpReply {
    // The HTTP status, 0 when no status line arrived.
    long status = 0;
    // The raw header block of the last response, status line included.
    std::string headers;
    // The raw body bytes.
    std::string body;
    HttpErrorKind error_kind = HttpErrorKind::None;
    // Empty when the request succeeded; otherwise a readable reason.
    std::string error;

    bool ok() const { return error_kind == HttpErrorKind::None; }
    // The value of the first header of that name (case ignored), empty when absent.
    std::string header(std::string_view name) const;
};

struct HttpClientOptions {
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
    // Replies above this many body bytes end with TooLarge.
    std::size_t max_body_bytes = 64u << 20;
};

class HttpClient {
public:
    using Handler = std::function<void(HttpReply&)>;
    using Id = std::uint64_t;

    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request. A refused address does not throw: its handler gets a
    // BadAddress reply at the next poll, like every other outcome.
    Id start(HttpRequest request, Handler handler);
    // A POST of `body` with the given header lines.
    Id post(std::string url, std::vector<std::string> headers, std::string body, Handler handler);
    // Moves the transfers on and calls the handlers of the finished ones. An
    // exception thrown by a handler is logged and the other handlers still run.
    // Returns the number of handlers called.
    std::size_t poll();
    // Ends a transfer without calling its handler; false when it is not running.
    bool cancel(Id id);
    // Transfers not yet handed to their handler.
    std::size_t pending() const;

    const HttpClientOptions& options() const { return options_; }

private:
    struct Transfer;
    struct Multi;

    void finish(Transfer& transfer, int curl_code);

    HttpClientOptions options_;
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    Id next_id_ = 1;
};

// True for the loopback hosts that may be reached over plain http.
bool is_loopback_host(std::string_view host);

}  // namespace engine
