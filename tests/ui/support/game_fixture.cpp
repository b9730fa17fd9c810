/*
 * Launches the game against a scratch data folder and resets the state that outlives a World: the
 * client's Inited flag, the text dictionary, the settings and the data path. A test calls
 * HostScript first, then Start, which steps frames until the client is ready; OpenShop and Step
 * work on the World that Start made.
 */
#include "tests/ui/support/game_fixture.h"

#include "app/registry.h"
#include "client/core/client.h"
#include "client/save/save_file.h"
#include "engine/files/files.h"
#include "engine/animation/animation_system.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_resources.h"
#include "engine/settings/settings.h"
#include "foundation/localization/localized_dict.h"
#include "ui/base/ui_info.h"
#include "ui/stack/main_ui_controller.h"

namespace UI::testing {

GameFixture::GameFixture() {
    engine::files::set_persistent_data_path(data.path());
    engine::settings::delete_all();
    GameClient::Client::Inited = false;
    LocalizedDict::UnLoad();
    game_app::register_game_types();
    game_app::connect_layers();
}

GameFixture::~GameFixture() {
    // The World is destroyed first, while the data path still points at the scratch folder.
    world.reset();
    GameClient::Client::Inited = false;
    LocalizedDict::UnLoad();
    engine::settings::delete_all();
    engine::files::set_persistent_data_path({});
}

void GameFixture::HostScript(const nlohmann::json& script) {
    test::write_file(data.path() / "desktop_host.json", script.dump());
}

void GameFixture::Start() {
    GameClient::Client::Inited = false;
    world = std::make_unique<engine::World>(engine::WorldOptions{test::source_dir() / "assets", test::generated_dir()});
    engine::install_render_system(*world, &device);
    engine::install_animation(*world);
    engine::attach_input(*world, nullptr);
    engine::ui::add_ui_resource_types(*world);
    world->scenes().load("MenuScene");
    // At most 600 frames, 10 s of game time at the default step. The loop also ends on a start-up
    // error, and the assertion below tells success from a timeout.
    for (int i = 0; i < 600 && !GameClient::Client::Inited && !GameClient::Client::StartupError(); ++i) Step();
    ASSERT_TRUE(GameClient::Client::Inited);
    Step(2);
}

// Settings and the scratch folder are left alone here, unlike in the destructor, so the next Start
// finds what this run stored.
void GameFixture::Quit() {
    world.reset();
    GameClient::Client::Inited = false;
    LocalizedDict::UnLoad();
}

void GameFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world->step(dt);
}

void GameFixture::OpenShop() {
    MainUIController::Instance()->Show(MenuType::Shop);
    Step(3);
}

nlohmann::ordered_json GameFixture::ReadSave() const {
    return GameClient::SaveFile::Decode(data.path() / "GameCache");
}

std::string GameFixture::LastNotice() { return UIInfo::TipDialogTxt; }

}  // namespace UI::testing
