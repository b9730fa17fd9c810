#pragma once
// A client with its modules, the screens the run records talk to (screen stack,
// loading bar, HUD board) on a persistent "UI" object, a recorder of every game
// event and a fixed wall clock. Header-only: shared by this folder's tests.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/game/survival_info.h"
#include "engine/animation/animation_system.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "engine/ui/text.h"
#include "level/game/game_level_play.h"
#include "level/game/game_manager.h"
#include "level/modes/game_mode_base.h"
#include "menus/loading/loading_bar.h"
#include "menus/main/client_screens.h"
#include "tests/client/support/client_fixture.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/hud_parts.h"
#include "ui/stack/main_ui_controller.h"

namespace test {

// Every game event sent, in order.
struct EventLog {
    std::vector<std::pair<GameClient::EventEnum, GameClient::EventArgs>> events;

    void On(GameClient::EventEnum id, const GameClient::EventArgs& args) { events.emplace_back(id, args); }
    int Count(GameClient::EventEnum id) const {
        int n = 0;
        for (const auto& e : events) n += e.first == id;
        return n;
    }
    // The int argument at `index` of every event of that id.
    std::vector<int> Ints(GameClient::EventEnum id, std::size_t index = 0) const {
        std::vector<int> out;
        for (const auto& e : events)
            if (e.first == id && index < e.second.size()) out.push_back(std::any_cast<int>(e.second[index]));
        return out;
    }
    void Clear() { events.clear(); }
};

// A scene load that the test moves on by hand.
struct FakeSceneLoad : GameClient::LevelSceneLoad {
    explicit FakeSceneLoad(std::string name) : scene(std::move(name)) {}
    float progress() const override { return p; }
    bool failed() const override { return fail; }
    void allow_activation() override { allowed = true; }
    std::string scene;
    float p = 0;
    bool fail = false;
    bool allowed = false;
};

// Milliseconds since the epoch of a moment whose local millisecond is `ms`.
inline std::int64_t AtMillisecond(int ms) { return engine::unix_ms_from_utc(2024, 5, 1, 12, 0, 0, ms); }

// Level play with the hero's HP fraction and Game_Win's heroes set by the test.
struct TestLevelPlay : Games::GameLevelPlay {
    std::function<float()> hp;
    std::function<GameClient::EventArgs()> heroes;
    float MainHeroHpFraction() const override { return hp ? hp() : GameLevelPlay::MainHeroHpFraction(); }
    GameClient::EventArgs HeroCharacters() const override { return heroes ? heroes() : GameLevelPlay::HeroCharacters(); }
};

class RunFixture : public ClientFixture {
public:
    RunFixture() : clock_(std::make_shared<engine::FixedClock>(AtMillisecond(0), 0)), scopedClock_(clock_) {
        // The shipped level scenes name the components of every layer.
        game_app::register_game_types();
        // Their props, doors and pick-ups carry clips.
        engine::install_animation(world());
        UI::InstallClientScreens();
        previousPlay_ = GameClient::LevelPlay::Install(&play);
        client().object().keep_across_loads();
        engine::Object& ui = world().create_object("UI");
        ui.keep_across_loads();
        screens = &ui.add_component<UI::MainUIController>();
        engine::Object& bar = world().create_object("LoadingBar", &ui.transform());
        loadingBar = &bar.add_component<UI::LoadingBar>();
        // The HUD board with the two pieces the run records reach: the tip and the vignette.
        engine::Object& board = world().create_object("GameBoard", &ui.transform());
        engine::Object& tip = world().create_object("Tip", &board.transform());
        tipText = &tip.add_component<engine::ui::Text>();
        tip.add_component<UI::TipPopup>().text = tipText;
        tip.set_active(false);
        engine::Object& blood = world().create_object("LessBlood", &board.transform());
        blood.set_active(false);
        vignette = &blood.add_component<UI::LessBlood>();
        hud = &board.add_component<UI::GamePlayBoard>();
        hud->Tip = tip.get_component<UI::TipPopup>();
        hud->LessBlood = vignette;
    }
    ~RunFixture() { GameClient::LevelPlay::Install(previousPlay_); }

    TestLevelPlay play;

    // Loads the document and the save, then records every event.
    void Start(const ojson& document = BaseDocument(), const ojson& save = BaseSave()) {
        Load(document, save);
        GameClient::Client::EventMgr()->RegisterListener(GameClient::EventEnum::AllEvent, {&events, &EventLog::On});
    }

    engine::World& world() { return client().world(); }
    GameClient::ModGame& game() { return *GameClient::Client::Game(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().step(1.0f / 60.0f);
    }
    // Steps until the running scene load has finished; false after `limit` frames.
    bool FinishLoad(int limit = 300) {
        for (int i = 0; i < limit && game().isLoadingScene; ++i) Step();
        Step();  // the scene activates at the end of the frame in which it was allowed
        return !game().isLoadingScene;
    }
    // Scene loads from now on are FakeSceneLoads, kept in `loads`.
    void UseFakeLoads() {
        game().SceneLoader = [this](std::string_view name) {
            loads.push_back(std::make_shared<FakeSceneLoad>(std::string(name)));
            loads.back()->p = loadProgress;
            return loads.back();
        };
    }
    // A game manager in the scene, as in a level scene, running a new mode M;
    // answers the mode (the manager is Games::GameManager::Ins()).
    template <class M = Games::GameLevelMode>
    M& AddGameManager() {
        auto& manager = world().create_object("GameManager").add_component<Games::GameManager>();
        auto mode = std::make_unique<M>();
        M& ref = *mode;
        manager.GameMode = std::move(mode);
        return ref;
    }
    // The wall clock stands at a moment of that local millisecond.
    void SetMillisecond(int ms) { clock_->set(AtMillisecond(ms)); }

    std::shared_ptr<GameClient::LevelInfo> Level(std::int32_t id) {
        return GameClient::Client::Level()->Item(id)->MyLevelInfo;
    }

    EventLog events;
    std::vector<std::shared_ptr<FakeSceneLoad>> loads;
    // The progress a new fake load starts with.
    float loadProgress = 0;
    UI::MainUIController* screens = nullptr;
    UI::LoadingBar* loadingBar = nullptr;
    UI::GamePlayBoard* hud = nullptr;
    engine::ui::Text* tipText = nullptr;
    UI::LessBlood* vignette = nullptr;

private:
    std::shared_ptr<engine::FixedClock> clock_;
    GameClient::LevelPlay* previousPlay_ = nullptr;
    engine::ScopedClock scopedClock_;
};

}  // namespace test
