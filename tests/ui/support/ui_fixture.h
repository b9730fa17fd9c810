#pragma once
// A World with the interface roots of the "UI" root and small board and dialog
// templates in a scratch assets folder: each board and dialog template is a
// bare rectangle named like its template, dialogs carry the open and close
// animation. The container lists:
//   menus   Main [MenuBackGround, MainBoard]  Map [MenuBackGround, MapBoard]
//           Game [GameBoard]  Shop [ShopBoard, MenuBackGround]
//   dialogs Exit [DialogBackGround, ExitDialog]  Setting [DialogBackGround, SettingDialog]
//           CommonTip [CommonTipDialog]
//   helps   Story [StoryDialog]
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"
#include "ui/roots/dialog_root_controller.h"
#include "ui/roots/help_root_controller.h"
#include "ui/roots/load_root_controller.h"
#include "ui/roots/menu_root_controller.h"
#include "ui/roots/tip_root_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace test {

class UiFixture {
public:
    UiFixture();
    ~UiFixture();

    engine::World& world() { return *world_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f);

    // The object made for a template name (null when none is active or cached).
    engine::Object* Board(UI::MenuName name) const { return menus->Board(name); }
    engine::Object* Dialog(UI::DialogName name) const { return dialogs->Dialog(name); }
    // Active in the hierarchy.
    static bool Shown(const engine::Object* o) { return o && o->active_in_hierarchy(); }

    TempDir assets;
    UI::MainUIController* stack = nullptr;
    UI::MenuRootController* menus = nullptr;
    UI::DialogRootController* dialogs = nullptr;
    UI::TipRootController* tips = nullptr;
    UI::LoadRootController* loads = nullptr;
    UI::HelpRootController* helps = nullptr;
    engine::Object* ui = nullptr;

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace test
