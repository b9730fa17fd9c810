/*
 * Drives the HTTP client, mostly against a local test backend. Posting runs no handler; the
 * handler is called from inside poll on the calling thread, so a test that wants a reply has to
 * keep polling, and the two helpers do that with a time limit. A failure arrives through the same
 * handler as a success and is told apart by its error kind. Cancelling a transfer or destroying
 * the client drops the handler uncalled.
 */
#include "engine/web/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/web/deflate.h"
#include "tests/support/self_signed_cert.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpReply;
using testbackend::Json;
using testbackend::TestBackend;

// Polls like a frame loop until the reply arrives or the time is up.
std::optional<HttpReply> pump(HttpClient& client, std::optional<HttpReply>& out,
                              std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The steady clock keeps the limit correct when the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!out && std::chrono::steady_clock::now() < end) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Still empty when the time ran out, so callers assert on the result before they read it.
    return out;
}

std::optional<HttpReply> post(HttpClient& client, const std::string& url, std::string body,
                              std::vector<std::string> headers = {}) {
    std::optional<HttpReply> out;
    // The handler copies the reply into out, and that is what ends the loop in pump.
    client.post(url, std::move(headers), std::move(body), [&](HttpReply& r) { out = r; });
    return pump(client, out);
}

TEST(HttpClient, PostsOneBinaryBodyWithItsHeadersAndKeepsTheRawReply) {
    TestBackend backend(Json{{"apis", {{"Echo.Me", {{"P", {{"ok", true}}}}}}}});
    ASSERT_TRUE(backend.running());
    HttpClient client;
    // The JSON text is 13 characters, plus a NUL and 0xff makes 15. Those two bytes would expose
    // code that treats the body as C text.
    const std::string payload = engine::deflate_raw(std::string("{\"P\":{\"a\":1}}\0\xff", 15));
    const auto reply = post(client, backend.base_url() + "/api/echo/me", payload,
                            {"Content-Type: application/json", "Content-Encoding: deflate"});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok()) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"P":{"ok":true}})");
    // rfind with position 0 is a prefix test: the kept headers begin with the status line.
    EXPECT_EQ(reply->headers.rfind("HTTP/1.1 200", 0), 0u) << reply->headers;
    EXPECT_EQ(reply->header("content-type"), "application/json");

    const auto seen = backend.requests("Echo.Me");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // raw_body holds the bytes as they were sent and body the same bytes after the backend undid
    // the deflate encoding, so both ends of the transfer are compared.
    EXPECT_EQ(seen[0].raw_body, payload);
    EXPECT_EQ(seen[0].body, std::string("{\"P\":{\"a\":1}}\0\xff", 15));
    // A content length equal to the packed size, together with no transfer encoding, shows that
    // the body went out in one piece and not chunked.
    EXPECT_EQ(seen[0].header("content-length"), std::to_string(payload.size()));
    EXPECT_EQ(seen[0].header("transfer-encoding"), "");
    EXPECT_EQ(seen[0].header("content-encoding"), "deflate");
    EXPECT_EQ(seen[0].header("content-type"), "application/json");
}

TEST(HttpClient, FailuresAreReportedByKind) {
    TestBackend backend(Json{
        {"paths",
         {{"/missing", {{"status", 404}, {"raw", "no"}}}, {"/drop", {{"drop", true}}}, {"/hang", {{"hang", true}}}}}});
    ASSERT_TRUE(backend.running());
    // A port that was free a moment ago: nothing listens there.
    int closed_port = 0;
    {
        // The backend is destroyed at the end of this block, which frees its port; only the number
        // is kept.
        TestBackend gone;
        closed_port = gone.port();
    }
    const struct {
        const char* name;
        std::string url;
        HttpErrorKind kind;
    } cases[] = {
        {"status", backend.base_url() + "/missing", HttpErrorKind::Status},
        {"dropped mid-reply", backend.base_url() + "/drop", HttpErrorKind::Network},
        {"never answered", backend.base_url() + "/hang", HttpErrorKind::Timeout},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closed_port) + "/x", HttpErrorKind::Network},
        {"plain http off loopback", "http://example.com/api/x", HttpErrorKind::BadAddress},
        {"other scheme", "ftp://127.0.0.1/x", HttpErrorKind::BadAddress},
        {"file scheme", "file:///etc/passwd", HttpErrorKind::BadAddress},
        {"not an address", "no address at all", HttpErrorKind::BadAddress},
    };
    engine::HttpClientOptions options;
    // Short enough for the hanging path to end as a Timeout well inside the 10 seconds that pump
    // allows.
    options.total_timeout = std::chrono::milliseconds(400);
    HttpClient client(options);
    for (const auto& c : cases) {
        // One client serves the cases in turn, so a failure must also leave it fit for the next
        // request.
        const auto reply = post(client, c.url, "{}");
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->error_kind, c.kind) << c.name << ": " << reply->error;
        EXPECT_FALSE(reply->error.empty()) << c.name;
    }
    // Failed transfers must leave the pending count too, not just successful ones.
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClient, SelfSignedCertificateFailsVerification) {
    test::TempDir dir;
    const auto cert = test::make_self_signed_cert(dir.path());
    testbackend::BackendOptions options;
    options.cert_file = cert.cert;
    options.key_file = cert.key;
    TestBackend backend(Json::object(), options);
    ASSERT_TRUE(backend.running());
    // Confirms that the certificate options switched the backend to TLS; over plain http the
    // certificate would never be looked at.
    ASSERT_EQ(backend.base_url().rfind("https://127.0.0.1:", 0), 0u);

    HttpClient client;
    const auto reply = post(client, backend.base_url() + "/api/report/upload", "{}");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error_kind, HttpErrorKind::Certificate) << reply->error;
    // Verification fails during the handshake, before the request is sent, so the backend has
    // nothing to count.
    EXPECT_EQ(backend.count("Report.Upload"), 0u);
}

TEST(HttpClient, HandlersRunOnPollAndAThrowingOneDoesNotStopTheOthers) {
    TestBackend backend;
    HttpClient client;
    int calls = 0;
    engine::LogCapture log;
    client.post(backend.base_url() + "/api/client/alive", {}, "{}", [&](HttpReply&) {
        ++calls;
        // poll has to catch this and log its text. If it escaped, it would end the test and the
        // second handler might never run.
        throw std::runtime_error("handler broke");
    });
    client.post(backend.base_url() + "/api/client/alive", {}, "{}", [&](HttpReply&) { ++calls; });
    EXPECT_EQ(calls, 0);  // nothing runs before a poll
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls < 2 && std::chrono::steady_clock::now() < end) client.poll();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("handler broke"));
}

TEST(HttpClient, CancelledAndDestroyedTransfersNeverCallBack) {
    TestBackend backend(Json{{"paths", {{"/slow", {{"delayMs", 200}, {"raw", "late"}}}}}});
    // Declared outside the block because the handlers refer to it and it is read after the client
    // is gone.
    bool called = false;
    {
        HttpClient client;
        const auto id = client.post(backend.base_url() + "/slow", {}, "", [&](HttpReply&) { called = true; });
        // Polling first gives the transfer a chance to start, so the cancel is not only tried on
        // an untouched request.
        client.poll();
        EXPECT_TRUE(client.cancel(id));
        // The id is no longer known after the first cancel, so a second one reports false.
        EXPECT_FALSE(client.cancel(id));
        client.post(backend.base_url() + "/slow", {}, "", [&](HttpReply&) { called = true; });
        client.poll();
    }
    // The backend answers after 200 ms; waiting 300 ms passes the moment at which a late callback
    // would have come.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(called);
}

TEST(HttpClient, LoopbackHosts) {
    // The whole 127.x.x.x range counts, but only as four parts of at most 255 each. Names are
    // compared in full and without regard to case, so a host that merely starts with a loopback
    // name or address is refused. The IPv6 form is given in its URL brackets.
    const struct {
        const char* host;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},  {"127.1.2.3", true},    {"localhost", true},       {"LOCALHOST", true},
        {"[::1]", true},      {"127.0.0.256", false}, {"127.0.0", false},        {"127.0.0.1.example.com", false},
        {"128.0.0.1", false}, {"example.com", false}, {"localhost.evil", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::is_loopback_host(c.host), c.loopback) << c.host;
}

}  // namespace
