// The host bridge against a scripted host: callback ids, results one frame
// after they arrive from any thread, events, the device id and the errors.
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"
#include "tests/services/host/scripted_host.h"
#include "tests/support/test_paths.h"

namespace {

using GameClient::HostValue;
using GameClient::ModConfig;
using GameClient::ModNative;
using GameClient::NativeResult;

// The host is installed before the modules are added and take their first step. TearDown runs
// while the members still exist, so the host is taken out before the world is destroyed.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before anything touches the settings, so that their file lands in the
        // temporary folder, where the device id test reads it.
        engine::files::set_persistent_data_path(dir.path());
        ModNative::UseHost(host);
        engine::Object& root = world.create_object("Client");
        config = &root.add_component<ModConfig>();
        native = &root.add_component<ModNative>();
        world.step(1.0f / 60);  // starts the modules
    }
    void TearDown() override {
        ModNative::UseHost(nullptr);
        engine::files::set_persistent_data_path({});
    }
    void Frame() { world.step(1.0f / 60); }
    void Init() { native->InitInfo(nlohmann::ordered_json::object()); }

    test::TempDir dir;
    std::shared_ptr<test::ScriptedHost> host = std::make_shared<test::ScriptedHost>();
    engine::World world;
    ModConfig* config = nullptr;
    ModNative* native = nullptr;
};

TEST_F(Bridge, StartUpSetsTheCallbackObjectThenInitsTheHost) {
    Init();
    // "ins" resolves the host, then "setCallback" and "init" with the first callback id.
    EXPECT_EQ(host->Methods(), (std::vector<std::string>{"m0", "m1", "m10"}));
    ASSERT_TRUE(host->callbacks);
    // The only argument looked at is the callback id; a fresh delegate starts at 1, so the reply
    // below has to carry 1 too.
    EXPECT_EQ(std::get<std::int32_t>(host->Last("m10")->args.at(0)), 1);

    host->callbacks->onCallback(1, R"({"Config": {"SupportIAP": true, "AdCount": 4}})");
    // The first frame takes the reply in and the second runs its handler, which passes the
    // "Config" member on as the native layer.
    Frame();
    Frame();
    EXPECT_TRUE(config->SupportIAP);
    EXPECT_EQ(config->AdCount, 4);
}

TEST_F(Bridge, StartUpResultWithoutAConfigObjectIsAnEmptyLayer) {
    // An array, text that does not parse, a "Config" that is no object and an object without
    // "Config": each must still complete the start-up with one change and no keys.
    for (const char* reply : {"[1]", "not json", R"({"Config": 5})", "{}"}) {
        SCOPED_TRACE(reply);
        host->calls.clear();
        // Each round registers a new start-up handler under a new id, which is why the id is read
        // from the latest "m10" call and not fixed at 1.
        Init();
        int changes = 0;
        // Subscribed anew in each round and released at its end, so the count covers a single
        // reply.
        engine::Subscription counting = config->OnChange.subscribe([&] { ++changes; });
        host->callbacks->onCallback(std::get<std::int32_t>(host->Last("m10")->args.at(0)), reply);
        Frame();
        Frame();
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(config->NativeConfig->Keys().empty());
    }
}

TEST_F(Bridge, CallbackIdsAndResults) {
    Init();
    host->calls.clear();
    auto* delegate = native->Delegate();
    ASSERT_NE(delegate, nullptr);
    // The checks below are relative to this id, because the start-up call has already used one.
    const std::int32_t before = delegate->LastCallbackID();
    const std::size_t waiting = delegate->PendingCallbacks();  // the start-up handler

    std::vector<std::string> got;
    auto record = [&](const char* tag) {
        // The tag is captured by value since the outer lambda's parameter is gone by the time a
        // result arrives; the list is captured by reference and outlives the handlers.
        return [&got, tag](const NativeResult& r) {
            got.push_back(std::string(tag) + ":" + (r ? r->ToString() : "null"));
        };
    };
    native->Login(nullptr, record("a"));
    native->ConnectSNS("sns", record("b"));
    native->Order(nullptr, {});  // no handler: −1, nothing stored
    EXPECT_EQ(std::get<std::int32_t>(host->Last("m11")->args.at(1)), before + 1);
    // Null data reaches the host as the text of an empty object, not as an empty string.
    EXPECT_EQ(std::get<std::string>(host->Last("m11")->args.at(0)), "{}");
    EXPECT_EQ(std::get<std::int32_t>(host->Last("m35")->args.at(1)), before + 2);
    EXPECT_EQ(std::get<std::int32_t>(host->Last("m13")->args.at(1)), -1);
    // Three calls were made but only two stored a handler; the order without one adds nothing to
    // wait for.
    EXPECT_EQ(delegate->PendingCallbacks(), waiting + 2);

    struct Case {
        std::int32_t id;
        const char* content;
    };
    // The result of a, a duplicate, an id never issued, −1, then b's array result.
    for (const Case& c : {Case{before + 1, R"({"ok": 1})"}, Case{before + 1, R"({"again": 1})"},
                          Case{before + 99, "{}"}, Case{-1, "{}"}, Case{before + 2, "[1, 2]"}})
        host->callbacks->onCallback(c.id, c.content);
    Frame();
    EXPECT_TRUE(got.empty());  // handed over one frame after they were taken in
    Frame();
    // The first answer uses up the handler of "a", so the duplicate finds none, and the unknown id
    // and −1 are dropped. The array for "b" is no object, so its handler still runs, but with a
    // null result that it has to check for.
    EXPECT_EQ(got, (std::vector<std::string>{R"(a:{"ok":1})", "b:null"}));
    // Answered handlers are released, and only the start-up one, which got no reply here, is left.
    EXPECT_EQ(delegate->PendingCallbacks(), waiting);
}

TEST_F(Bridge, FirstIdsOfAFreshDelegateAreOneAndTwo) {
    // The delegate is given a function through which it passes on calls; this one runs them on the
    // spot, so neither a world nor a host is involved.
    GameClient::NativeDelegate delegate([](std::function<void()> call) { call(); });
    EXPECT_EQ(delegate.WrapCallback([](const NativeResult&) {}), 1);
    EXPECT_EQ(delegate.WrapCallback([](const NativeResult&) {}), 2);
    // An empty handler gets −1 and uses up no place, so two remain pending after three calls.
    EXPECT_EQ(delegate.WrapCallback({}), -1);
    EXPECT_EQ(delegate.PendingCallbacks(), 2u);
}

TEST_F(Bridge, ResultsFromAnotherThreadReachTheMainThread) {
    Init();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    int calls = 0;
    native->Login(nullptr, [&](const NativeResult&) {
        ranOn = std::this_thread::get_id();
        ++calls;
    });
    // Read before the thread starts, so that the host thread does not touch the delegate's
    // counter.
    const std::int32_t id = native->Delegate()->LastCallbackID();
    std::thread hostThread([&] {
        host->callbacks->onCallback(id, "{}");
        host->callbacks->onEvent("Config.Update", R"({"SupportCDKey": true})");
    });
    // Joining first means that both calls have been made before the first frame, and that the
    // plain variables here are not shared between running threads.
    hostThread.join();
    // The handler did not run on the host's thread; its result only waits to be taken in by a
    // frame.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(config->SupportCDKey);
    Frame();
    EXPECT_TRUE(config->SupportCDKey);  // events go on when taken in
    Frame();
    EXPECT_EQ(calls, 1);
    // The handler ran on the thread that steps the world, so it may use the modules without
    // locking.
    EXPECT_EQ(ranOn, main);
}

TEST_F(Bridge, EventsReachEveryHandlerInOrderWithOneObject) {
    Init();
    std::vector<std::string> got;
    // Remembers the object that the first handler saw, so that the second can check it was given
    // the same one and not a second parse of the text.
    const KorviPlugin::Data::Json::JObject* first = nullptr;
    engine::Subscription a = native->RegisterEvent("Config.Update", [&](const NativeResult& e) {
        first = e.get();
        got.push_back("a:" + e->ToString());
    });
    engine::Subscription b = native->RegisterEvent("Config.Update", [&](const NativeResult& e) {
        // Once "a" is removed nothing sets the pointer, so the comparison is skipped for the last
        // event.
        if (first) {
            EXPECT_EQ(e.get(), first);
        }
        first = nullptr;
        got.push_back("b:" + e->ToString());
    });
    // Content that does not parse reaches event handlers as an empty object, unlike a callback
    // result, which can be null.
    native->OnEvent("Config.Update", "not json");
    // An event that no handler is registered for passes without an error and without an entry in
    // the list.
    native->OnEvent("Unregistered", "{}");
    native->RemoveEvent("Config.Update", a);
    native->OnEvent("Config.Update", R"({"x": 1})");
    EXPECT_EQ(got, (std::vector<std::string>{"a:{}", "b:{}", R"(b:{"x":1})"}));
}

TEST_F(Bridge, ConfigUpdateEventMergesIntoTheThirdLayerAndRaisesTheChange) {
    Init();
    int changes = 0;
    engine::Subscription counting = config->OnChange.subscribe([&] { ++changes; });
    config->UpdateServerConfig(KorviPlugin::Data::Json::JObject::Parse(R"({"SupportIAP": true, "ADInterval": 9})"));
    native->OnEvent("Config.Update", R"({"SupportIAP": false, "Nested": {"a": 1}})");
    native->OnEvent("Config.Update", R"({"Nested": {"b": 2}})");
    // One server update and two events make three; each event raises the change by itself.
    EXPECT_EQ(changes, 3);
    // The event's false in the third layer beats the server's true, and it survives the second
    // event, which does not mention the key.
    EXPECT_FALSE(config->SupportIAP);
    // The third layer has no ADInterval, so the server's 9 shows through.
    EXPECT_EQ(config->ADInterval, 9);
    EXPECT_EQ((*config)["Nested"]->ToString(), R"({"a":1,"b":2})");
}

TEST_F(Bridge, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
    Init();
    int later = 0;
    native->Login(nullptr, [](const NativeResult&) { throw std::runtime_error("boom"); });
    const std::int32_t failing = native->Delegate()->LastCallbackID();
    // Ids are handed out in sequence, so this handler has the id failing + 1 used below.
    native->Login(nullptr, [&](const NativeResult&) { ++later; });
    engine::LogCapture log;
    host->callbacks->onCallback(failing, "{}");
    host->callbacks->onCallback(failing + 1, "{}");
    Frame();
    // Both results are handed over in this frame, the throwing one first, so the exception has to
    // be caught for each handler and not around the whole batch.
    Frame();
    EXPECT_EQ(later, 1);
    // The log entry names the callback id, which is what links an error to the call that caused
    // it.
    EXPECT_TRUE(log.contains("callback " + std::to_string(failing)));
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(Bridge, NotFoundErrors) {
    try {
        // A name the bridge does not know fails with the "not found in dict" message; a known name
        // that the host cannot resolve gives the shorter one checked below.
        ModNative::Call("noSuchFunction");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc noSuchFunction not found in dict");
    }
    // 18 is the number of "review": the bridge knows the name, but this host no longer supplies
    // the function.
    host->missing.insert(18);
    try {
        native->Review();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc review not found");
    }
}

TEST_F(Bridge, ReportEventSendsNumbersAsDoubles) {
    native->ReportEvent("empty", {});
    // An event without parameters is not sent at all, so a caller that wants it reported has to
    // pass at least one.
    EXPECT_EQ(host->Last("m2"), nullptr);
    native->ReportEvent("unlock", {{"count", std::int32_t{1}}, {"name", std::string("x")}, {"rate", 0.25f}});
    const auto* call = host->Last("m2");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<std::string>(call->args.at(0)), "unlock");
    const auto& map = std::get<GameClient::HostMap>(call->args.at(1));
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].first, "count");
    EXPECT_EQ(std::get<double>(map[0].second), 1.0);
    EXPECT_EQ(std::get<std::string>(map[1].second), "x");
    // 0.25 is exact in binary, so the float widens to the same double and can be compared for
    // equality; 0.1f could not.
    EXPECT_EQ(std::get<double>(map[2].second), 0.25);
}

TEST_F(Bridge, DeviceIdRules) {
    // The pattern of a random (version 4) GUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    struct Case {
        const char* stored;
        const char* hostId;
        const char* expected;  // null: a new random GUID
    };
    // A stored id beats the host's. Otherwise the host's id is used with its blanks removed, inner
    // ones too: " ab c d " becomes "abcd". The last three rows give no usable id, so a new one is
    // made.
    for (const Case& c : {Case{"kept-id", "host-id", "kept-id"}, Case{"", " ab c d ", "abcd"}, Case{"", "", nullptr},
                          Case{"", "   ", nullptr}, Case{"", "00000000-0000-0000-0000-000000000000", nullptr}}) {
        SCOPED_TRACE(std::string(c.stored) + "|" + c.hostId);
        // The settings are wiped and the host is installed again for each row, so that the id
        // remembered from the row before cannot answer this one.
        engine::settings::delete_all();
        // This changes the settings in memory only, which is why the file read below still gives
        // an empty "DeviceID" for this row.
        if (*c.stored) engine::settings::set_string("DeviceID", c.stored);
        ModNative::UseHost(host);
        host->calls.clear();
        host->results["m5"] = std::string(c.hostId);
        const std::string id = ModNative::GetDeviceID();
        if (c.expected) EXPECT_EQ(id, c.expected);
        else EXPECT_TRUE(std::regex_match(id, guid)) << id;
        // A stored id is returned without asking the host.
        EXPECT_EQ(host->Last("m5") == nullptr, *c.stored != 0);
        // Kept in the settings file at once; asked again, the cache answers.
        EXPECT_EQ(engine::SettingsStore(dir / "settings.json").get_string("DeviceID"), *c.stored ? "" : id);
        // A second question to the host would now give another id, so an equal answer proves that
        // the first one was remembered.
        host->results["m5"] = std::string("changed");
        EXPECT_EQ(ModNative::GetDeviceID(), id);
    }
}

}  // namespace
