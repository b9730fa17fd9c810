/*
 * Gives each test a loaded client whose native calls land in a recording host, so a test sets the
 * answers and reads back the calls. World, Player, Frame and the node helpers all reach through
 * the client, so they work between SetUp and TearDown. VideoReady sets an answer, and FinishVideo
 * replays the callback ids that the game passed in its last recorded call.
 */
#pragma once
// A loaded client on a scripted host (rewarded videos ready or not as a test
// says), the screen stack without roots, and helpers to build the few board
// elements a test needs. Header-only: shared by the HUD and board tests.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "tests/services/host/scripted_host.h"
#include "ui/base/ui_info.h"
#include "ui/stack/main_ui_controller.h"

namespace test {

class LevelUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The host goes in before Load, so that native calls made while loading reach the scripted
        // host.
        GameClient::ModNative::UseHost(host);
        client = std::make_unique<ClientFixture>();
        client->Load();
        client->client().set_enabled(false);
        engine::Object& ui = World().create_object("UI");
        screens = &ui.add_component<UI::MainUIController>();
        // The notice text is static and would otherwise carry over from an earlier test.
        UI::UIInfo::TipDialogTxt.clear();
        VideoReady(false);
    }
    void TearDown() override {
        // The client goes first, while the host is still installed for calls made during its
        // teardown.
        client.reset();
        GameClient::ModNative::UseHost(nullptr);
    }

    engine::World& World() { return client->client().object().world(); }
    GameClient::PlayerInfo& Player() { return client->player(); }
    void Frame(int frames = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) World().step(seconds);
    }
    void VideoReady(bool ready) { host->results["m21"] = ready; }
    // Completes the last rewarded video shown (the host's finish with Status true).
    bool FinishVideo() {
        const auto* call = host->Last("m22");
        if (!call) return false;
        // Arguments 1 and 2 of the recorded call are callback ids. The first is answered with an
        // empty object, then the second with the Status that reports the outcome.
        host->callbacks->onCallback(std::get<std::int32_t>(call->args.at(1)), "{}");
        host->callbacks->onCallback(std::get<std::int32_t>(call->args.at(2)), R"({"Status": true})");
        // Emptying the record also starts VideosShown from zero again, so read that count before
        // calling FinishVideo.
        host->calls.clear();
        return true;
    }
    int VideosShown() const {
        int n = 0;
        for (const auto& call : host->calls) n += call.method == "m22";
        return n;
    }

    engine::Object& Node(const std::string& name, engine::Object* parent = nullptr, bool active = true) {
        engine::Object& o = World().create_object(name, parent ? &parent->transform() : nullptr);
        o.set_active(active);
        return o;
    }
    engine::ui::Text& NewText(const std::string& name, engine::Object* parent = nullptr) {
        return Node(name, parent).add_component<engine::ui::Text>();
    }
    engine::ui::Image& NewImage(const std::string& name, engine::Object* parent = nullptr, bool active = true) {
        return Node(name, parent, active).add_component<engine::ui::Image>();
    }
    engine::ui::Button& NewButton(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& o = Node(name, parent);
        o.add_component<engine::ui::Image>();
        return o.add_component<engine::ui::Button>();
    }

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    std::unique_ptr<ClientFixture> client;
    // Owned by the World, so it dangles once TearDown has reset the client.
    UI::MainUIController* screens = nullptr;
};

}  // namespace test
