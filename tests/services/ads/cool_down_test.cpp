// The video cool-down across runs and its text, and the daily limits' day
// rollover, on an injected clock.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/events/utility.h"
#include "client/util/s_utility.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/ads/mod_ads.h"
#include "services/ads/time_counter.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/host/mod_native.h"
#include "tests/services/ads/hosted_client.h"

namespace {

using GameClient::Client;
using GameClient::ModNative;
using GameClient::TimeCounter;
using GameClient::TomorrowRefresh;
using KorviPlugin::Security::PlayerPrefsAES;

// Tests a cool-down that blocks videos and a set of daily limits that refill after midnight. The
// clock stands still until a test sets or advances it, while frame time is passed separately
// through Frame. Both services keep their state in PlayerPrefsAES, so tests store values first,
// add the component, and then compare its fields, the ads module's flag and what was written back.
// The zone offset is shared by the clock and LocalSeconds, and the two must agree for the day
// boundaries to match.
constexpr int kZone = 3600;

// Turns a local time in May 2026 into Unix seconds: the parts are read as UTC and the zone offset
// is taken off, so 15:00:00 local is 14:00:00 UTC.
std::int64_t LocalSeconds(int day, int hour, int minute, int second) {
    return engine::unix_ms_from_utc(2026, 5, day, hour, minute, second) / 1000 - kZone;
}

class Counters : public test::HostedClient {
protected:
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>(LocalSeconds(10, 15, 0, 0) * 1000,
                                                                                     kZone);
    // Declared after the clock because members are built in order and this one needs it. It is in
    // place before SetUp loads the client.
    engine::ScopedClock scoped{clock};
};

TEST_F(Counters, CoolDownResumesAfterTheTimeAway) {
    struct Case {
        int away;
        float left;
        bool canWatch;
    };
    // Time away is subtracted from the stored 299 s and stops at zero: 299 - 100 = 199, and 299 -
    // 400 = -101 becomes 0, which frees the video.
    for (const Case& c : {Case{100, 199, false}, Case{400, 0, true}, Case{0, 299, false}}) {
        SCOPED_TRACE(c.away);
        const auto now = static_cast<std::int32_t>(SUtility::Stamp_NowDateTime());
        PlayerPrefsAES::SetFloat("ColdTime", 299);
        PlayerPrefsAES::SetInt("ExitTime", now - c.away);
        // Starts as true, so in the two cases with time left the false must come from the counter.
        Client::Ads()->isCanWatchVideo = true;
        // The stored values have to be written before this line: the counter resumes while it is
        // being added, and its fields are checked before a frame has run.
        TimeCounter& counter = Root().add_component<TimeCounter>();
        EXPECT_EQ(TimeCounter::Ins, &counter);
        EXPECT_FLOAT_EQ(counter.ColdTime, c.left);
        EXPECT_EQ(Client::Ads()->isCanWatchVideo, c.canWatch);
        Frame();
        if (c.canWatch) {
            EXPECT_EQ(PlayerPrefsAES::GetFloat("ColdTime", -1), 0);
        }
        counter.destroy();
        // Finishes the destruction and clears Ins, so that the next case starts without a counter.
        Frame();
        EXPECT_EQ(TimeCounter::Ins, nullptr);
    }
}

TEST_F(Counters, CoolDownCountsToZeroThenTheVideoIsBack) {
    TimeCounter& counter = Root().add_component<TimeCounter>();
    counter.ColdTime = 2;
    Client::Ads()->isCanWatchVideo = false;
    Frame(0.25f);
    Frame(0.25f);
    // Two frames of 0.25 s leave 2 - 0.5 = 1.5 s, and the text drops the fraction.
    EXPECT_EQ(counter.ColdTimeStr, "00 : 01");
    EXPECT_FALSE(Client::Ads()->isCanWatchVideo);
    // Eight more frames bring the total to 10 * 0.25 = 2.5 s, past the 2 s cool-down; the stored
    // value must stop at 0 and not reach -0.5.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    EXPECT_TRUE(Client::Ads()->isCanWatchVideo);
    EXPECT_EQ(PlayerPrefsAES::GetFloat("ColdTime", -1), 0);
    EXPECT_NEAR(counter.TotalPlayTime, 2.5f, 1e-4f);

    // At quit the counters and the quit time are stored.
    counter.ColdTime = 42;
    Root().world().send_application_quit();
    EXPECT_EQ(PlayerPrefsAES::GetFloat("ColdTime", -1), 42);
    EXPECT_EQ(PlayerPrefsAES::GetInt("ExitTime", -1), LocalSeconds(10, 15, 0, 0));
}

TEST_F(Counters, ANewCounterAfterALanguageSwitchResumesTheCoolDown) {
    // If the new counter measured from this old quit, the whole 120 s would be gone. It must
    // measure from the moment the previous counter was destroyed: 120 - 5 = 115.
    PlayerPrefsAES::SetInt("ExitTime", LocalSeconds(1, 12, 0, 0));  // the last quit, days ago
    TimeCounter* counter = &Root().add_component<TimeCounter>();
    counter->ColdTime = 120;
    Client::Ads()->isCanWatchVideo = false;
    counter->destroy();
    Frame();
    clock->advance(5000);
    counter = &Root().add_component<TimeCounter>();
    EXPECT_NEAR(counter->ColdTime, 115, 0.1f);  // less the one frame it counted
    EXPECT_FALSE(Client::Ads()->isCanWatchVideo);
}

TEST(CoolDownText, MinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded (59.99 gives 59), minutes run past 59 without hours (6000
    // / 60 = 100), and negative time shows as zero.
    for (const Case& c : {Case{125.5f, "02 : 05"}, Case{59.99f, "00 : 59"}, Case{0, "00 : 00"}, Case{299, "04 : 59"},
                          Case{6000, "100 : 00"}, Case{-3, "00 : 00"}}) {
        EXPECT_EQ(TimeCounter::FormatColdTime(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(Counters, DailyCountersRefillOnANewDayOnly) {
    // The last day ended yesterday at 23:59:59; it is 00:00:05 now.
    clock->set(LocalSeconds(10, 0, 0, 5) * 1000);
    PlayerPrefsAES::SetLong("TodayTime235959", LocalSeconds(9, 23, 59, 59));
    // Both stored counts differ from the refill amounts of 3 and 5, so a refill that did not
    // happen would be noticed.
    PlayerPrefsAES::SetInt("UpWeaponNums", 1);
    PlayerPrefsAES::SetInt("BuyPropNums", 0);
    TomorrowRefresh& limits = Root().add_component<TomorrowRefresh>();
    Frame();  // the service starts and reads its values at the end of the frame
    EXPECT_EQ(limits.UpWeaponNums, 3);
    EXPECT_EQ(limits.BuyPropNums, 5);
    // The refill also moves the day's end on to tonight and stores it; otherwise the next check
    // would refill again.
    EXPECT_EQ(limits.TodayTime235959, LocalSeconds(10, 23, 59, 59));
    EXPECT_EQ(PlayerPrefsAES::GetLong("TodayTime235959", 0), LocalSeconds(10, 23, 59, 59));

    // Later the same day: the stored counters stand.
    limits.UpWeaponNums = 2;
    limits.BuyPropNums = 4;
    limits.Save();
    clock->set(LocalSeconds(10, 18, 0, 0) * 1000);
    // Reads the stored values again as a new start would. Save has to come first, and a wrong
    // refill would show as 3 and 5.
    limits.Init();
    EXPECT_EQ(limits.UpWeaponNums, 2);
    EXPECT_EQ(limits.BuyPropNums, 4);
    EXPECT_FALSE(limits.isTomorrow());

    // Past midnight the running check refills them.
    clock->set(LocalSeconds(11, 0, 0, 1) * 1000);
    // More than a query: when the day has passed, the call itself refills the counters, as no
    // frame runs before they are checked.
    EXPECT_TRUE(limits.isTomorrow());
    EXPECT_EQ(limits.UpWeaponNums, 3);
    EXPECT_EQ(limits.BuyPropNums, 5);
}

TEST_F(Counters, RunBonusesResetAtEveryRunAndTheFlagIsStored) {
    TomorrowRefresh& limits = Root().add_component<TomorrowRefresh>();
    // Set before a frame has run; the service reads its stored values at the end of its first
    // frame, which could replace these.
    limits.FreePropNums = 0;
    limits.Atk_Up_Percent = 1.3f;
    limits.Hp_Up_Percent = 1.2f;
    limits.RefreshEveryGame();
    EXPECT_EQ(limits.FreePropNums, 5);
    EXPECT_EQ(limits.Atk_Up_Percent, 1);
    EXPECT_EQ(limits.Hp_Up_Percent, 1);
    limits.IsNoADS = true;
    limits.Save();
    EXPECT_TRUE(PlayerPrefsAES::GetBool("IsNoADS", false));
}

TEST_F(Counters, ADestroyedServiceLeavesNoTimerBehind) {
    Utility& timers = Root().add_component<Utility>();
    // The count is taken before the service exists, so the checks do not depend on timers that
    // others may have registered.
    const std::size_t before = timers.UpdateTimerCount();
    TomorrowRefresh& limits = Root().add_component<TomorrowRefresh>();
    // The service registers its timer when it starts, which takes a frame after it is added.
    Frame();
    EXPECT_EQ(timers.UpdateTimerCount(), before + 1);
    limits.destroy();
    Frame();
    EXPECT_EQ(timers.UpdateTimerCount(), before);
}

}  // namespace
