/*
 * Writes the templates and the container list into a scratch assets folder, then builds a World on
 * that folder with one "UI" object that holds the screen stack and has the five root controllers
 * as children. The types are registered and the files written before the World exists, so both are
 * in place whenever it loads a template. The raw pointers in the fixture belong to the World and
 * last as long as it does.
 */
#include "tests/ui/support/ui_fixture.h"

#include "app/registry.h"

namespace test {
namespace {

// The components text is pasted into the JSON array after the RectTransform, so it must be empty
// or begin with a comma, as in the Canvas entry for DialogLayer.
void Template(const TempDir& assets, const std::string& name, const std::string& components = "") {
    write_file(assets.path() / "resources" / (name + ".template.json"),
               R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" + components + "]}");
}

}  // namespace

UiFixture::UiFixture() {
    game_app::register_game_types();
    for (const char* board : {"MenuBackGround", "MainBoard", "MapBoard", "GameBoard", "ShopBoard"})
        Template(assets, board);
    Template(assets, "DialogBackGround");
    Template(assets, "DialogLayer", R"(, {"type": "Canvas"})");
    for (const char* dialog : {"ExitDialog", "SettingDialog", "CommonTipDialog"})
        Template(assets, dialog, R"(, {"type": "UIEffectDialog"})");
    Template(assets, "StoryDialog");
    // The order inside each list is part of the test data: Shop names its board before the
    // background, Main and Map the other way round.
    write_file(assets.path() / "resources" / "UIContainers.json", R"({
      "Menus": [{"type": "Main", "menuItems": ["MenuBackGround", "MainBoard"]},
                {"type": "Map", "menuItems": ["MenuBackGround", "MapBoard"]},
                {"type": "Game", "menuItems": ["GameBoard"]},
                {"type": "Shop", "menuItems": ["ShopBoard", "MenuBackGround"]}],
      "Dialogs": [{"type": "Exit", "dialogItems": ["DialogBackGround", "ExitDialog"]},
                  {"type": "Setting", "dialogItems": ["DialogBackGround", "SettingDialog"]},
                  {"type": "CommonTip", "dialogItems": ["CommonTipDialog"]}],
      "Helps": [{"type": "Story", "helpItems": ["StoryDialog"]}]})");
    // The build's placeholder sounds are the clips.
    world_ = std::make_unique<engine::World>(engine::WorldOptions{assets.path(), generated_dir()});
    ui = &world_->create_object("UI");
    ui->keep_across_loads();
    stack = &ui->add_component<UI::MainUIController>();
    menus = &world_->create_object("MenuRoot", &ui->transform()).add_component<UI::MenuRootController>();
    dialogs = &world_->create_object("DialogRoot", &ui->transform()).add_component<UI::DialogRootController>();
    helps = &world_->create_object("HelpRoot", &ui->transform()).add_component<UI::HelpRootController>();
    tips = &world_->create_object("TipRoot", &ui->transform()).add_component<UI::TipRootController>();
    loads = &world_->create_object("LoadRoot", &ui->transform()).add_component<UI::LoadRootController>();
}

// Ends the World here, while the assets folder still exists.
UiFixture::~UiFixture() { world_.reset(); }

void UiFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->step(dt);
}

}  // namespace test
