#pragma once
// A client with its modules (the story module among them) on the small data
// document, and screens that record what the stories ask of them, with the
// scaled time at which each call came. Header-only: shared by the story tests.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "battle/control/virtual_joystick.h"
#include "battle/hud/play_board.h"
#include "client/data/hero_data.h"
#include "engine/events/event.h"
#include "engine/scene/object.h"
#include "level/story/story_screens.h"
#include "services/config/mod_config.h"
#include "tests/client/support/client_fixture.h"

namespace test {

// Records every call of the stories on the screens, the HUD board and the
// hint set, with the scaled time it came at; the attack button is an event
// the test presses.
class FakeStoryScreens final : public Games::StoryScreens {
public:
    struct Call {
        std::string what;
        float time;
    };

    explicit FakeStoryScreens(const engine::World& world) : world_(world), guide_(*this), board_(*this) {
        previous_ = Install(this);
        previousGuide_ = Game::UseGuide::Install(&guide_);
        previousBoard_ = Game::PlayBoard::Install(&board_);
    }
    ~FakeStoryScreens() override {
        Install(previous_);
        Game::UseGuide::Install(previousGuide_);
        Game::PlayBoard::Install(previousBoard_);
    }

    void ShowMenu(Games::StoryMenu menu) override {
        static const char* names[] = {"None", "Main", "Game", "BossShow"};
        Add(std::string("menu ") + names[static_cast<int>(menu)]);
    }
    void EnterGameScene() override { Add("enter game scene"); }
    void PlayBossShowSound() override { Add("sound BossShow"); }
    engine::Camera* UICamera() const override { return camera; }
    void OpenGameGuide() override { Add("open guide"); }
    void ShowAttackButton(bool show) override { Add(Button("attack", show)); }
    void ShowRollButton(bool show) override { Add(Button("roll", show)); }
    void ShowSkillButton(int index, bool show) override { Add(Button("skill" + std::to_string(index), show)); }

    // The attack button as the player presses it.
    void PressAttack() { attackDown.invoke(); }

    // The calls so far, without times.
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
    // The time of the first call named `what`; -1 when none.
    float TimeOf(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return c.time;
        return -1;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }

    std::vector<Call> calls;
    engine::Event<void()> attackDown;
    bool guide = true;
    engine::Camera* camera = nullptr;

private:
    struct Guide final : Game::UseGuide {
        explicit Guide(FakeStoryScreens& s) : screens(s) {}
        bool Exists() const override { return screens.guide; }
        void Show(Game::GuideHint hint, bool show) override {
            static const char* names[] = {"joystick", "arrow", "roll", "attack", "hud", "shop", "subweapon"};
            screens.Add(std::string("hint ") + names[static_cast<int>(hint)] + (show ? " on" : " off"));
        }
        void ShowShop(float x, float y) override {
            screens.Add("hint shop at " + std::to_string(static_cast<int>(x)) + "," +
                        std::to_string(static_cast<int>(y)));
        }
        void ClearAll() override { screens.Add("hints cleared"); }
        FakeStoryScreens& screens;
    };
    struct Board final : Game::PlayBoard {
        explicit Board(FakeStoryScreens& s) : screens(s) {}
        bool Exists() const override { return true; }
        void ShowBossName(const GameClient::HeroData& data) override {
            screens.Add("boss board " + std::to_string(data.ID));
        }
        engine::Subscription OnAttackDown(std::function<void()> handler) override {
            return screens.attackDown.subscribe(std::move(handler));
        }
        FakeStoryScreens& screens;
    };

    static std::string Button(const std::string& name, bool show) {
        return "button " + name + (show ? " on" : " off");
    }
    void Add(std::string what) { calls.push_back({std::move(what), world_.time().time()}); }

    const engine::World& world_;
    Guide guide_;
    Board board_;
    StoryScreens* previous_ = nullptr;
    Game::UseGuide* previousGuide_ = nullptr;
    Game::PlayBoard* previousBoard_ = nullptr;
};

class StoryFixture : public ClientFixture {
public:
    StoryFixture() : screens(world()) {}

    // The HUD's joystick, as the touch controls name it.
    Game::VirtualJoystick& AddJoystick() {
        return world().create_object("Joystick").add_component<Game::VirtualJoystick>();
    }
    void MoveJoystick() {
        if (Game::VirtualJoystick* j = Game::VirtualJoystick::Find("Joystick")) j->OnMove.invoke(engine::Vector2{1, 0});
    }

    engine::World& world() { return client().world(); }
    // Steps `seconds` of game time at 60 frames a second.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world().step(1.0f / 60.0f);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().step(1.0f / 60.0f);
    }
    void Send(GameClient::EventEnum id, const GameClient::EventArgs& args = {}) {
        GameClient::Client::EventMgr()->SendEvent(id, args);
    }
    void ShowLog(bool on) { GameClient::Client::Config()->Log = on; }

    FakeStoryScreens screens;
};

}  // namespace test
