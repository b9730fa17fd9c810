// The daily reminders on an injected clock: scheduled at pause for today's
// 12:00 and 19:00 with the repeat flag, cleared at resume; seconds from now.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "engine/system/clock.h"
#include "services/config/mod_notification.h"
#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "tests/services/host/scripted_host.h"

namespace {

using GameClient::Client;
using GameClient::ModNative;
using GameClient::NotificationTime;

constexpr int kZone = 8 * 3600;  // the clock's local zone: UTC+8

// Builds the time as if it were UTC, then takes off the zone: 12:00 local becomes 04:00 UTC on the
// same day. The division works in whole seconds before the result goes back to milliseconds.
std::int64_t LocalMs(int hour, int minute, int second) {
    return (engine::unix_ms_from_utc(2026, 3, 14, hour, minute, second) / 1000 - kZone) * 1000;
}

class Notifications : public ::testing::Test {
protected:
    void SetUp() override { ModNative::UseHost(host); }
    void TearDown() override {
        ModNative::UseHost(nullptr);
        // Inited is static and outlives the fixture; left true, it would let the next test's pause
        // act before its own start-up.
        Client::Inited = false;
    }
    // At 15:00 the 12:00 reminder has already passed and the 19:00 one is still ahead, so one
    // pause covers both situations.
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>(LocalMs(15, 0, 0), kZone);
    engine::ScopedClock scoped{clock};
    std::shared_ptr<test::ScriptedHost> host = std::make_shared<test::ScriptedHost>();
};

TEST_F(Notifications, PauseAtThreeSchedulesBothRemindersForTodayAndResumeClears) {
    test::ClientFixture fixture;
    fixture.Load();
    EXPECT_NE(host->Last("m37"), nullptr);  // phase 1 cleared what an earlier run left
    ASSERT_EQ(Client::Notification()->RepeatDayMessage().size(), 2u);
    // Loading alone does not set this flag, and without it the pause below would schedule nothing.
    Client::Inited = true;
    host->calls.clear();

    fixture.client().object().world().send_application_pause(true);
    // Pairs the time in milliseconds with the repeat flag, the third and fourth arguments of each
    // scheduling call.
    std::vector<std::pair<std::int64_t, bool>> scheduled;
    for (const auto& call : host->calls)
        if (call.method == "m36")
            scheduled.emplace_back(std::get<std::int64_t>(call.args.at(2)), std::get<bool>(call.args.at(3)));
    EXPECT_EQ(scheduled,
              (std::vector<std::pair<std::int64_t, bool>>{{LocalMs(12, 0, 0), true}, {LocalMs(19, 0, 0), true}}));
    // Pausing only schedules; the clearing call belongs to the resume.
    EXPECT_EQ(host->Last("m37"), nullptr);

    fixture.client().object().world().send_application_pause(false);
    EXPECT_NE(host->Last("m37"), nullptr);
}

TEST_F(Notifications, NothingHappensAtPauseBeforeStartUpCompleted) {
    test::ClientFixture fixture;
    fixture.Load();
    // Loading itself makes a clearing call, which would otherwise break the check for an empty
    // record.
    host->calls.clear();
    fixture.client().object().world().send_application_pause(true);
    fixture.client().object().world().send_application_pause(false);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(Notifications, TimeFields) {
    struct Case {
        NotificationTime time;
        std::int64_t expected;
        int hour, minute, second;  // the record afterwards
    };
    // Minute and second are not zero, so a field that falls back to 0 can be told from one that
    // takes the current time.
    clock->set(LocalMs(15, 20, 30));
    // The fourth number is an offset in seconds: 15:20:30 plus 60 gives 15:21:30. Without it, an
    // unset hour becomes the current 15, while an unset minute or second becomes 0.
    const Case cases[] = {
        {{-1, -1, -1, 60}, LocalMs(15, 21, 30), -1, -1, -1},  // one minute from now, record untouched
        {{12, 0, 0, 0}, LocalMs(12, 0, 0), 12, 0, 0},         // passed already: still today
        {{-1, -1, -1, 0}, LocalMs(15, 0, 0), 15, 0, 0},       // unset hour: the current hour
        {{19, 5, -1, 0}, LocalMs(19, 5, 0), 19, 5, 0},
    };
    // Takes a copy because ToTimeMillis writes the fields it fills in back into the record, and
    // the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.time.ToTimeMillis(), c.expected);
        EXPECT_EQ(c.time.Hour, c.hour);
        EXPECT_EQ(c.time.Minute, c.minute);
        EXPECT_EQ(c.time.Second, c.second);
    }
}

}  // namespace
