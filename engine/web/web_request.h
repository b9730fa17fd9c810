#pragma once
// A GET of a URL: "file://" paths are read from disk, "http://" and "https://"
// through libcurl (certificates always verified). The request runs on a worker
// thread; poll done() from the main thread or wait().
//
// Bodies are capped at 256 MiB (files too). Redirects go to https only, so an
// https request is never downgraded; an http request to a loopback address (a
// local test or development server) may also be redirected over http. A request
// that fails has its error and no body: a transfer cut short keeps nothing.
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class WebRequest {
public:
    // Starts the request at once.
    static std::shared_ptr<WebRequest> get(std::string url);
    // A finished request, for callers that block.
    static std::shared_ptr<WebRequest> get_blocking(std::string url);

    const std::string& url() const { return url_; }
    bool done() const;
    void wait();
    // Empty when the request succeeded; valid once done.
    const std::string& error();
    // The body (text and bytes are the same bytes).
    const std::string& text();
    const std::string& bytes() { return text(); }
    long status();

    explicit WebRequest(std::string url);

private:
    struct Result {
        std::string body;
        std::string error;
        long status = 0;
    };
    static Result fetch(const std::string& url);
    const Result& result();

    std::string url_;
    std::future<Result> future_;
    std::optional<Result> result_;
};

// The protocols a request of `url` may be redirected to, as libcurl lists them:
// "https", or "http,https" for an http URL whose host is a loopback address.
std::string redirect_protocols(const std::string& url);

// The path of a "file://" URL ("file:///a/b" -> "/a/b"), or empty for other URLs.
std::string file_url_path(const std::string& url);

}  // namespace engine
