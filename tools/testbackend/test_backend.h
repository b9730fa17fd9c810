#pragma once
// A stand-in for the game's backend service: a real HTTP (or HTTPS) server on
// a loopback address that speaks the service's protocol, for tests and for a
// developer who points the game at it (tools/testbackend).
//
// Protocol: POST <base>/api/<api path> with a raw-DEFLATE JSON body {"P": ...}
// ("Content-Encoding: deflate"); the reply is a JSON object with "P" (the
// result) or "E" (a service error text). The api path is the API name in lower
// case with "." turned into "/" ("Report.Upload" -> /api/report/upload).
//
// The server answers from a JSON script:
//   {
//     "hbTime": 60,                       // Report.Upload: heartbeat interval (default 0)
//     "config": {...},                    // Report.Upload: server configuration (default {})
//     "orders": [...],                    // Order.GetList (default [])
//     "payResults": [...],                // Order.GetPayResult, reported once then emptied
//     "redeemCodes": {"CODE": [[101, 80]]},  // Client.UseRedeemCode; unknown codes answer "E"
//     "feedbackRedPoint": false,          // Feedback.RedPoint
//     "apis": {"Report.Upload": answer or [answer, ...]},  // replaces a built-in answer
//     "paths": {"/web": answer or [...]}  // any other path, any method
//   }
// An answer is an object:
//   {"P": value}          reply {"P": value}
//   {"E": "text"}         reply {"E": "text"}
//   {"body": json}        reply that JSON as it is (for example a non-object)
//   {"raw": "text"}       reply these bytes (garbage)
//   "status": 500         HTTP status (default 200)
//   "delayMs": 250        wait before answering
//   "drop": true          close the connection in the middle of the reply
//   "hang": true          never answer (until the server stops)
// A list of answers is used in order; its last answer then repeats.
//
// Every request is recorded (method, path, headers, raw and inflated body).
// Thread-safe: the server runs on its own threads.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testbackend {

using Json = nlohmann::ordered_json;

struct RecordedRequest {
    std::string method;
    std::string path;
    // The API path without "/api/" ("report/upload"), empty for other paths.
    std::string api;
    // Header names in lower case.
    std::multimap<std::string, std::string> headers;
    // The body as it arrived.
    std::string raw_body;
    // The body after inflating a deflate-encoded one; the raw body otherwise.
    std::string body;
    // False when a deflate-encoded body did not inflate.
    bool inflated = true;
    // The body parsed as JSON (null when it is not JSON).
    Json json;

    std::string header(const std::string& lower_name) const;
    // The "P" member of the body (null when absent).
    Json params() const;
};

struct BackendOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Both set: serve HTTPS with this certificate and key (PEM files).
    std::filesystem::path cert_file;
    std::filesystem::path key_file;
    // Called for every request after it is recorded (on a server thread).
    std::function<void(const RecordedRequest&)> on_request;
};

class TestBackend {
public:
    explicit TestBackend(Json script = Json::object(), BackendOptions options = {});
    // Stops the server, releasing requests that hang.
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // False when the server could not bind or start (for example a bad certificate).
    bool running() const;
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https with a certificate).
    std::string base_url() const;

    void set_script(Json script);
    Json script() const;
    // Replaces the answer of one API ("Report.Upload") or one path ("/web").
    void set_answer(const std::string& api_or_path, Json answer);

    std::vector<RecordedRequest> requests() const;
    // The requests of one API, by its name ("Report.Upload").
    std::vector<RecordedRequest> requests(const std::string& api) const;
    std::size_t count(const std::string& api) const;
    void clear_requests();
    // Waits until `n` requests of `api` (every request when empty) have been recorded.
    bool wait_for(std::size_t n, const std::string& api = {},
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Lets hanging requests go (their connections close without an answer).
    void release_hanging();
    void stop();

    // "Report.Upload" -> "report/upload".
    static std::string api_path(const std::string& api);

private:
    struct Reply;
    Reply answer_for(const RecordedRequest& request);
    Reply builtin_answer(const std::string& api, const RecordedRequest& request);
    void handle(const httplib::Request& request, httplib::Response& response);

    BackendOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Json script_;
    std::map<std::string, std::size_t> answer_index_;
    std::vector<RecordedRequest> requests_;
    std::uint64_t release_generation_ = 0;
    bool stopping_ = false;
    int next_order_ = 1;
};

}  // namespace testbackend
