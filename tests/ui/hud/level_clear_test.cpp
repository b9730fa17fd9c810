// The level-clear picture of the shipped game board: shown by a clear, gone
// again a few seconds later while the board stays up (the next area's fight
// runs under the same board).
#include <memory>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_resources.h"
#include "tests/support/test_paths.h"
#include "ui/hud/game_play_board.h"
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

}  // namespace
}  // namespace UI
