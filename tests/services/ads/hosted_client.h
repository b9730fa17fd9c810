#pragma once
// A loaded client whose host is a scripted host. The client component itself
// is disabled, so that frames run the modules and the bridge without the
// client's own start-up.
#include <memory>

#include <gtest/gtest.h>

#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "tests/services/host/scripted_host.h"

namespace test {

class HostedClient : public ::testing::Test {
protected:
    void SetUp() override {
        GameClient::ModNative::UseHost(host);
        fixture = std::make_unique<ClientFixture>();
        fixture->Load();
        fixture->client().set_enabled(false);
        host->calls.clear();
    }
    void TearDown() override {
        fixture.reset();
        GameClient::ModNative::UseHost(nullptr);
    }
    engine::Object& Root() { return fixture->client().object(); }
    engine::World& World() { return Root().world(); }
    void Frame(float seconds = 1.0f / 60) { World().step(seconds); }

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    std::unique_ptr<ClientFixture> fixture;
};

}  // namespace test
