// The shipped tutorial hint set: a hint told to go fades out before it is
// switched off, and the whole set is drawn only while the HUD is the screen on
// top (not under the pause dialog, nor over a board that replaced the HUD).
#include <gtest/gtest.h>

#include "app/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_resources.h"
#include "tests/support/test_paths.h"
#include "ui/hud/use_guide.h"
#include "ui/roots/ui_objects.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

class HintSet : public ::testing::Test {
protected:
    void SetUp() override {
        game_app::register_game_types();
        engine::ui::add_ui_resource_types(world);
        canvas = &world.create_object("UI");
        object = CreateUIObject(world, "GameBoardUseGuide", canvas->transform());
        ASSERT_TRUE(object);
        guide = object->get_component<GameBoardUseGuide>();
        ASSERT_TRUE(guide);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.step(1.0f / 60);
    }
    float Alpha(const char* path) { return engine::ui::group_state(*object->find(path)).alpha; }
    bool Shown(const char* path) { return object->find(path)->active_in_hierarchy(); }

    engine::World world{engine::WorldOptions{test::source_dir() / "assets", test::generated_dir()}};
    engine::Object* canvas = nullptr;
    engine::Object* object = nullptr;
    GameBoardUseGuide* guide = nullptr;
};

// The level is won with hints up: they fade from full strength to nothing,
// then go, instead of standing unchanged until they are switched off.
TEST_F(HintSet, ClearedHintsFadeOutThenGo) {
    guide->ShowJoyStick(true);
    guide->ShowAttack(true);
    Run(1);
    for (const char* hint : {"Joystick", "Attack"}) {
        EXPECT_TRUE(Shown(hint)) << hint;
        EXPECT_NEAR(Alpha(hint), 1.0f, 0.01f) << hint;
    }
    guide->ClearAll();
    Run(0.25f);
    for (const char* hint : {"Joystick", "Attack"}) {
        EXPECT_TRUE(Shown(hint)) << hint;
        EXPECT_LT(Alpha(hint), 0.7f) << hint;
        EXPECT_GT(Alpha(hint), 0.3f) << hint;
    }
    Run(0.3f);
    for (const char* hint : {"Joystick", "Attack", "Arrow", "Roll", "HUD", "Shop", "Subweapon"})
        EXPECT_FALSE(Shown(hint)) << hint;

    // Shown again later, a hint comes back at full strength.
    guide->ShowRoll(true);
    Run(1);
    EXPECT_NEAR(Alpha("Roll"), 1.0f, 0.01f);
}

TEST_F(HintSet, DrawnOnlyWhileTheHudIsTheScreenOnTop) {
    auto& ui = world.create_object("Stack").add_component<MainUIController>();
    ui.Show(MenuType::Game);
    guide->ShowJoyStick(true);
    Run(1);
    struct Moment {
        const char* what;
        void (*change)(MainUIController&);
        bool drawn;
    };
    const Moment moments[] = {
        {"pause open", [](MainUIController& s) { s.Show(DialogType::Pause); }, false},
        {"pause closed", [](MainUIController& s) { s.MenuBackButton(); }, true},
        {"failure board", [](MainUIController& s) { s.Show(MenuType::GameFailure); }, false},
        {"revived", [](MainUIController& s) { s.MenuBackButton(); }, true},
        {"boss introduction", [](MainUIController& s) { s.Show(MenuType::BossShow); }, false},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        m.change(ui);
        Run(0.1f);
        EXPECT_EQ(guide->Drawn(), m.drawn);
        EXPECT_NEAR(Alpha("Joystick"), m.drawn ? 1.0f : 0.0f, 0.01f);
        // Covered, not cleared: the hint stays on for when the HUD comes back.
        EXPECT_TRUE(Shown("Joystick"));
    }
}

}  // namespace
}  // namespace UI
