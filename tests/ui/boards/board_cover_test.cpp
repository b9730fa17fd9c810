// The shipped interface over a level's own canvas: a level scene brings a
// canvas of its own for the characters' health bars and damage numbers, made
// after the interface; boards and dialogs must still cover it.
#include <memory>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "client/core/client.h"
#include "engine/animation/animation_system.h"
#include "engine/files/files.h"
#include "engine/input/input_system.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_dict.h"
#include "tests/support/test_paths.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

TEST(InterfaceCanvas, DrawsOverALevelsCanvasMadeAfterIt) {
    test::TempDir data;
    engine::files::set_persistent_data_path(data.path());
    engine::settings::delete_all();
    GameClient::Client::Inited = false;
    LocalizedDict::UnLoad();
    game_app::register_game_types();
    game_app::connect_layers();
    engine::RecordingDevice device;
    auto world = std::make_unique<engine::World>(engine::WorldOptions{test::source_dir() / "assets", test::generated_dir()});
    engine::install_render_system(*world, &device);
    engine::install_animation(*world);
    engine::attach_input(*world, nullptr);
    engine::ui::add_ui_resource_types(*world);
    world->scenes().load("MenuScene");
    for (int i = 0; i < 600 && !GameClient::Client::Inited && !GameClient::Client::StartupError(); ++i)
        world->step(1.0f / 60);
    ASSERT_TRUE(GameClient::Client::Inited);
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

    world.reset();
    GameClient::Client::Inited = false;
    LocalizedDict::UnLoad();
    engine::settings::delete_all();
    engine::files::set_persistent_data_path({});
}

}  // namespace
}  // namespace UI
