// The desktop host: its friendly defaults, scripted outcomes with their delays
// in frames, the notification file and the log of every call.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "tests/support/test_paths.h"

namespace {

using GameClient::DesktopHost;
using GameClient::HostValue;
using nlohmann::json;

// Joins the id or event name and the content into one string, so a single comparison checks both
// who was answered and with what.
struct Received : GameClient::HostCallbacks {
    void onCallback(std::int32_t id, const std::string& content) override {
        results.push_back(std::to_string(id) + ":" + content);
    }
    void onEvent(const std::string& evt, const std::string& content) override { events.push_back(evt + ":" + content); }
    std::vector<std::string> results;
    std::vector<std::string> events;
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override { engine::files::set_persistent_data_path(dir.path()); }
    void TearDown() override { engine::files::set_persistent_data_path({}); }
    // A host with the script, its callback object set.
    std::unique_ptr<DesktopHost> Host(json script = json::object()) {
        auto host = std::make_unique<DesktopHost>(std::move(script));
        // The host answers through this object, so it is set before a test invokes anything else;
        // the fixture keeps its own reference to read what arrived.
        host->Invoke("setCallback", {std::shared_ptr<GameClient::HostCallbacks>(received)});
        return host;
    }
    // Pumps until the host has answered or `frames` have passed; the frames it took.
    int PumpUntil(DesktopHost& host, std::size_t results, int frames = 100) {
        // Counting starts at 1, so 1 means the very next pump. The wanted number is a total over
        // everything received, so a test either raises it from step to step or clears the results
        // first. Without an answer in time the result is −1.
        for (int i = 1; i <= frames; ++i) {
            host.Pump();
            if (received->results.size() >= results) return i;
        }
        return -1;
    }
    test::TempDir dir;
    std::shared_ptr<Received> received = std::make_shared<Received>();
};

TEST_F(Desktop, AnswersEveryFunctionOfTheBridge) {
    DesktopHost host{json::object()};
    // Walks the bridge's own table, so a function added there without a counterpart in this host
    // fails here.
    for (const auto& [name, number] : GameClient::ModNative::FunctionIds()) EXPECT_EQ(host.GetFunc(number), name);
    // Numbers without a function give an empty name and do not throw.
    for (const int unused : {7, 8, 9, 40, -1}) EXPECT_EQ(host.GetFunc(unused), "");
}

TEST_F(Desktop, DefaultsWithoutAScript) {
    auto host = Host();
    EXPECT_EQ(GameClient::HostText(host->Invoke("getChannelName", {})), "desktop");
    EXPECT_EQ(GameClient::HostText(host->Invoke("getDeviceID", {})), "");
    EXPECT_EQ(json::parse(GameClient::HostText(host->Invoke("getDeviceInfo", {}))), (json{{"platform", "desktop"}}));
    EXPECT_TRUE(GameClient::HostBool(host->Invoke("isVideoAdsReady", {std::string()})));

    host->Invoke("init", {std::int32_t{1}});
    EXPECT_EQ(PumpUntil(*host, 1), 2);  // one frame of delay: answered at the second pump
    EXPECT_EQ(received->results.back(), R"(1:{"Config":{}})");

    // A video completes after a short delay, its start answered at once.
    host->Invoke("showVideoAds", {std::string("default"), std::int32_t{2}, std::int32_t{3}});
    // Id 2 answers the start of the video and id 3 its end; the total of two is the init reply
    // plus this start.
    EXPECT_EQ(PumpUntil(*host, 2), 1);
    EXPECT_EQ(received->results.back(), "2:{}");
    // Counted from the pump after the start was answered, so the video takes more than ten further
    // pumps.
    EXPECT_GT(PumpUntil(*host, 3), 10);
    EXPECT_EQ(received->results.back(), R"(3:{"Status":true})");

    // A payment is refused with a clear message that is not a result object.
    engine::LogCapture log;
    host->Invoke("order", {std::string(R"({"id": 5})"), std::int32_t{4}});
    // Rules out −1, the sign that no answer came, before the last result is read.
    ASSERT_GT(PumpUntil(*host, 4), 0);
    EXPECT_EQ(received->results.back(), "4:refused: payments are not available on the desktop");
    // Text arguments are logged between quotes with their inner quotes left as they are, so the
    // line is meant for reading and not for parsing.
    EXPECT_TRUE(log.contains(R"([DesktopHost] order("{"id": 5}", 4))"));
    EXPECT_TRUE(log.contains("order refuse"));
}

TEST_F(Desktop, ScriptedOutcomesInOrderThenTheRepeatingOne) {
    // The list is used up first, one entry for each call, and then the single outcome repeats: the
    // three videos end as cancel, fail and complete. Payments have a list but no repeating
    // outcome, so the third one falls back to the default refusal.
    auto host = Host({{"video", {{"outcomes", {"cancel", "fail"}}, {"outcome", "complete"}, {"delay", 3}}},
                      {"pay", {{"outcomes", {"success", "cancel"}}, {"delay", 0}}}});
    std::vector<std::string> finishes;
    for (std::int32_t id = 1; id <= 3; ++id) {
        received->results.clear();
        // With −1 as the start id no start is reported, so the first result to arrive is the end
        // of the video.
        host->Invoke("showVideoAds", {std::string("default"), std::int32_t{-1}, id});
        EXPECT_EQ(PumpUntil(*host, 1), 4);  // "delay" 3: answered at the fourth pump
        finishes.push_back(received->results.back());
    }
    // A cancelled video is still a result object, with a false status, while a failed one answers
    // with plain text.
    EXPECT_EQ(finishes, (std::vector<std::string>{R"(1:{"Status":false})", "2:fail", R"(3:{"Status":true})"}));

    received->results.clear();
    host->Invoke("order", {std::string(R"({"id":5,"count":1})"), std::int32_t{7}});
    host->Invoke("order", {std::string(R"({"id":5})"), std::int32_t{8}});
    host->Invoke("order", {std::string(R"({"id":5})"), std::int32_t{9}});
    // With a delay of 0 all three orders are answered in a single pump, in the order they were
    // made.
    ASSERT_EQ(PumpUntil(*host, 3), 1);
    // Cuts off the "7:" prefix and compares parsed values, so the order of the members does not
    // matter. A paid order returns the request's own fields with the status added.
    EXPECT_EQ(json::parse(received->results[0].substr(2)), (json{{"id", 5}, {"count", 1}, {"Status", "paid"}}));
    EXPECT_EQ(received->results[1], "8:cancel");
    EXPECT_EQ(received->results[2], "9:refused: payments are not available on the desktop");
}

TEST_F(Desktop, ScriptedEventsArriveAfterTheirFrames) {
    auto host = Host({{"events", {{{"after", 2}, {"name", "Config.Update"}, {"content", {{"SupportIAP", true}}}}}}});
    host->Pump();
    host->Pump();
    // An "after" of 2 lets two pumps pass and delivers at the third, the same counting as for
    // delays.
    EXPECT_TRUE(received->events.empty());
    host->Pump();
    EXPECT_EQ(received->events, (std::vector<std::string>{R"(Config.Update:{"SupportIAP":true})"}));
    // updatePrice is answered with the store prices of the script (none here).
    host->Invoke("updatePrice", {std::string(R"({"pack1": 1})")});
    host->Pump();
    // The price answer has one frame of delay, so it needs this second pump.
    host->Pump();
    EXPECT_EQ(received->events.back(), "IAP.Update:{}");
}

TEST_F(Desktop, NotificationsAreKeptInAFile) {
    auto host = Host();
    host->Invoke("localNotification", {std::string("t1"), std::string("m1"), std::int64_t{1000}, true});
    host->Invoke("localNotification", {std::string("t2"), std::string("m2"), std::int64_t{2000}, false});
    // The second reminder is added behind the first, and the file is complete after each call
    // without a pump.
    EXPECT_EQ(json::parse(test::read_file(DesktopHost::NotificationFile())),
              (json{{{"title", "t1"}, {"message", "m1"}, {"time", 1000}, {"repeat", true}},
                    {{"title", "t2"}, {"message", "m2"}, {"time", 2000}, {"repeat", false}}}));
    host->Invoke("cleanNotification", {});
    // Clearing leaves a file with an empty list and does not delete it, so a reader can go on
    // parsing it.
    EXPECT_EQ(json::parse(test::read_file(DesktopHost::NotificationFile())), json::array());
}

TEST_F(Desktop, TheScriptFileOfTheDataFolder) {
    test::write_file(dir / "desktop_host.json", R"({"channel": "steam", "video": {"ready": false}})");
    // Without a script argument the host reads the data folder's file while it is built, so the
    // file has to be written first.
    DesktopHost scripted;
    EXPECT_EQ(GameClient::HostText(scripted.Invoke("getChannelName", {})), "steam");
    EXPECT_FALSE(GameClient::HostBool(scripted.Invoke("isVideoAdsReady", {std::string()})));

    // Capturing starts before the second host is built, because the message about the broken
    // script comes from its constructor.
    engine::LogCapture log;
    test::write_file(dir / "desktop_host.json", "{broken");
    DesktopHost defaults;
    EXPECT_TRUE(log.contains("the defaults apply"));
    EXPECT_EQ(GameClient::HostText(defaults.Invoke("getChannelName", {})), "desktop");
}

TEST_F(Desktop, EveryCallIsLoggedByItsFunctionName) {
    auto host = Host();
    engine::LogCapture log;
    host->Invoke("review", {});
    host->Invoke("reportEvent", {std::string("e"), GameClient::HostMap{{"count", 1.0}}});
    host->Invoke("vibrator", {std::int32_t{100}, std::int32_t{5}});
    EXPECT_TRUE(log.contains("[DesktopHost] review()"));
    // The whole number 1.0 is logged as 1, so the log does not show that a double was passed.
    EXPECT_TRUE(log.contains(R"([DesktopHost] reportEvent("e", {"count": 1}))"));
    EXPECT_TRUE(log.contains("[DesktopHost] vibrator(100, 5)"));
}

TEST_F(Desktop, ARescriptMergesItsSectionAndRestartsItsQueue) {
    // One queued cancel, then fail for every later video; a delay of 0 lets each answer come with
    // the first pump.
    auto host = Host({{"video", {{"outcomes", {"cancel"}}, {"outcome", "fail"}, {"delay", 0}}}});
    auto finish = [&](std::int32_t id) {
        received->results.clear();
        host->Invoke("showVideoAds", {std::string("default"), std::int32_t{-1}, id});
        PumpUntil(*host, 1);
        // An empty string stands for no answer within the pump limit, so a missing result shows up
        // as a failed comparison and not as a read from an empty list.
        return received->results.empty() ? std::string() : received->results.back();
    };
    EXPECT_EQ(finish(1), R"(1:{"Status":false})");
    EXPECT_EQ(finish(2), "2:fail");
    // New outcomes: the queue starts from its first entry; the delay and the
    // repeating outcome of the section stay.
    host->Rescript({{"video", {{"outcomes", {"complete", "cancel"}}, {"ready", false}}}});
    EXPECT_EQ(finish(3), R"(3:{"Status":true})");
    EXPECT_EQ(finish(4), R"(4:{"Status":false})");
    // The two new entries served videos 3 and 4; the fifth falls back to the "fail" of the first
    // script, which the new section did not mention.
    EXPECT_EQ(finish(5), "5:fail");
    EXPECT_FALSE(GameClient::HostBool(host->Invoke("isVideoAdsReady", {std::string()})));
    // A section that was no object is replaced.
    host->Rescript({{"channel", "steam"}});
    EXPECT_EQ(GameClient::HostText(host->Invoke("getChannelName", {})), "steam");
    // Calls are counted over the host's whole life, so the two before the new script and the three
    // after it make five.
    EXPECT_EQ(host->CallCount("showVideoAds"), 5u);
    // A function that was not called counts as 0.
    EXPECT_EQ(host->CallCount("order"), 0u);
}

TEST_F(Desktop, ARaisedEventArrivesAtTheNextPump) {
    auto host = Host();
    host->RaiseEvent("Config.Update", R"({"SupportIAP":true})");
    // Raising only queues the event; handlers run from Pump, not from inside the call that raised
    // it.
    EXPECT_TRUE(received->events.empty());
    host->Pump();
    EXPECT_EQ(received->events, (std::vector<std::string>{R"(Config.Update:{"SupportIAP":true})"}));
}

}  // namespace
