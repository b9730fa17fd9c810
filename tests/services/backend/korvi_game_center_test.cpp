/*
 * Drives the static KorviGameCenter client against a local test backend and checks both ends: the
 * requests the backend records and the files left under korvigame/ in a scratch folder. A typical
 * test prepares files, settings or a scripted answer, calls init(), runs world frames until a
 * request and its reply are through, then compares. Client state is static, so the fixture resets
 * it between tests and between the rows of tables that need a new run. Two times are kept apart:
 * advance() moves the fixed clock behind timestamps, frame(dt) passes frame time. Real time serves
 * to bound the waits.
 */
#include "services/backend/korvi_game_center.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "engine/system/clock.h"
#include "engine/web/deflate.h"
#include "tests/support/self_signed_cert.h"
#include "tests/support/test_paths.h"
#include "tools/testbackend/test_backend.h"

namespace {

using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::Json::JToken;
using testbackend::Json;
using testbackend::TestBackend;

constexpr std::int64_t kT0 = 1'767'000'000;  // Unix seconds of the fixed clock
constexpr const char* kAppId = "5A0E6C1D3B2F49A8B7C6D5E4F3A2B1C0";

// An installation description with constant answers, which the expected upload fields and
// addresses repeat word for word. The application id alone can be chosen, so that a test can start
// the client with an empty one.
class FakeConfig : public KorviGameConfig {
public:
    explicit FakeConfig(std::string app_id = kAppId) : app_id_(std::move(app_id)) {}
    std::string AppID() const override { return app_id_; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12"; }
    JRef<JObject> DeviceInfo() const override { return JObject::Parse(R"({"os":"linux"})"); }

private:
    std::string app_id_;
};

class KorviGameCenterTest : public ::testing::Test {
protected:
    // Also called between the rows of table tests: every row starts a new run in a new folder.
    void SetUp() override {
        // The folder, the client state and the address are renewed here, but clock_ and backend_
        // live as long as the test. A table row that advanced the clock would shift the rows after
        // it, and recorded requests pile up until clear_requests is called.
        data_ = std::make_unique<test::TempDir>();
        engine::files::set_persistent_data_path(data_->path());
        KorviGameCenter::ResetRun();
        use_backend(backend_);
    }
    void TearDown() override {
        // The world goes first, while the client and the folder it works with are still set up.
        // The reachability hook is static too, so it is put back here for tests that replace it.
        world_.reset();
        KorviGameCenter::ResetRun();
        KorviGameCenter::IsNetworkReachable = [] { return true; };
        unsetenv("GAME_BACKEND_URL");
        engine::files::set_persistent_data_path({});
    }

    // The client finds the address through the environment, so a test can turn to another server
    // in mid-run by calling this before its next request.
    void use_backend(const TestBackend& backend) { setenv("GAME_BACKEND_URL", backend.base_url().c_str(), 1); }

    // The world is made here and not in SetUp, so a test can first write the files and settings
    // that Init reads. A second call within a run would keep the same world.
    void init(std::string app_id = kAppId) {
        if (!world_) world_ = std::make_unique<engine::World>();
        KorviGameCenter::Init(std::make_shared<FakeConfig>(std::move(app_id)));
    }
    // Needs init() first: world_ is null until then.
    void frame(float dt = 0.0f) { world_->step(dt); }
    // Runs frames (without moving the game clocks) until the condition holds.
    bool frames_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // The limit runs on the real steady clock, since the fixed clock stands still unless a
        // test moves it. A condition that is never true turns this into a plain wait: frames keep
        // running for the whole limit and the result is false.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames until the backend has recorded `n` requests of `api`.
    bool sent(std::size_t n, const std::string& api) {
        // True as soon as the request has reached the backend, which is before the client has
        // dealt with the reply. Checks on files or configuration therefore need upload_done() as
        // well.
        return frames_until([&] { return backend_.count(api) >= n; });
    }
    bool upload_done() {
        // Returns at once if no upload has begun, so it has to follow the frame that starts one.
        return frames_until([] { return !KorviGameCenter::IsSendingLog(); });
    }
    // The fixed clock counts milliseconds. Frame time does not move with it, so timers fed by
    // frames need frame(dt) in addition.
    void advance(std::int64_t seconds) { clock_->advance(seconds * 1000); }

    engine::files::Path path(const std::string& relative) const { return data_->path() / relative; }
    // Tests compare this list as a whole, oldest name first, so they rely on the order in which
    // list_files returns the files.
    std::vector<std::string> event_file_names() const {
        std::vector<std::string> names;
        for (const auto& p : engine::files::list_files(path("korvigame/event"))) names.push_back(p.filename().string());
        return names;
    }
    Json read_json(const std::string& relative) const {
        // Parsing with exceptions switched off yields a discarded value for bad text, so a damaged
        // file shows up as a failed comparison and not as a parse exception.
        return Json::parse(test::read_file(path(relative)), nullptr, false);
    }
    Json current_events() const {
        return Json::parse(test::read_file(KorviGameCenter::CurrentLogFile()), nullptr, false);
    }
    static Json events_of(const std::vector<testbackend::RecordedRequest>& uploads, std::size_t i) {
        // at() throws for an upload that was not recorded, which fails the test instead of reading
        // past the end.
        return uploads.at(i).params()["logs"];
    }
    // Carries the type and nothing else. AddLog stores such an event as it stands, without adding
    // a session or a time, so expected files can be written out in full.
    static JRef<JObject> event(const std::string& type) {
        auto e = JNew<JObject>();
        e->Add("type", type);
        return e;
    }
    // An event file of `count` "login" events, started `age` seconds before kT0.
    void write_event_file(std::int64_t age, int count) {
        // The file name is the start second, which decides both the upload order and the age at
        // rotation. The running number n shows which events of a file were sent and which stayed.
        Json events = Json::array();
        for (int i = 0; i < count; ++i) events.push_back({{"type", "login"}, {"n", i}});
        test::write_file(path("korvigame/event/" + std::to_string(kT0 - age)), events.dump());
    }

    std::unique_ptr<test::TempDir> data_;
    // Shared with scoped_clock_, which is built from it and so has to be declared after it. Its
    // pointer stays here so that advance() can move the time.
    std::shared_ptr<engine::FixedClock> clock_ = std::make_shared<engine::FixedClock>(kT0 * 1000);
    engine::ScopedClock scoped_clock_{clock_};
    // By default a reply switches the heartbeat off and brings a small configuration, so heartbeat
    // requests appear just in tests that ask for them.
    TestBackend backend_{Json{{"hbTime", 0}, {"config", {{"Shop", true}}}}};
    std::unique_ptr<engine::World> world_;
};

TEST_F(KorviGameCenterTest, FirstStartUploadsTheOpenEventWithTheInstallation) {
    init();
    // Init alone creates the folder, the session file and an event file named after its start
    // second; no frame has run yet.
    EXPECT_TRUE(engine::files::folder_exists(path("korvigame/event")));
    const Json session = read_json("korvigame/session");
    EXPECT_EQ(session["se"], KorviGameCenter::SessionID());
    EXPECT_EQ(session["start"], kT0);
    EXPECT_EQ(KorviGameCenter::SessionID().size(), 32u);
    ASSERT_EQ(event_file_names(), std::vector<std::string>{std::to_string(kT0)});

    // Moving the clock by two seconds tells the times apart: the event below keeps kT0, while the
    // upload and the session's last sign of life carry kT0 + 2.
    advance(2);
    frame();  // the first frame checks for an upload and writes the session file
    EXPECT_EQ(read_json("korvigame/session")["last"], kT0 + 2);
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());

    const auto uploads = backend_.requests("Report.Upload");
    ASSERT_EQ(uploads.size(), 1u);
    const auto& r = uploads[0];
    EXPECT_EQ(r.path, "/api/report/upload");
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.header("content-encoding"), "deflate");
    EXPECT_EQ(r.header("transfer-encoding"), "");
    // raw_body is what came over the wire and body is the decoded text. The check after this one
    // shows that the data was really compressed, as an unchanged body would make the two equal.
    EXPECT_EQ(engine::inflate_raw(r.raw_body), r.body);
    EXPECT_NE(r.raw_body, r.body);
    const Json p = r.params();
    EXPECT_EQ(p["logs"], (Json::array({{{"type", "open"}, {"sid", KorviGameCenter::SessionID()}, {"time", kT0}}})));
    EXPECT_EQ(p["time"], kT0 + 2);
    // The installation fields travel with this batch because it holds an "open" event. A batch
    // without one leaves out the appId, as the test with 53 events shows.
    EXPECT_EQ(p["appId"], kAppId);
    EXPECT_EQ(p["pkgType"], "desktop");
    EXPECT_EQ(p["pkgVersion"], "12");
    EXPECT_EQ(p["udid"], "device-1");
    // The preprocessor does not treat braces as grouping, so the extra parentheses keep the comma
    // inside them from splitting the macro argument.
    EXPECT_EQ(p["info"], (Json{{"os", "linux"}}));

    // The sent file is gone; the configuration of the reply is kept and stored.
    EXPECT_TRUE(event_file_names().empty());
    EXPECT_EQ(KorviGameCenter::Config()->ToString(), R"({"Shop":true})");
    EXPECT_EQ(read_json("korvigame/config"), (Json{{"Shop", true}}));
}

TEST_F(KorviGameCenterTest, ConfigurationIsRaisedAtInitAndWithEachReply) {
    test::write_file(path("korvigame/config"), R"({"old":1})");
    std::vector<std::string> seen;
    // Added before init(), since the stored configuration is raised during Init and a later
    // listener would miss it.
    const auto token = KorviGameCenter::OnConfigInited.add(
        [&](const JRef<JObject>& c) { seen.push_back(c->ToString()); });
    init();
    frame();
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    // The listener refers to a local vector while the event is static, so it is taken off before
    // the vector goes out of scope.
    KorviGameCenter::OnConfigInited.remove(token);
    EXPECT_EQ(seen, (std::vector<std::string>{R"({"old":1})", R"({"Shop":true})"}));
}

TEST_F(KorviGameCenterTest, HeartbeatStartsAtTheServerIntervalAndStopsAtZero) {
    // The reply's hbTime becomes the interval in seconds and is stored in the param file as
    // hbInterval, so it outlasts the run.
    backend_.set_script(Json{{"hbTime", 60}});
    init();
    frame();
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(KorviGameCenter::HeartbeatInterval(), 60);
    EXPECT_EQ(read_json("korvigame/param")["hbInterval"], 60);

    // The heartbeat counts frame time, not the fixed clock, which stands still here. After 59
    // frames of one second it is not yet due; the next one completes the 60. The zero-length
    // frames spent waiting add nothing.
    for (int i = 0; i < 59; ++i) frame(1.0f);
    EXPECT_EQ(backend_.count("Client.Alive"), 0u);
    frame(1.0f);
    ASSERT_TRUE(sent(1, "Client.Alive"));
    EXPECT_EQ(backend_.requests("Client.Alive")[0].params(), (Json{{"sessionId", KorviGameCenter::SessionID()}}));

    backend_.set_script(Json{{"hbTime", 0}});
    // The new interval can arrive only with an upload reply, and an upload needs an event. The
    // clock is moved by 6 s to get past the 5 s between uploads.
    KorviGameCenter::AddLog(event("login"));
    advance(6);
    frame(1.0f);
    ASSERT_TRUE(sent(2, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(KorviGameCenter::HeartbeatInterval(), 0);
    EXPECT_EQ(read_json("korvigame/param")["hbInterval"], 0);
    // At the old interval of 60 s, 130 frames of one second would have brought two more
    // heartbeats. The short real wait that follows gives a stray request time to reach the backend
    // before the count is checked.
    for (int i = 0; i < 130; ++i) frame(1.0f);
    frames_until([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(backend_.count("Client.Alive"), 1u);
}

TEST_F(KorviGameCenterTest, AFileOf53EventsGoesAs50Then3) {
    // With 53 events this file is over the limit of 50, so the "open" event of init() goes into a
    // new file named kT0. The older file is uploaded first.
    write_event_file(100, 53);
    init();
    frame();
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    // A successful reply removes just the events that were sent: 53 - 50 = 3 stay in the file,
    // beginning with number 50.
    const Json left = read_json("korvigame/event/" + std::to_string(kT0 - 100));
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]["n"], 50);

    advance(6);
    frame(1.0f);
    ASSERT_TRUE(sent(2, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    advance(6);
    frame(1.0f);
    ASSERT_TRUE(sent(3, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    const auto uploads = backend_.requests("Report.Upload");
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(events_of(uploads, 0).size(), 50u);
    EXPECT_FALSE(uploads[0].params().contains("appId"));  // no "open" in the first batch
    EXPECT_EQ(events_of(uploads, 1).size(), 3u);
    // The second batch holds numbers 50, 51 and 52, so index 2 is the last event of the old file.
    // The "open" event follows in an upload of its own, as a batch is taken from one file.
    EXPECT_EQ(events_of(uploads, 1)[2]["n"], 52);
    EXPECT_EQ(events_of(uploads, 2)[0]["type"], "open");
    EXPECT_TRUE(event_file_names().empty());
}

TEST_F(KorviGameCenterTest, EventsRecordedDuringAnUploadAreMergedAfterIt) {
    // A reply that hangs keeps the upload under way for as long as the test needs.
    backend_.set_answer("Report.Upload", Json{{"hang", true}});
    init();
    frame();
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(KorviGameCenter::IsSendingLog());
    // While an upload runs, new events go to the pending file and not to the event file being
    // sent, which the reply may delete or shorten.
    KorviGameCenter::AddLog(event("login"));
    KorviGameCenter::AddLog(event("valid"));
    EXPECT_EQ(read_json("korvigame/event/pending").size(), 2u);

    // Meant for the retry further down; the upload that is hanging now still ends without a reply.
    backend_.set_answer("Report.Upload", Json{{"P", {{"hbTime", 0}}}});
    backend_.release_hanging();  // the hung reply closes: a network error, the file stays
    ASSERT_TRUE(upload_done());
    EXPECT_FALSE(engine::files::file_exists(path("korvigame/event/pending")));
    // The merge happens after a failed upload too. The unsent "open" stays in front and the
    // pending events follow in the order they were recorded, so no event is lost or moved.
    const Json merged = current_events();
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0]["type"], "open");
    EXPECT_EQ(merged[1]["type"], "login");
    EXPECT_EQ(merged[2]["type"], "valid");

    advance(6);
    frame(1.0f);
    ASSERT_TRUE(sent(2, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(events_of(backend_.requests("Report.Upload"), 1).size(), 3u);
    EXPECT_TRUE(event_file_names().empty());
}

TEST_F(KorviGameCenterTest, FailedUploadsKeepOrDropTheBatchAsTheReplySays) {
    // The rule behind the rows: once the server has answered with a service error or with
    // something unreadable, the batch is dropped; after an HTTP error status or a broken
    // connection it is kept. The first kind is logged as "Report error", the second as "Report
    // failed". The last row ends after the colon because the rest of that message is left open.
    const struct {
        const char* name;
        Json answer;
        bool file_kept;
        const char* logged;
    } cases[] = {
        {"service error", Json{{"E", "busy"}}, false, "[KorviGameCenter] Report error: busy"},
        {"not an object", Json{{"body", Json::array({1, 2})}}, false,
         "[KorviGameCenter] Report error: Response format error!"},
        {"garbage", Json{{"raw", "<html>oops"}}, false, "[KorviGameCenter] Report error: Response format error!"},
        {"HTTP error", Json{{"status", 500}, {"raw", "down"}}, true, "[KorviGameCenter] Report failed: HTTP 500"},
        {"dropped connection", Json{{"drop", true}}, true, "[KorviGameCenter] Report failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The backend outlives the rows. Without this, the request of the row before would satisfy
        // sent(1) at once and the checks could run too early.
        backend_.clear_requests();
        backend_.set_answer("Report.Upload", c.answer);
        // Created anew in each row, so the count of one below covers the messages of this row
        // alone.
        engine::LogCapture log;
        init();
        frame();
        ASSERT_TRUE(sent(1, "Report.Upload"));
        ASSERT_TRUE(upload_done());
        EXPECT_EQ(event_file_names().size(), c.file_kept ? 1u : 0u);
        EXPECT_EQ(log.count(c.logged), 1u);
        EXPECT_FALSE(KorviGameCenter::IsSendingLog());
    }
}

TEST_F(KorviGameCenterTest, AStoppedBackendKeepsTheFile) {
    // Nothing can be recorded by a stopped backend, so the test waits on upload_done() alone. The
    // failure has to clear the sending state, or this wait would run into its limit.
    backend_.stop();
    engine::LogCapture log;
    init();
    frame();
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(log.count("[KorviGameCenter] Report failed: "), 1u);
    EXPECT_EQ(event_file_names(), std::vector<std::string>{std::to_string(kT0)});
    EXPECT_EQ(current_events().size(), 1u);
}

TEST_F(KorviGameCenterTest, AReplyThatNeverComesTimesOut) {
    engine::HttpClientOptions options;
    // Real time, and far below the 10 s limit of frames_until, so the client's own timeout ends
    // the upload and not the test's. It is set before the first request goes out.
    options.total_timeout = std::chrono::milliseconds(300);
    KorviGameCenter::SetTransportOptions(options);
    backend_.set_answer("Report.Upload", Json{{"hang", true}});
    engine::LogCapture log;
    init();
    frame();
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(log.count("[KorviGameCenter] Report failed: Request timed out"), 1u);
    EXPECT_EQ(event_file_names().size(), 1u);

    // The next upload goes out again once the interval has passed.
    backend_.set_answer("Report.Upload", Json{{"P", Json::object()}});
    advance(6);
    frame(1.0f);
    ASSERT_TRUE(sent(2, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    // A reply whose P holds neither hbTime nor config still counts as a success, so the sent file
    // is removed.
    EXPECT_TRUE(event_file_names().empty());
}

TEST_F(KorviGameCenterTest, RequestApiRepliesTable) {
    // An "E" counts as an error only if it is a text: with {"E": 5, "P": 7} the result 7 is
    // delivered. A reply without P is a success as well, and its result is a none node, not a null
    // reference. Replies that are not objects give the format error.
    const struct {
        const char* name;
        Json answer;
        std::optional<std::string> err;
        std::string result;  // JSON text, "none" for a none node
    } cases[] = {
        {"result", Json{{"P", {{"a", 1}}}}, std::nullopt, R"({"a":1})"},
        {"no P", Json{{"body", Json::object()}}, std::nullopt, "none"},
        {"error text", Json{{"E", "bad code"}}, "bad code", ""},
        {"error not a text", Json{{"body", {{"E", 5}, {"P", 7}}}}, std::nullopt, "7"},
        {"array", Json{{"body", Json::array()}}, "Response format error!", ""},
        {"garbage", Json{{"raw", "{oops"}}, "Response format error!", ""},
    };
    for (const auto& c : cases) {
        backend_.set_answer("Test.Api", c.answer);
        std::optional<std::string> netErr, err;
        JRef<JToken> result;
        bool called = false;
        auto params = JNew<JObject>();
        params->Add("code", "X");
        // The handler receives the network error, the service error and the result, in that order.
        // On success both errors are empty, so the separate flag is what tells a finished call
        // from one still waiting.
        KorviGameCenter::RequestAPI("Test.Api", params, [&](const auto& n, const auto& e, const JRef<JToken>& r) {
            called = true;
            netErr = n;
            err = e;
            result = r;
        });
        // No world exists in this test, so frames_until cannot be used; PollRequests is called by
        // hand to deliver the reply.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!called && std::chrono::steady_clock::now() < end) KorviGameCenter::PollRequests();
        ASSERT_TRUE(called) << c.name;
        EXPECT_FALSE(netErr) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
        if (!c.err) {
            // The reference has to be set even where the result is "none", because the next line
            // calls IsNone() through it.
            ASSERT_TRUE(result) << c.name;
            EXPECT_EQ(result->IsNone() ? std::string("none") : result->ToString(), c.result) << c.name;
        }
    }
    EXPECT_EQ(backend_.requests("Test.Api").back().params(), (Json{{"code", "X"}}));
}

TEST_F(KorviGameCenterTest, AThrowingHandlerIsLogged) {
    engine::LogCapture log;
    bool called = false;
    // The flag is set before the throw so that the loop below ends. The exception must be caught
    // and logged within PollRequests; if it came out, it would leave the test body and the checks
    // would not run.
    KorviGameCenter::RequestAPI("Client.Alive", nullptr, [&](const auto&, const auto&, const auto&) {
        called = true;
        throw std::runtime_error("listener broke");
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!called && std::chrono::steady_clock::now() < end) KorviGameCenter::PollRequests();
    EXPECT_TRUE(called);
    EXPECT_EQ(log.count("listener broke"), 1u);
}

TEST_F(KorviGameCenterTest, ASelfSignedServerFailsWithACertificateError) {
    // Declared before the server, so the certificate files are deleted only after the server has
    // gone.
    test::TempDir dir;
    const auto cert = test::make_self_signed_cert(dir.path());
    testbackend::BackendOptions options;
    options.cert_file = cert.cert;
    options.key_file = cert.key;
    TestBackend tls(Json::object(), options);
    ASSERT_TRUE(tls.running());
    // Replaces the address set by SetUp, so the request goes to the TLS server and not to
    // backend_.
    use_backend(tls);
    std::optional<std::string> netErr;
    bool called = false;
    KorviGameCenter::RequestAPI("Client.Alive", nullptr, [&](const auto& n, const auto&, const auto&) {
        called = true;
        netErr = n;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!called && std::chrono::steady_clock::now() < end) KorviGameCenter::PollRequests();
    // Covers two cases in one: if the handler was not called in time, the optional is still empty
    // and the test stops here.
    ASSERT_TRUE(netErr);
    EXPECT_NE(netErr->find("Certificate check failed"), std::string::npos) << *netErr;
    // The connection is refused during the handshake, before an HTTP request is sent, so the
    // server has recorded none.
    EXPECT_EQ(tls.count("Client.Alive"), 0u);
}

TEST_F(KorviGameCenterTest, SessionResumeTable) {
    // The stored session started at kT0 - 100 and is resumed after up to 30 s of silence: last =
    // -30 goes on, -31 ends it. The old session gets a "close" event only if its times make sense.
    // A last time in the future, or at -200 and so before the start, leads to a new session
    // without one.
    const struct {
        const char* name;
        std::int64_t last;  // relative to kT0
        bool new_session;
        bool close;
    } cases[] = {
        {"after 31 s", -31, true, true},          {"after 30 s", -30, false, false},
        {"after 20 s", -20, false, false},        {"last in the future", 100, true, false},
        {"last before start", -200, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        test::write_file(
            path("korvigame/session"),
            Json{{"se", "0123456789abcdef0123456789abcdef"}, {"start", kT0 - 100}, {"last", kT0 + c.last}}.dump());
        init();
        // A resumed session records nothing, so there may be no event file at all; that counts as
        // an empty list.
        const Json events = engine::files::file_exists(KorviGameCenter::CurrentLogFile()) ? current_events()
                                                                                          : Json::array();
        EXPECT_EQ(KorviGameCenter::SessionID() != "0123456789abcdef0123456789abcdef", c.new_session);
        Json expected = Json::array();
        // The "close" carries the old id and the last sign of life, for example kT0 - 31, not the
        // time of the restart. It comes before the "open" of the new session.
        if (c.close)
            expected.push_back(
                {{"type", "close"}, {"sid", "0123456789abcdef0123456789abcdef"}, {"time", kT0 + c.last}});
        if (c.new_session) expected.push_back({{"type", "open"}, {"sid", KorviGameCenter::SessionID()}, {"time", kT0}});
        EXPECT_EQ(events, expected);
    }
}

TEST_F(KorviGameCenterTest, PauseAndResumeEndASilentSession) {
    backend_.set_answer("Report.Upload", Json{{"hang", true}});  // keep the events on disk
    init();
    frame();
    const std::string first = KorviGameCenter::SessionID();
    world_->send_application_pause(true);
    // Pausing stores the current second as text in the settings. On resume the silence is measured
    // against it, and 31 s is just over the 30 s a session may be silent.
    EXPECT_EQ(engine::settings::get_string("Korvi_ALIVE"), std::to_string(kT0));
    advance(31);
    world_->send_application_pause(false);
    EXPECT_NE(KorviGameCenter::SessionID(), first);
    const Json pending = read_json("korvigame/event/pending");  // the upload is still under way
    ASSERT_EQ(pending.size(), 2u);
    // The old session is closed at the moment of the pause, not at the resume 31 s later.
    EXPECT_EQ(pending[0], (Json{{"type", "close"}, {"sid", first}, {"time", kT0}}));
    EXPECT_EQ(pending[1]["type"], "open");
}

TEST_F(KorviGameCenterTest, LegacySettingsAreMigratedAndDeleted) {
    engine::settings::set_string("Korvi_HB_INTERVAL", "45");
    engine::settings::set_string("Korvi_CONFIG", R"({"legacy":true})");
    // Serves as the last sign of life of the old session, whose setting holds its id and start
    // second separated by a comma. With 10 s of silence it is within the 30 s limit.
    engine::settings::set_string("Korvi_ALIVE", std::to_string(kT0 - 10));
    engine::settings::set_string("Korvi_SESSION_NOW", "abcdef," + std::to_string(kT0 - 100));
    engine::settings::set_string("Korvi_SESSION_LOG", R"([{"type":"login","uid":"u"}])");
    engine::settings::save();
    init();
    // The values have moved to their new places by now. Deleting the keys keeps the next start
    // from taking the old values up again.
    for (const char* key :
         {"Korvi_HB_INTERVAL", "Korvi_CONFIG", "Korvi_ALIVE", "Korvi_SESSION_NOW", "Korvi_SESSION_LOG"})
        EXPECT_FALSE(engine::settings::has_key(key)) << key;
    EXPECT_EQ(KorviGameCenter::HeartbeatInterval(), 45);
    EXPECT_EQ(KorviGameCenter::Config()->ToString(), R"({"legacy":true})");
    // The migrated session was alive 10 s ago: it goes on, no new events.
    EXPECT_EQ(KorviGameCenter::SessionID(), "abcdef");
    // The old event log becomes the current event file unchanged. Had a new session begun, an
    // "open" event would stand in it too.
    EXPECT_EQ(current_events(), Json::parse(R"([{"type":"login","uid":"u"}])"));
}

TEST_F(KorviGameCenterTest, LegacySessionOfTheWrongFormIsDropped) {
    // The forms tried are a missing comma, an empty id, a start of zero, a start that is not a
    // number, and a start far beyond the fixed clock.
    const struct {
        const char* value;
    } cases[] = {{"no comma"}, {",123"}, {"abc,0"}, {"abc,notanumber"}, {"abc,99999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TearDown();
        SetUp();
        // A last sign of life 5 s ago would let a well-formed session go on, so a new session here
        // can only come from the form of the value.
        engine::settings::set_string("Korvi_ALIVE", std::to_string(kT0 - 5));
        engine::settings::set_string("Korvi_SESSION_NOW", c.value);
        init();
        EXPECT_FALSE(engine::settings::has_key("Korvi_SESSION_NOW"));
        // New ids have 32 characters, so the length alone shows that "abc" was not taken over.
        EXPECT_EQ(KorviGameCenter::SessionID().size(), 32u);  // a new session
    }
}

TEST_F(KorviGameCenterTest, The51stEventOpensANewFile) {
    init();  // the "open" event is the first
    const std::string first = KorviGameCenter::CurrentLogFile();
    // One "open" and 49 "login" events make exactly 50, which still fit into the first file.
    for (int i = 0; i < 49; ++i) KorviGameCenter::AddLog(event("login"));
    EXPECT_EQ(KorviGameCenter::CurrentLogFile(), first);
    EXPECT_EQ(current_events().size(), 50u);
    KorviGameCenter::AddLog(event("valid"));
    EXPECT_NE(KorviGameCenter::CurrentLogFile(), first);
    EXPECT_EQ(current_events(), Json::parse(R"([{"type":"valid"}])"));
    // The second file started in the same second: its name is raised by one.
    EXPECT_EQ(event_file_names(), (std::vector<std::string>{std::to_string(kT0), std::to_string(kT0 + 1)}));
}

TEST_F(KorviGameCenterTest, RotationDeletesFilesOfFourteenDaysOrMore) {
    write_event_file(15 * 24 * 3600, 3);
    write_event_file(14 * 24 * 3600, 3);
    write_event_file(13 * 24 * 3600, 3);
    init();  // the newest (13 days) has room and stays the current file
    // The 13-day file starts with 3 events and "open" is the fourth, so 46 more fill it to 50. All
    // three files are still there, because old ones are deleted at rotation and not at init. No
    // frame runs in this test, so no upload interferes.
    for (int i = 0; i < 46; ++i) KorviGameCenter::AddLog(event("login"));
    EXPECT_EQ(event_file_names().size(), 3u);
    KorviGameCenter::AddLog(event("login"));  // the 51st: rotation
    // An age of exactly 14 days is already too old. The 13-day file stays beside the new one,
    // which is named kT0.
    EXPECT_EQ(event_file_names(),
              (std::vector<std::string>{std::to_string(kT0 - 13 * 24 * 3600), std::to_string(kT0)}));
}

TEST_F(KorviGameCenterTest, UnreadableEventFilesAreSetAsideNotLost) {
    const std::string oldest = std::to_string(kT0 - 200);
    const std::string newest = std::to_string(kT0 - 100);
    test::write_file(path("korvigame/event/" + oldest), "{\"type\":\"login\"}");          // not an array
    test::write_file(path("korvigame/event/" + newest), "[{\"type\":\"open\",\"sid\":");  // truncated
    test::write_file(path("korvigame/event/pending"), "garbled\x01");
    engine::LogCapture log;
    init();
    // The content is kept byte for byte under a new name, so it can still be looked at, while the
    // event folder no longer offers it for upload.
    EXPECT_EQ(test::read_file(path("korvigame/event/" + newest + ".bad")), "[{\"type\":\"open\",\"sid\":");
    EXPECT_EQ(test::read_file(path("korvigame/event/" + oldest + ".bad")), "{\"type\":\"login\"}");
    EXPECT_EQ(test::read_file(path("korvigame/event/pending.bad")), "garbled\x01");
    EXPECT_FALSE(engine::files::file_exists(path("korvigame/event/pending")));
    EXPECT_EQ(log.count("set aside"), 3u);
    EXPECT_EQ(current_events().size(), 1u);  // a new file with the "open" event

    // A file found unreadable by the upload is set aside too, and nothing is sent for it.
    const std::string older = std::to_string(kT0 - 300);
    test::write_file(path("korvigame/event/" + older), "[");
    // The file named kT0 - 300 is older than the current one and is therefore tried first. This
    // frame ends with setting it aside, and the valid file has to wait for a later frame.
    frame();
    EXPECT_EQ(test::read_file(path("korvigame/event/" + older + ".bad")), "[");
    EXPECT_EQ(backend_.count("Report.Upload"), 0u);
    // The fixed clock has not moved since init(), yet the upload starts: setting a file aside does
    // not use up the waiting time between uploads.
    frame(1.0f);
    ASSERT_TRUE(sent(1, "Report.Upload"));
    ASSERT_TRUE(upload_done());
    EXPECT_EQ(events_of(backend_.requests("Report.Upload"), 0)[0]["type"], "open");

    // A second file of the same name is set aside beside the first.
    test::write_file(path("korvigame/event/" + older), "[");
    advance(6);
    frame(1.0f);
    // The number in the name keeps the second file from overwriting the first, which is still
    // there unchanged.
    EXPECT_EQ(test::read_file(path("korvigame/event/" + older + ".2.bad")), "[");
    EXPECT_EQ(test::read_file(path("korvigame/event/" + older + ".bad")), "[");
}

TEST_F(KorviGameCenterTest, AnEmptyAppIdLogsOnceAndKeepsTheBatch) {
    engine::LogCapture log;
    init("");
    // Each of the 20 rounds moves the clock past the upload interval, so the check comes up again
    // and again while the message must appear once.
    for (int i = 0; i < 20; ++i) {
        advance(6);
        frame(1.0f);
    }
    EXPECT_EQ(log.count("[KorviGameCenter] Report failed: AppID is null"), 1u);
    EXPECT_EQ(backend_.count("Report.Upload"), 0u);
    EXPECT_EQ(current_events().size(), 1u);
    // If the refused upload left the sending state set, later events would go on landing in the
    // pending file.
    EXPECT_FALSE(KorviGameCenter::IsSendingLog());
}

TEST_F(KorviGameCenterTest, WithoutAServiceAddressEventsStayAndRequestsFail) {
    // Takes back the address that SetUp has just set, before Init runs.
    unsetenv("GAME_BACKEND_URL");
    engine::LogCapture log;
    init();
    for (int i = 0; i < 5; ++i) {
        advance(6);
        frame(1.0f);
    }
    EXPECT_EQ(log.count("[KorviGameCenter] Report skipped: No backend service address is set"), 1u);
    EXPECT_EQ(current_events().size(), 1u);
    EXPECT_TRUE(backend_.requests().empty());

    std::optional<std::string> netErr;
    // A direct request still answers its caller: the handler gets a network error that names the
    // backend_url setting, so code waiting for a reply does not wait for ever.
    KorviGameCenter::RequestAPI("Order.GetList", nullptr, [&](const auto& n, const auto&, const auto&) { netErr = n; });
    ASSERT_TRUE(frames_until([&] { return netErr.has_value(); }));
    EXPECT_NE(netErr->find("backend_url"), std::string::npos);
}

TEST_F(KorviGameCenterTest, WithoutANetworkOnlyTheSessionFileIsWritten) {
    KorviGameCenter::IsNetworkReachable = [] { return false; };
    backend_.set_script(Json{{"hbTime", 1}});
    // With a stored interval of 1 s a heartbeat would be due in nearly every round, so the empty
    // request list shows that heartbeats are held back as well as uploads.
    test::write_file(path("korvigame/param"), R"({"hbInterval":1})");
    init();
    for (int i = 0; i < 12; ++i) {
        advance(1);
        frame(1.0f);
    }
    frames_until([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(backend_.requests().empty());
    // The first frame writes the file at kT0 + 1, and later writes follow at + 6 and + 11. The
    // loop ends at + 12, before the next one is due.
    EXPECT_EQ(read_json("korvigame/session")["last"], kT0 + 11);  // written every 5 s
}

TEST_F(KorviGameCenterTest, AccountAndValidEvents) {
    init();
    KorviGameCenter::SetAccount("u1", "Ann");
    KorviGameCenter::SetAccount("u1", "Ann");  // same account: nothing
    KorviGameCenter::SetValid();
    KorviGameCenter::SetValid();  // once per installation
    const std::string sid = KorviGameCenter::SessionID();
    // No frame has run, so nothing has been uploaded and the file still holds all events of this
    // run.
    const Json events = current_events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], (Json{{"type", "login"}, {"time", kT0}, {"sid", sid}, {"uid", "u1"}, {"name", "Ann"}}));
    // Unlike "login", this event carries the account id without the name.
    EXPECT_EQ(events[2], (Json{{"type", "valid"}, {"time", kT0}, {"sid", sid}, {"uid", "u1"}}));
    // The flag is kept in the param file, which is what lets "valid" be recorded once per
    // installation and not once per run.
    EXPECT_EQ(read_json("korvigame/param"), (Json{{"hbInterval", 0}, {"isValid", true}}));
}

TEST_F(KorviGameCenterTest, AddressesEscapeTheirValues) {
    // Before Init there is no installation description and no account, so the address ends with an
    // empty uid.
    EXPECT_EQ(KorviGameCenter::FeedBackURL(), backend_.base_url() + "/feedback?uid=");
    init();
    // Unescaped, the & and = in this id would split it into further query parameters. They have to
    // appear as %26 and %3D, just as the slash and the space in the bind address become %2F and
    // %20.
    KorviGameCenter::SetAccount("a&b=c", "n");
    EXPECT_EQ(KorviGameCenter::FeedBackURL(),
              backend_.base_url() + "/feedback?appId=" + kAppId + "&udid=device-1&uid=a%26b%3Dc");
    EXPECT_EQ(KorviGameCenter::GetShareUrl(),
              backend_.base_url() + "/share?appId=" + kAppId + "&udid=device-1&pkgType=desktop&pkgVersion=12");
    // The order of the arguments differs from that of the query: "p1" becomes peluAppId, "t 1"
    // becomes peluToken, and the last argument, "g/1", becomes token.
    EXPECT_EQ(
        KorviGameCenter::GetBindUrl("p1", "t 1", "g/1"),
        backend_.base_url() + "/bind?appId=" + kAppId + "&uid=a%26b%3Dc&token=g%2F1&peluAppId=p1&peluToken=t%201");
    EXPECT_EQ(KorviGameCenter::CheckUpdateURL(), backend_.base_url() + "/api/update/check");
}

TEST_F(KorviGameCenterTest, FeedbackRedPoint) {
    // Only the JSON value true lights the red point. The text "true" and a service error both come
    // out as false, so the caller gets no separate error.
    const struct {
        Json answer;
        bool red;
    } cases[] = {{Json{{"P", true}}, true},
                 {Json{{"P", false}}, false},
                 {Json{{"P", "true"}}, false},
                 {Json{{"E", "x"}}, false}};
    init();
    KorviGameCenter::SetAccount("u9", "n");
    for (const auto& c : cases) {
        backend_.set_answer("Feedback.RedPoint", c.answer);
        // Starts out empty so that an answer of false can be told from no answer yet.
        std::optional<bool> red;
        KorviGameCenter::CheckFeedbackRedPoint("ignored", [&](bool r) { red = r; });
        ASSERT_TRUE(frames_until([&] { return red.has_value(); }));
        EXPECT_EQ(*red, c.red) << c.answer.dump();
    }
    // The uid sent is that of the account set above; the text passed to CheckFeedbackRedPoint does
    // not appear in the request.
    EXPECT_EQ(backend_.requests("Feedback.RedPoint")[0].params(),
              (Json{{"appId", kAppId}, {"udid", "device-1"}, {"uid", "u9"}}));
}

}  // namespace
