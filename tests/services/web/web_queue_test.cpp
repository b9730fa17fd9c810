/*
 * Runs two request pumps and an item queue against a local test backend. The WebRequestManager
 * pump checks replies and the WebRequestMgr client passes them on as they come, while WebManager
 * gathers items into one post and completes each through its callback. Work advances when the
 * world is stepped, so tests step frames until a callback has run. The queue, its address and the
 * reachability hook are static, which is why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "services/host/mod_native.h"
#include "services/web/en_util.h"
#include "services/web/web_manager.h"
#include "services/web/web_request_manager.h"
#include "services/web/web_request_mgr.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using testbackend::Json;
using testbackend::TestBackend;

// The value of one field of a url-encoded form body.
std::string form_field(const std::string& body, const std::string& name) {
    // Undoes form encoding: a plus sign is a blank and %41 is "A".
    auto decode = [](std::string_view s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+') out += ' ';
            else if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
                // Skips the two hex digits; the loop itself steps over the percent sign.
                i += 2;
            } else out += s[i];
        }
        return out;
    };
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string_view pair(body.data() + start, end - start);
        const std::size_t eq = pair.find('=');
        // The name is decoded before it is compared, so a field with an encoded name is found too.
        if (decode(pair.substr(0, eq)) == name) return decode(pair.substr(eq + 1));
        start = end + 1;
    }
    // Differs from an empty string, so a missing field is not mistaken for an empty value.
    return "<absent>";
}

// A world with the pumps and the queue on one object, over scratch settings
// and the test's own queue key.
class WebQueueTest : public ::testing::Test {
protected:
    // Environment, paths, settings and static state are prepared before the world is built, so no
    // component starts with leftovers of another test.
    void SetUp() override {
        ::unsetenv("GAME_WEB_AES_KEY");
        ::unsetenv("GAME_WEB_AES_IV");
        test::write_file(assets / "keys" / "EnUtil.txt", "key=00112233445566aa\niv=ffeeddccbbaa9988\n");
        engine::files::set_streaming_assets_path(assets.path());
        engine::files::set_persistent_data_path(data.path());
        engine::settings::delete_all();
        // The queue sends this value as the uid field of its post.
        engine::settings::set_string("DeviceID", "device-7");
        GameClient::ModNative::UseHost(nullptr);
        WebManager::Reset();
        WebManager::url.clear();
        world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
        engine::Object& object = world->create_object("Web");
        // The world owns the three components, so these pointers are valid until it is reset.
        pump = &object.add_component<WebRequestManager>();
        queue = &object.add_component<WebManager>();
        client = &object.add_component<GameClient::WebRequestMgr>();
    }
    void TearDown() override {
        // The components go before the queue's static state is cleared, so none of them can still
        // work on it.
        world.reset();
        WebManager::Reset();
        GameClient::WebRequestMgr::Reachability = nullptr;
        engine::settings::delete_all();
        engine::files::set_streaming_assets_path({});
        engine::files::set_persistent_data_path({});
    }
    // Frames of `dt` unscaled seconds until `done` holds (bounded in real time).
    template <class F>
    bool frames_until(F done, float dt = 1.0f / 60) {
        // The limit runs in real time while `dt` is game time. A request that times out after 0.5
        // game seconds at 0.1 per frame ends after about five frames, a few milliseconds of
        // waiting.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->step(dt);
            // Gives the backend and the transfer real time to make progress between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::string url(const std::string& path) const { return backend.base_url() + path; }

    test::TempDir assets;
    test::TempDir data;
    // Lengths of 20 and 21 sit on both sides of the shortest accepted reply. "/hang" does not
    // answer, so it serves the time-out and abort tests.
    TestBackend backend{Json{{"paths",
                              {{"/r20", {{"raw", std::string(20, 'x')}}},
                               {"/r21", {{"raw", std::string(21, 'x')}}},
                               {"/cjk21", {{"raw", std::string(10, 'x') + "一二三四五六七八九十十"}}},
                               {"/empty", {{"raw", ""}}},
                               {"/fail", {{"raw", "server trouble at the backend"}, {"status", 500}}},
                               {"/hang", {{"hang", true}}}}}}};
    std::unique_ptr<engine::World> world;
    WebRequestManager* pump = nullptr;
    WebManager* queue = nullptr;
    GameClient::WebRequestMgr* client = nullptr;
};

TEST_F(WebQueueTest, PumpChecksTheReply) {
    struct Case {
        const char* path;
        bool success;
        std::string text;  // content, or the error when it is fixed
    };
    const Case cases[] = {
        {"/r20", false, "数据格式出错"},
        {"/r21", true, std::string(21, 'x')},
        // Length counts characters, not bytes.
        {"/cjk21", true, std::string(10, 'x') + "一二三四五六七八九十十"},
        {"/empty", false, "网络返回数据为空……"},
        {"/fail", false, ""},
    };
    for (const Case& c : cases) {
        int calls = 0;
        WebRequest seen;
        pump->SendRequest(url(c.path), [&](WebRequest& r) {
            // The needed fields are copied because the request is passed by reference and is
            // looked at only after the callback has returned.
            ++calls;
            seen.content = r.content;
            seen.errMsg = r.errMsg;
        });
        ASSERT_TRUE(frames_until([&] { return calls > 0; })) << c.path;
        // One more frame gives a wrong second callback the chance to show.
        world->step(1.0f / 60);
        EXPECT_EQ(calls, 1) << c.path;
        EXPECT_EQ(seen.errMsg.has_value(), !c.success) << c.path;
        if (c.success) EXPECT_EQ(seen.content, c.text) << c.path;
        else if (!c.text.empty()) EXPECT_EQ(seen.errMsg.value_or(""), c.text) << c.path;
        else EXPECT_FALSE(seen.errMsg.value_or("").empty()) << c.path << ": the engine's error";
    }
    const auto requests = backend.requests();
    ASSERT_FALSE(requests.empty());
    // A request without a form is sent as a GET.
    EXPECT_EQ(requests.front().method, "GET");
}

TEST_F(WebQueueTest, NoUrlCallsNothingBack) {
    int calls = 0;
    pump->SendRequest(std::nullopt, [&](WebRequest&) { ++calls; });
    client->SendRequest(std::nullopt, [&](GameClient::WebRequest&) { ++calls; });
    world->step(1.0f / 60);
    EXPECT_EQ(calls, 0);
    // Nothing may stay queued either, or a request without an address would wait for a time-out.
    EXPECT_EQ(pump->Pending() + client->Pending(), 0u);
}

TEST_F(WebQueueTest, TimedOutRequestIsReportedOnceAndItsTransferEnded) {
    pump->Timeout = 0.5f;
    int calls = 0;
    std::optional<std::string> error;
    pump->SendRequest(url("/hang"), [&](WebRequest& r) {
        ++calls;
        error = r.errMsg;
    });
    ASSERT_TRUE(frames_until([&] { return calls > 0; }, 0.1f));
    EXPECT_EQ(error.value_or(""), "网络请求超时");
    // Another second of game time, twice the time-out, in which the same request must not be
    // reported again.
    for (int i = 0; i < 10; ++i) world->step(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pump->RunningTransfers(), 0u) << "the timed-out transfer is aborted";
}

TEST_F(WebQueueTest, ClearDropsRequestsWithoutCallingThem) {
    int calls = 0;
    pump->SendRequest(url("/hang"), [&](WebRequest&) { ++calls; });
    // This step starts the first request, while the second is still waiting when Clear runs, so
    // both states are covered.
    world->step(1.0f / 60);
    pump->SendRequest(url("/hang"), [&](WebRequest&) { ++calls; });
    pump->Clear();
    // Five seconds of game time in which a dropped request that was still tracked could come back.
    for (int i = 0; i < 5; ++i) world->step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pump->RunningTransfers(), 0u);
}

// The callback keeps a reference to `done` and stores plain pointers, so the list and the returned
// item must both outlive the reply.
std::shared_ptr<WebItem> item(const std::string& a, std::vector<WebItem*>& done) {
    auto it = std::make_shared<WebItem>();
    it->A = a;
    it->P = nlohmann::ordered_json::array({1, "two"});
    it->M = "m";
    it->Callback = [&done](WebItem& i) { done.push_back(&i); };
    return it;
}

TEST_F(WebQueueTest, ItemsOfOneFrameGoOutInOnePostAndShareTheFirstReplyElement) {
    backend.set_answer("/queue", Json{{"raw", R"([{"ok":1},{"ok":2,"more":"x"}])"}});
    WebManager::url = url("/queue");
    std::vector<WebItem*> done;
    auto first = item("Shop.Buy", done);
    auto second = item("Shop.List", done);
    // Both items are added before any frame runs, so they share a single post.
    WebManager::AddListItem({first, second});
    ASSERT_TRUE(frames_until([&] { return done.size() == 2; }));

    const auto requests = backend.requests();
    ASSERT_EQ(requests.size(), 1u) << "one post";
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(form_field(requests[0].body, "uid"), "device-7");
    // The pack is a JSON array with one object per item, in the order they were added.
    const Json pack = Json::parse(form_field(requests[0].body, "pack"));
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[0]["A"], "Shop.Buy");
    EXPECT_EQ(pack[1]["P"], Json::array({1, "two"}));
    for (const auto& it : {first, second}) {
        EXPECT_TRUE(it->Success);
        EXPECT_EQ(it->CallBackType, WebCallBackType::Success);
        // Both items receive the first element; the second element of the reply reaches neither.
        EXPECT_EQ(it->content, R"({"ok":1})");
    }
    // No item may remain counted as sent once the reply has been handed out.
    EXPECT_EQ(WebManager::Sent(), 0u);
}

TEST_F(WebQueueTest, FailedRepliesCompleteEveryItemWithTheirKind) {
    struct Case {
        const char* label;
        Json answer;
        WebCallBackType type;
    };
    // "[]" has 2 characters and already fails the pump's length check. With 30 blanks it has 32,
    // passes that check and is refused by the queue instead. Both have to end as NoConnect.
    const Case cases[] = {
        {"short empty array", Json{{"raw", "[]"}}, WebCallBackType::NoConnect},
        {"empty array", Json{{"raw", "[]" + std::string(30, ' ')}}, WebCallBackType::NoConnect},
        {"not an array", Json{{"raw", R"({"not": "an array at all"})"}}, WebCallBackType::NoConnect},
        {"server error", Json{{"raw", "down for maintenance, sorry"}, {"status", 503}}, WebCallBackType::NoConnect},
        {"time-out", Json{{"hang", true}}, WebCallBackType::TimeOut},
    };
    WebManager::url = url("/queue");
    for (const Case& c : cases) {
        backend.set_answer("/queue", c.answer);
        // Short only where the answer never comes, so a slow loopback reply is not taken for one.
        pump->Timeout = c.type == WebCallBackType::TimeOut ? 0.5f : 1000.0f;
        std::vector<WebItem*> done;
        auto one = item("A", done);
        WebManager::AddItem(one);
        // At 0.05 per frame the short time-out takes about ten frames. The long one would need
        // 20000 frames of at least 2 ms, 40 seconds, so the ten-second limit would strike first.
        ASSERT_TRUE(frames_until([&] { return !done.empty(); }, 0.05f)) << c.label;
        EXPECT_FALSE(one->Success) << c.label;
        EXPECT_EQ(one->CallBackType, c.type) << c.label;
        EXPECT_EQ(done.size(), 1u) << c.label;
    }
}

TEST_F(WebQueueTest, EncryptedPackAndReply) {
    queue->isEncrypt = true;
    // The canned reply is sealed with the key the fixture wrote, the same one the queue uses to
    // open it.
    backend.set_answer("/queue", Json{{"raw", EnUtil::Encrypt(R"([{"granted":true}])")}});
    WebManager::url = url("/queue");
    std::vector<WebItem*> done;
    auto one = item("Gift", done);
    WebManager::AddItem(one);
    ASSERT_TRUE(frames_until([&] { return !done.empty(); }));
    EXPECT_TRUE(one->Success);
    // The reply has 18 characters and is filled with zeros to 32, two blocks of 16. The fill must
    // be cut before parsing.
    EXPECT_EQ(one->content, R"({"granted":true})") << "the zero fill never reaches the parser";

    // The pack field itself is sealed; once opened it is the same JSON array as in the plain case.
    const std::string sealed = form_field(backend.requests().back().body, "pack");
    EXPECT_EQ(Json::parse(EnUtil::Decrypt(sealed))[0]["A"], "Gift");
}

TEST_F(WebQueueTest, EnUtilRoundTripStripsTheZeroFill) {
    // The lengths matter: nothing at all, one byte that needs 15 zeros, exactly one block, and a
    // multi-byte text over several blocks.
    for (const std::string text : {"", "a", "exactly sixteen.", "数据 and a longer text of several blocks"}) {
        const std::string back = EnUtil::Decrypt(EnUtil::Encrypt(text));
        EXPECT_EQ(back, text);
        EXPECT_EQ(back.find('\0'), std::string::npos);
    }
    // The same text is sealed twice, so the different result below can come only from the changed
    // key.
    const std::string sealed = EnUtil::Encrypt("a");
    ::setenv("GAME_WEB_AES_KEY", "ffffffffffffffff", 1);
    EXPECT_NE(EnUtil::Encrypt("a"), sealed) << "the environment replaces the key";
    ::unsetenv("GAME_WEB_AES_KEY");
}

TEST_F(WebQueueTest, ClientPumpWithoutNetworkFailsAtOnce) {
    GameClient::WebRequestMgr::Reachability = [] { return false; };
    int calls = 0;
    std::optional<std::string> error;
    client->SendRequest(url("/r21"), [&](GameClient::WebRequest& r) {
        ++calls;
        error = r.errMsg;
        EXPECT_EQ(r.www, nullptr);
    });
    // No frame has run yet: the callback is called inside SendRequest, so a caller must have its
    // state ready before sending.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error.value_or(""), "Network not avaliable!");
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(WebQueueTest, ClientPumpTakesAnyReplyAndTimesOutInRealTime) {
    // Replaces the real network check, so the result does not depend on the machine the test runs
    // on.
    GameClient::WebRequestMgr::Reachability = [] { return true; };
    std::vector<std::string> results;
    engine::WWWForm form;
    form.AddField("k", "v w");
    client->SendRequest(url("/empty"), &form, [&](GameClient::WebRequest& r) {
        // This client accepts an empty body as a success, where the pump reports an error for the
        // same path.
        results.push_back(r.Success() ? "ok:" + r.content : "error");
    });
    client->TimeOut = 0.3f;
    client->SendRequest(url("/hang"), [&](GameClient::WebRequest& r) { results.push_back(r.errMsg.value_or("")); });
    ASSERT_TRUE(frames_until([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"ok:", "Connection timeout!"}));
    EXPECT_EQ(client->RunningTransfers(), 0u);
    // Requests are told apart by path, so the test does not depend on which one reached the
    // backend first. The one with a form is a POST and the other a GET.
    for (const auto& request : backend.requests()) {
        if (request.path == "/empty") {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(form_field(request.body, "k"), "v w");
        } else {
            EXPECT_EQ(request.method, "GET");
        }
    }
}

}  // namespace
