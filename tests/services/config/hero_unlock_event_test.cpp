// A hero unlock reports one analytics event to the host.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "tests/services/host/scripted_host.h"

namespace {

using GameClient::Client;
using GameClient::ModNative;

TEST(HeroUnlockEvent, OneUnlockSendsOneEvent) {
    auto host = std::make_shared<test::ScriptedHost>();
    ModNative::UseHost(host);
    {
        test::ClientFixture fixture;
        fixture.Load();
        // Drops what was recorded while loading, so that the events found below come from the
        // unlock alone.
        host->calls.clear();
        auto hero = GameClient::HeroInfo::FromId(8003, 1);
        ASSERT_TRUE(hero);
        hero->UnLock();
        // The pointers refer into host->calls, so the record must not be cleared while they are in
        // use.
        std::vector<const test::ScriptedHost::CallRecord*> events;
        for (const auto& call : host->calls)
            if (call.method == "m2") events.push_back(&call);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(std::get<std::string>(events[0]->args.at(0)), "解锁H8003");
        const auto& map = std::get<GameClient::HostMap>(events[0]->args.at(1));
        ASSERT_EQ(map.size(), 1u);
        EXPECT_EQ(map[0].first, "count");
        // The count arrives as a double; reading it as an integer alternative would make std::get
        // throw.
        EXPECT_EQ(std::get<double>(map[0].second), 1.0);
        EXPECT_TRUE(Client::Player()->MyHeros.Contains(8003));
    }
    ModNative::UseHost(nullptr);
}

TEST(HeroUnlockEvent, AHostWithoutTheFunctionDoesNotStopTheUnlockBeingSaved) {
    auto host = std::make_shared<test::ScriptedHost>();
    // Takes away the function recorded as "m2", the one that carries the event, so the report
    // fails in the middle of the unlock.
    host->missing.insert(2);
    ModNative::UseHost(host);
    {
        test::ClientFixture fixture;
        fixture.Load();
        auto hero = GameClient::HeroInfo::FromId(8003, 1);
        ASSERT_TRUE(hero);
        // The unlock runs inside the lambda, so the check covers the saving it causes even though
        // the report cannot be sent.
        EXPECT_TRUE(fixture.Saves([&] { hero->UnLock(); }));
    }
    ModNative::UseHost(nullptr);
}

}  // namespace
