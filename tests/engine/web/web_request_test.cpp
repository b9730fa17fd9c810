#include "engine/web/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "tests/support/test_paths.h"

namespace {

TEST(WebRequest, FileUrls) {
    test::TempDir dir;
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
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread worker([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    auto ok = engine::WebRequest::get(base + "/ok");
    ok->wait();
    EXPECT_TRUE(ok->done());
    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->text(), "hello");

    auto missing = engine::WebRequest::get_blocking(base + "/none");
    EXPECT_EQ(missing->status(), 404);
    EXPECT_NE(missing->error(), "");

    server.stop();
    worker.join();
}

}  // namespace
