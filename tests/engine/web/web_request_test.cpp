/*
 * Checks the web request type on file URLs and on http URLs served by a local server thread. A
 * request can be started and waited for, or fetched in one blocking call; either way the result is
 * read from its error and text. A failed file read, a refused redirect and a cut body leave the
 * text empty beside a non-empty error. Redirects are limited to a protocol list worked out from
 * the first URL.
 */
#include "engine/web/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "tests/support/test_paths.h"

namespace {

TEST(WebRequest, FileUrls) {
    test::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the request reads it.
    std::ofstream(dir / "language.txt") << "en\n";
    auto ok = engine::WebRequest::get_blocking("file://" + (dir / "language.txt").string());
    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->text(), "en\n");

    auto missing = engine::WebRequest::get_blocking("file://" + (dir / "none.txt").string());
    EXPECT_NE(missing->error(), "");
    EXPECT_EQ(missing->text(), "");

    auto odd = engine::WebRequest::get_blocking("ftp://example/x");
    EXPECT_NE(odd->error().find("Unsupported URL"), std::string::npos);
}

TEST(WebRequest, HttpOverLoopback) {
    httplib::Server server;
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    // Binding comes first so that the port is known here; listen_after_bind blocks until the
    // server stops and therefore needs its own thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread worker([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    auto ok = engine::WebRequest::get(base + "/ok");
    // get may return before the reply is in, so error and text are read only after the wait.
    ok->wait();
    EXPECT_TRUE(ok->done());
    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->text(), "hello");

    auto missing = engine::WebRequest::get_blocking(base + "/none");
    // An http error status sets the error as well, and the number stays readable beside it.
    EXPECT_EQ(missing->status(), 404);
    EXPECT_NE(missing->error(), "");

    // stop makes listen_after_bind return, which lets the join finish. A thread destroyed while
    // still joinable would end the program.
    server.stop();
    worker.join();
}

TEST(WebRequest, RedirectsGoToHttpsUnlessTheRequestIsHttpToLoopback) {
    // Plain http stays allowed only when the first URL is itself http and its host is loopback.
    // The host is what counts, not the start of the text, so an address placed before an @ or in
    // front of a longer domain name gives https alone, as does a URL that cannot be parsed.
    const struct {
        const char* url;
        const char* protocols;
    } cases[] = {
        {"https://cdn.example.com/a", "https"},
        {"https://127.0.0.1/a", "https"},  // never downgraded, even locally
        {"http://cdn.example.com/a", "https"},
        {"http://127.0.0.1:8080/a", "http,https"},
        {"http://127.1.2.3/a", "http,https"},
        {"http://localhost/a", "http,https"},
        {"http://LOCALHOST:1/a", "http,https"},
        {"http://[::1]:8080/a", "http,https"},
        {"http://127.0.0.1.example.com/a", "https"},
        {"http://128.0.0.1/a", "https"},
        {"http://[::2]/a", "https"},
        {"http://user@127.0.0.1@evil.example/a", "https"},
        {"http://not a url", "https"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::redirect_protocols(c.url), c.protocols) << c.url;
}

// A local server: an http redirect from loopback is followed; one to another
// scheme is refused; a body cut short is not returned beside the error.
TEST(WebRequest, LoopbackRedirectsAndCutBodies) {
    httplib::Server server;
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server.Get("/to-file",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // The length promised is 1000. The first call has offset 0 and writes 10 bytes; the next
        // has offset 10 and returns false.
        res.set_content_provider(1000, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;  // closes the connection 10 bytes into 1000
            sink.write("0123456789", 10);
            return true;
        });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread worker([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    auto moved = engine::WebRequest::get_blocking(base + "/moved");
    EXPECT_EQ(moved->error(), "");
    EXPECT_EQ(moved->text(), "hello");

    auto to_file = engine::WebRequest::get_blocking(base + "/to-file");
    // Following this redirect would let a web server make the client read local files.
    EXPECT_NE(to_file->error(), "");
    EXPECT_EQ(to_file->text(), "");

    auto cut = engine::WebRequest::get_blocking(base + "/cut");
    EXPECT_NE(cut->error(), "");
    EXPECT_EQ(cut->text(), "") << "no partial body beside the error";

    server.stop();
    worker.join();
}

}  // namespace
