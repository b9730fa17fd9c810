/*
 * Runs an HTTP or HTTPS server that records what it receives and answers from a JSON script. A
 * request passes the pre-routing step, then handle() decodes it and, under mutex_, records it and
 * lets answer_for() choose the reply, with builtin_answer() behind it; delays and hangs are served
 * afterwards. mutex_ guards the script, the list positions, the recorded requests and the stop and
 * release state. changed_ wakes both the callers of wait_for() and the handlers that are delaying
 * or hanging. The constructor must install the handlers and bind before it starts the listening
 * thread.
 */
#include "tools/testbackend/test_backend.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "engine/web/deflate.h"

namespace testbackend {
namespace {

// httplib inflates deflate-encoded bodies itself but only zlib-wrapped ones;
// the pre-routing step moves the header here so the handler gets the raw bytes.
constexpr const char* kMovedEncoding = "X-Testbackend-Content-Encoding";

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Never throws on bad text. A body that is the literal null and one that is not JSON both come out
// as null.
Json parse_or_null(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    return j.is_discarded() ? Json() : j;
}

}  // namespace

struct TestBackend::Reply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    int delay_ms = 0;
    bool drop = false;
    bool hang = false;
};

// The lookup is exact and handle() stores names in lower case, so "Content-Encoding" finds nothing
// while "content-encoding" does. An absent header and one with an empty value look the same.
std::string RecordedRequest::header(const std::string& lower_name) const {
    const auto it = headers.find(lower_name);
    return it == headers.end() ? std::string() : it->second;
}

Json RecordedRequest::params() const {
    if (json.is_object() && json.contains("P")) return json["P"];
    return Json();
}

// A name already in path form passes through unchanged, so callers may give either "Order.GetList"
// or "order/getlist".
std::string TestBackend::api_path(const std::string& api) {
    std::string path = lower(api);
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

TestBackend::TestBackend(Json script, BackendOptions options)
    : options_(std::move(options)), script_(std::move(script)) {
    // The other methods look members up by name, which needs an object, so any other kind of
    // script counts as an empty one.
    if (!script_.is_object()) script_ = Json::object();
    // A certificate without a key, or a key without a certificate, leaves the server on plain
    // HTTP.
    tls_ = !options_.cert_file.empty() && !options_.key_file.empty();
    if (tls_) server_ = std::make_unique<httplib::SSLServer>(options_.cert_file.c_str(), options_.key_file.c_str());
    else server_ = std::make_unique<httplib::Server>();
    if (!server_->is_valid()) return;

    // One request per connection: a kept-alive idle connection would hold stop() for the keep-alive time-out.
    server_->set_keep_alive_max_count(1);
    server_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        if (req.has_header("Content-Encoding")) {
            // The request object is the server's own, non-const one; only its view here is const.
            auto& headers = const_cast<httplib::Request&>(req).headers;
            const std::string encoding = req.get_header_value("Content-Encoding");
            headers.erase("Content-Encoding");
            headers.emplace(kMovedEncoding, encoding);
        }
        // Unhandled lets httplib go on to read the body and route the request; Handled would end
        // it here.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Post(R"(/.*)", handler);
    server_->Get(R"(/.*)", handler);

    // Both ways of binding end in one number: the port on success, or -1. A failure leaves port_
    // at 0 and no thread started, so running() stays false.
    port_ = options_.port == 0 ? server_->bind_to_any_port(options_.host)
                               : (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    // The socket is bound by now, so port_ is final before the thread exists. listen_after_bind()
    // blocks that thread until stop() is called.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // 0.11 has no ready signal: wait until the accept loop runs.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestBackend::~TestBackend() { stop(); }

bool TestBackend::running() const { return server_ && server_->is_running(); }

std::string TestBackend::base_url() const {
    return std::string(tls_ ? "https://" : "http://") + options_.host + ":" + std::to_string(port_);
}

// The flag is set and announced before the join, because a handler waiting in handle() would
// otherwise keep the server from finishing. A second call finds no thread to join, so calling
// stop() and then destroying the object is fine. stopping_ is not reset afterwards.
void TestBackend::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

void TestBackend::release_hanging() {
    {
        std::lock_guard lock(mutex_);
        // A counter rather than a flag: a request that began hanging at generation 0 leaves when
        // this becomes 1, while one that starts hanging later remembers 1 and waits for the next
        // release.
        ++release_generation_;
    }
    changed_.notify_all();
}

void TestBackend::set_script(Json script) {
    std::lock_guard lock(mutex_);
    script_ = script.is_object() ? std::move(script) : Json::object();
    // Lists in the new script start from their first answer again. Recorded requests and the order
    // numbering carry on.
    answer_index_.clear();
}

Json TestBackend::script() const {
    std::lock_guard lock(mutex_);
    return script_;
}

void TestBackend::set_answer(const std::string& api_or_path, Json answer) {
    std::lock_guard lock(mutex_);
    const bool is_path = !api_or_path.empty() && api_or_path.front() == '/';
    const char* section = is_path ? "paths" : "apis";
    if (!script_.contains(section) || !script_[section].is_object()) script_[section] = Json::object();
    script_[section][api_or_path] = std::move(answer);
    // The key has the form answer_for() builds, section and name as spelled in the script, so a
    // new list for this name starts at its first answer.
    answer_index_.erase(std::string(section) + ":" + api_or_path);
}

std::vector<RecordedRequest> TestBackend::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> TestBackend::requests(const std::string& api) const {
    const std::string path = api_path(api);
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> out;
    for (const auto& r : requests_)
        if (r.api == path) out.push_back(r);
    return out;
}

std::size_t TestBackend::count(const std::string& api) const { return requests(api).size(); }

void TestBackend::clear_requests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// The condition is tested before waiting, so requests that are already recorded count and n = 0
// returns at once. Returns false when the timeout passes first. The count starts over after
// clear_requests().
bool TestBackend::wait_for(std::size_t n, const std::string& api, std::chrono::milliseconds timeout) const {
    const std::string path = api.empty() ? std::string() : api_path(api);
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        if (path.empty()) return requests_.size() >= n;
        return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                      [&](const RecordedRequest& r) { return r.api == path; })) >= n;
    });
}

// Needs mutex_ held, as it reads script_ and changes next_order_ and payResults. Service errors
// ("E") go out with HTTP status 200 like results.
TestBackend::Reply TestBackend::builtin_answer(const std::string& api, const RecordedRequest& request) {
    const Json params = request.params();
    auto reply_p = [](Json p) { return Json{{"P", std::move(p)}}; };
    // Returns whatever type the script holds under the name; the fallback only covers an absent
    // member. Code that looks inside the value therefore checks its type first.
    auto member = [&](const char* name, Json fallback) {
        return script_.contains(name) ? script_[name] : std::move(fallback);
    };
    Json body;
    if (api == "report/upload") {
        body = reply_p(Json{{"hbTime", member("hbTime", 0)}, {"config", member("config", Json::object())}});
    } else if (api == "client/alive") {
        body = reply_p(nullptr);
    } else if (api == "feedback/redpoint") {
        body = reply_p(member("feedbackRedPoint", false));
    } else if (api == "order/getlist") {
        body = reply_p(member("orders", Json::array()));
    } else if (api == "order/createorder") {
        const Json orders = member("orders", Json::array());
        const Json id = params.is_object() && params.contains("id") ? params["id"] : Json();
        // The error stands unless the loop finds the product and replaces it.
        body = Json{{"E", "Unknown product"}};
        for (const auto& order : orders) {
            // JSON values are compared with their type, so an id of 101 does not match "101".
            // Malformed entries are skipped.
            if (!order.is_object() || !order.contains("id") || order["id"] != id) continue;
            // Only a product that was found uses up a number: the first success gives "order-1",
            // the next "order-2".
            body = reply_p(Json{{"usPrice", order.value("usPrice", 0.0)},
                                {"cnPrice", order.value("cnPrice", 0.0)},
                                {"orderId", "order-" + std::to_string(next_order_++)},
                                {"ext", Json::object()}});
            break;
        }
    } else if (api == "order/getpayresult") {
        // Each paid order is reported once.
        body = reply_p(member("payResults", Json::array()));
        // body already holds its own copy, so emptying the script does not touch this reply;
        // script() shows the list as empty from now on.
        script_["payResults"] = Json::array();
    } else if (api == "client/useredeemcode") {
        const Json codes = member("redeemCodes", Json::object());
        const std::string code = params.is_object() && params.contains("code") && params["code"].is_string()
                                     ? params["code"].get<std::string>()
                                     : std::string();
        // The code must match in case and is not used up: with {"CODE": [[101, 80]]} each request
        // for "CODE" gets {"P": [[101, 80]]}.
        if (codes.is_object() && codes.contains(code)) body = reply_p(codes[code]);
        else body = Json{{"E", "Invalid redeem code"}};
    } else {
        body = Json{{"E", "Unknown API: " + api}};
    }
    Reply reply;
    reply.body = body.dump();
    return reply;
}

// Needs mutex_ held, as it advances the list positions. A path below /api/ is looked up in "apis"
// only.
TestBackend::Reply TestBackend::answer_for(const RecordedRequest& request) {
    // A scripted answer first: "apis" by API name, "paths" by path.
    const bool is_api = !request.api.empty();
    const char* section = is_api ? "apis" : "paths";
    Json answer;
    std::string key;
    if (script_.contains(section) && script_[section].is_object()) {
        for (const auto& [name, value] : script_[section].items()) {
            // Script names are brought to path form before comparing, so "Report.Upload" matches
            // "report/upload"; other paths must match exactly. The first match in script order
            // wins.
            if (is_api ? api_path(name) == request.api : name == request.path) {
                answer = value;
                key = std::string(section) + ":" + name;
                break;
            }
        }
    }
    if (answer.is_array()) {
        if (answer.empty()) {
            answer = Json();
        } else {
            std::size_t& index = answer_index_[key];
            // The position starts at 0 and keeps growing, and the minimum holds it on the last
            // entry: for [A, B] the requests see 0, 1, 2 and get A, B, B.
            const Json chosen = answer[std::min(index, answer.size() - 1)];
            ++index;
            answer = chosen;
        }
    }
    // No entry, an empty list and an answer that is not an object all land here: an API gets its
    // built-in answer, any other path a 404.
    if (!answer.is_object()) {
        if (is_api) return builtin_answer(request.api, request);
        Reply missing;
        missing.status = 404;
        missing.body = Json{{"E", "Not found: " + request.path}}.dump();
        return missing;
    }

    Reply reply;
    reply.status = answer.value("status", 200);
    reply.delay_ms = answer.value("delayMs", 0);
    reply.drop = answer.value("drop", false);
    reply.hang = answer.value("hang", false);
    // When an answer has several of these members, the order of the tests decides: raw, body, E,
    // P.
    if (answer.contains("raw")) {
        reply.body = answer["raw"].is_string() ? answer["raw"].get<std::string>() : answer["raw"].dump();
        reply.content_type = "text/plain";
    } else if (answer.contains("body")) {
        reply.body = answer["body"].dump();
    } else if (answer.contains("E")) {
        reply.body = Json{{"E", answer["E"]}}.dump();
    } else if (answer.contains("P")) {
        reply.body = Json{{"P", answer["P"]}}.dump();
    } else if (is_api) {
        // Only the body is taken, so the scripted settings stay: {"delayMs": 250} for
        // Report.Upload gives the usual reply 250 ms late.
        const Reply builtin = builtin_answer(request.api, request);
        reply.body = builtin.body;
    }
    return reply;
}

void TestBackend::handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    // rfind at position 0 tests for the prefix, and 5 is the length of "/api/".
    // "/api/Report/Upload" becomes "report/upload"; a bare "/api/" leaves api empty and is treated
    // as an ordinary path.
    if (r.path.rfind("/api/", 0) == 0) r.api = lower(r.path.substr(5));
    for (const auto& [name, value] : req.headers) {
        // Undoes the renaming of the pre-routing step, so the record shows the header under its
        // real name.
        if (lower(name) == lower(kMovedEncoding)) r.headers.emplace("content-encoding", value);
        else r.headers.emplace(lower(name), value);
    }
    r.raw_body = req.body;
    r.body = req.body;
    const std::string encoding = lower(r.header("content-encoding"));
    if (encoding == "deflate") {
        if (auto inflated = engine::inflate_raw(req.body)) {
            r.body = std::move(*inflated);
        } else {
            r.inflated = false;
        }
    }
    r.json = parse_or_null(r.body);

    Reply reply;
    {
        // Recording and choosing the answer share one lock, so simultaneous requests take list
        // answers in the order they are recorded. A request that is later dropped or left hanging
        // is recorded too.
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
        if (!r.inflated) {
            reply.status = 400;
            reply.body = Json{{"E", "Body is not raw DEFLATE"}}.dump();
        } else {
            reply = answer_for(r);
        }
    }
    changed_.notify_all();
    // Called without the lock, so the callback may use methods such as requests() or set_answer().
    // The reply is already chosen, and is sent only after the callback returns.
    if (options_.on_request) options_.on_request(r);

    // Both waits give the mutex up while they sleep, so other requests go on. stop() cuts them
    // short.
    std::unique_lock lock(mutex_);
    if (reply.delay_ms > 0)
        changed_.wait_for(lock, std::chrono::milliseconds(reply.delay_ms), [&] { return stopping_; });
    if (reply.hang) {
        // Read after any delay, so a release during the delay does not free this request.
        const std::uint64_t generation = release_generation_;
        changed_.wait(lock, [&] { return stopping_ || release_generation_ != generation; });
        reply.drop = true;
    }
    lock.unlock();

    res.status = reply.status;
    // The extra byte keeps the announced length above zero even for an empty body.
    if (reply.drop) {
        // Announce a body and then fail to write it: the connection closes mid-reply.
        res.set_content_provider(reply.body.size() + 1, reply.content_type,
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(reply.body, reply.content_type);
}

}  // namespace testbackend
