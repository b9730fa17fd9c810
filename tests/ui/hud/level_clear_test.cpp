// The level-clear picture of the shipped game board: shown by a clear, gone
// again a few seconds later while the board stays up (the next area's fight
// runs under the same board).
#include <memory>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_resources.h"
#include "tests/support/test_paths.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/hud_parts.h"
#include "ui/roots/ui_objects.h"

namespace UI {
namespace {

TEST(LevelClearPicture, FadesOutAndHidesWhileTheBoardStaysUp) {
    game_app::register_game_types();
    engine::World world(engine::WorldOptions{test::source_dir() / "assets", test::generated_dir()});
    engine::ui::add_ui_resource_types(world);
    engine::Object& canvas = world.create_object("UI");
    engine::Object* object = CreateUIObject(world, "GameBoard", canvas.transform());
    ASSERT_TRUE(object);
    GamePlayBoard* board = object->get_component<GamePlayBoard>();
    ASSERT_TRUE(board && board->LevelClear);
    engine::ui::Image& picture = *board->LevelClear;
    EXPECT_FALSE(picture.object().active_self());

    board->ShowLevelClear();
    // Seconds after the clear, shown, alpha.
    struct Moment {
        float at;
        bool shown;
        float alpha;
    };
    float now = 0;
    for (const Moment& m : {Moment{1.0f, true, 1.0f}, Moment{2.5f, true, 0.5f}, Moment{3.5f, false, 0.0f},
                            Moment{25.0f, false, 0.0f}}) {
        while (now < m.at - 1e-4f) {
            world.step(1.0f / 60);
            now += 1.0f / 60;
        }
        SCOPED_TRACE(m.at);
        EXPECT_EQ(picture.object().active_self(), m.shown);
        if (m.shown) {
            EXPECT_NEAR(picture.color().a, m.alpha, 0.05f);
        }
    }
    EXPECT_TRUE(object->active_self());

    // The next clear shows it again at full strength.
    board->ShowLevelClear();
    world.step(1.0f / 60);
    EXPECT_TRUE(picture.object().active_self());
    EXPECT_NEAR(picture.color().a, 1.0f, 0.01f);
}

// Pieces that show at the same moment must not cover each other: the
// kill-streak pieces and the hero panel in the top-left corner during a fight,
// and at a clear the tick, the stage line and the "progress saved" tip.
TEST(ShippedGameBoard, PiecesShownTogetherDoNotOverlap) {
    game_app::register_game_types();
    engine::World world(engine::WorldOptions{test::source_dir() / "assets", test::generated_dir()});
    engine::ui::add_ui_resource_types(world);
    engine::Object& canvas = world.create_object("UI");
    canvas.replace_transform<engine::ui::RectTransform>();
    canvas.add_component<engine::ui::Canvas>();
    engine::Object* object = CreateUIObject(world, "GameBoard", canvas.transform());
    ASSERT_TRUE(object);
    GamePlayBoard* board = object->get_component<GamePlayBoard>();
    ASSERT_TRUE(board && board->Tip);
    for (const char* piece : {"Info/Batter", "Info/BatterTip", "Info/Spwan"}) object->find(piece)->set_active(true);
    board->ShowLevelClear();
    board->Tip->ShowText("saved");
    for (int i = 0; i < 60; ++i) world.step(1.0f / 60);  // the tip has slid in
    auto rect = [&](const char* path) {
        engine::Object* o = object->find(path);
        EXPECT_TRUE(o) << path;
        return o ? engine::ui::screen_rect(*o->get_component<engine::ui::RectTransform>()) : engine::Rect{};
    };
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x_min() < b.x_max() && b.x_min() < a.x_max() && a.y_min() < b.y_max() && b.y_min() < a.y_max();
    };
    ASSERT_GT(rect("Info/Hero").width, 0.0f);
    const struct {
        const char* a;
        const char* b;
    } kApart[] = {
        {"Info/BatterTip", "Info/Hero"},
        {"Info/Batter", "Info/Hero"},
        {"Info/Batter", "Info/BatterTip"},
        {"Info/LevelClear", "Info/Tip"},
        {"Info/LevelClear", "Info/Spwan"},
    };
    for (const auto& pair : kApart) EXPECT_FALSE(overlap(rect(pair.a), rect(pair.b))) << pair.a << " and " << pair.b;
}

}  // namespace
}  // namespace UI
