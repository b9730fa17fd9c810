/*
 * Checks the scripted backend by posting to it with the engine's HTTP client. Three tests run
 * TestBackend inside the test process; the last starts the testbackend tool and talks to the port
 * it prints. After each post a loop polls the client until the callback has stored the reply. The
 * backend also records what it receives, and the tests read that back through requests() and
 * count().
 */
#include "tools/testbackend/test_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/types.h>

#include "engine/web/deflate.h"
#include "engine/web/http_client.h"
#include "tests/support/test_paths.h"

namespace {

using testbackend::Json;
using testbackend::TestBackend;

// Calls an API the way the game does and answers the reply body.
std::string call(TestBackend& backend, const std::string& api, const Json& params) {
    engine::HttpClient client;
    std::optional<engine::HttpReply> out;
    // For Report.Upload, params {"logs":[]} are posted to /api/report/upload as {"P":{"logs":[]}},
    // packed as raw deflate.
    client.post(backend.base_url() + "/api/" + TestBackend::api_path(api),
                {"Content-Type: application/json", "Content-Encoding: deflate"},
                engine::deflate_raw(Json{{"P", params}}.dump()), [&](engine::HttpReply& r) { out = r; });
    // After ten seconds the caller gets "<no reply>", which matches no expected body, so a silent
    // backend shows up as a failed comparison instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!out && std::chrono::steady_clock::now() < end) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return out ? out->body : "<no reply>";
}

TEST(TestBackend, AnswersTheServiceApisFromItsScript) {
    TestBackend backend(Json::parse(R"({
        "hbTime": 60, "config": {"Shop": true},
        "orders": [{"id": 7, "usPrice": 0.99, "cnPrice": 6}],
        "payResults": [{"payload": [[101, 80]], "count": 2}],
        "redeemCodes": {"GIFT": [[101, 80], [102, 1]]},
        "feedbackRedPoint": true
    })"));
    ASSERT_TRUE(backend.running());
    const struct {
        const char* api;
        Json params;
        const char* reply;
    } cases[] = {
        {"Report.Upload", {{"logs", Json::array()}}, R"({"P":{"hbTime":60,"config":{"Shop":true}}})"},
        {"Client.Alive", {{"sessionId", "s"}}, R"({"P":null})"},
        {"Feedback.RedPoint", Json::object(), R"({"P":true})"},
        {"Order.GetList", Json::object(), R"({"P":[{"id":7,"usPrice":0.99,"cnPrice":6}]})"},
        {"Order.CreateOrder", {{"id", 7}}, R"({"P":{"usPrice":0.99,"cnPrice":6.0,"orderId":"order-1","ext":{}}})"},
        {"Order.CreateOrder", {{"id", 8}}, R"({"E":"Unknown product"})"},
        {"Order.GetPayResult", Json::object(), R"({"P":[{"payload":[[101,80]],"count":2}]})"},
        {"Order.GetPayResult", Json::object(), R"({"P":[]})"},  // reported once
        {"Client.UseRedeemCode", {{"code", "GIFT"}}, R"({"P":[[101,80],[102,1]]})"},
        {"Client.UseRedeemCode", {{"code", "NOPE"}}, R"({"E":"Invalid redeem code"})"},
        {"No.Such", Json::object(), R"({"E":"Unknown API: no/such"})"},
    };
    // The rows share one backend, so their order matters: the first Order.GetPayResult takes the
    // result and the second finds none. Replies are compared as text, which makes key order and
    // number format count too: cnPrice is 6 in the list but 6.0 in a created order.
    for (const auto& c : cases) EXPECT_EQ(call(backend, c.api, c.params), c.reply) << c.api;
    const auto uploads = backend.requests("Report.Upload");
    ASSERT_EQ(uploads.size(), 1u);
    // The recorded params come without the "P" wrapper that call() put around them.
    EXPECT_EQ(uploads[0].params(), (Json{{"logs", Json::array()}}));
}

TEST(TestBackend, ScriptedAnswersRunInOrderAndTheLastRepeats) {
    TestBackend backend;
    backend.set_answer("Report.Upload",
                       Json::parse(R"([{"E": "busy"}, {"body": [1, 2]}, {"raw": "<html>"}, {"P": {"hbTime": 0}}])"));
    // Four scripted answers serve five calls, so the last one is expected twice. The "body" and
    // "raw" entries come back as they are, without a "P" or "E" around them.
    const char* expected[] = {R"({"E":"busy"})", "[1,2]", "<html>", R"({"P":{"hbTime":0}})", R"({"P":{"hbTime":0}})"};
    for (const char* reply : expected) EXPECT_EQ(call(backend, "Report.Upload", Json::object()), reply);
    EXPECT_EQ(backend.count("Report.Upload"), 5u);
}

TEST(TestBackend, RefusesABodyThatIsNotRawDeflate) {
    TestBackend backend;
    engine::HttpClient client;
    std::optional<engine::HttpReply> out;
    // The header promises deflate but the body is plain text, so unpacking it has to fail.
    client.post(backend.base_url() + "/api/report/upload", {"Content-Encoding: deflate"}, "plain text",
                [&](engine::HttpReply& r) { out = r; });
    while (!out) client.poll();
    EXPECT_EQ(out->status, 400);
    // A refused request is still recorded, marked as not inflated.
    ASSERT_EQ(backend.requests().size(), 1u);
    EXPECT_FALSE(backend.requests()[0].inflated);
}

TEST(TestBackend, ToolServesAScriptUntilStopped) {
    test::TempDir dir;
    test::write_file(dir / "script.json", R"({"feedbackRedPoint": true})");
    const std::string out = (dir / "out.txt").string();
    const std::string tool = (test::build_dir() / "bin" / "testbackend").string();
    // The shell prints its own process id, then becomes the tool: the test stops exactly that process.
    FILE* proc = popen(("echo $$; exec '" + tool + "' --script '" + (dir / "script.json").string() + "'").c_str(), "r");
    ASSERT_NE(proc, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, proc), nullptr);
    const pid_t pid = static_cast<pid_t>(std::stol(line));
    // This read blocks until the tool announces its address, so no request is sent before the port
    // is known.
    ASSERT_NE(std::fgets(line, sizeof line, proc), nullptr);
    // Copied because later reads reuse the buffer.
    const std::string first = line;
    ASSERT_EQ(first.rfind("listening on http://127.0.0.1:", 0), 0u) << first;
    // What follows the prefix is the port and a line end, such as "8080\n"; stoi stops at the line
    // end.
    const int port = std::stoi(first.substr(std::string("listening on http://127.0.0.1:").size()));
    engine::HttpClient client;
    std::optional<engine::HttpReply> reply;
    client.post("http://127.0.0.1:" + std::to_string(port) + "/api/feedback/redpoint", {"Content-Encoding: deflate"},
                engine::deflate_raw(R"({"P":{}})"), [&](engine::HttpReply& r) { reply = r; });
    while (!reply) client.poll();
    EXPECT_EQ(reply->body, R"({"P":true})");
    // The tool prints a line for the request it served, and this read waits for it.
    ASSERT_NE(std::fgets(line, sizeof line, proc), nullptr);
    EXPECT_NE(std::string(line).find(R"("path":"/api/feedback/redpoint")"), std::string::npos) << line;
    // The signal has to come before pclose, which waits for the process to end; the tool serves
    // until it is stopped.
    EXPECT_EQ(kill(pid, SIGTERM), 0);
    // pclose gives the raw wait status, so 0 means exit code 0 and also that no signal killed the
    // tool.
    EXPECT_EQ(pclose(proc), 0);  // the tool ends cleanly on SIGTERM
}

}  // namespace
