// The shipped interface over a level's own canvas: a level scene brings a
// canvas of its own for the characters' health bars and damage numbers, made
// after the interface; boards and dialogs must still cover it.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/ui/support/game_fixture.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

using InterfaceCanvas = testing::GameFixture;

TEST_F(InterfaceCanvas, DrawsOverALevelsCanvasMadeAfterIt) {
    Start();
    MainUIController* ui = MainUIController::Instance();
    ASSERT_TRUE(ui);
    engine::ui::Canvas* interface = ui->object().get_component<engine::ui::Canvas>();
    ASSERT_TRUE(interface);

    // What a level scene holds: a plain screen canvas.
    engine::Object& level = world->create_object("HUD Canvas");
    level.replace_transform<engine::ui::RectTransform>();
    level.add_component<engine::ui::Canvas>();
    world->step(1.0f / 60);
    const auto roots = engine::ui::UISystem::of(*world).root_canvases();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots.back(), interface);
}

}  // namespace
}  // namespace UI
