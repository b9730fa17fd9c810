/*
 * Gives the type registry the names of the UI enums and of the root, background and dialog effect
 * components. The call only fills the registry it is handed and keeps no state of its own.
 */
#include "ui/roots/register_types.h"

#include "ui/base/ui_type_names.h"
#include "ui/roots/base_effect.h"
#include "ui/roots/dialog_root_controller.h"
#include "ui/roots/help_root_controller.h"
#include "ui/roots/hud_root.h"
#include "ui/roots/load_root_controller.h"
#include "ui/roots/menu_root_controller.h"
#include "ui/roots/tip_root_controller.h"
#include "ui/roots/ui_effect_dialog.h"

namespace UI {

void register_root_types(engine::TypeRegistry& types) {
    // These enums take their names from the shared tables of ui_type_names.h, so a new enumerator
    // is named there and not here.
    types.add_enum("MenuType", kMenuTypeNames);
    types.add_enum("DialogType", kDialogTypeNames);
    types.add_enum("TipType", kTipTypeNames);
    types.add_enum("LoadType", kLoadTypeNames);
    types.add_enum("HelpType", kHelpTypeNames);
    types.add_enum("SceneName", kSceneNameNames);
    types.add_enum("MenuName", kMenuNameNames);
    types.add_enum("DialogName", kDialogNameNames);
    types.add_enum("HelpName", kHelpNameNames);
    // The three animation enums have their names written out here, so a new enumerator needs a
    // line in its list as well as in the enum.
    types.add_enum<UIAnimationMode>("UIAnimationMode", {{"None", UIAnimationMode::None},
                                                        {"Open", UIAnimationMode::Open},
                                                        {"Close", UIAnimationMode::Close},
                                                        {"Both", UIAnimationMode::Both}});
    types.add_enum<UIAnimationClass>("UIAnimationClass", {{"None", UIAnimationClass::None},
                                                          {"Scale", UIAnimationClass::Scale},
                                                          {"Alpha", UIAnimationClass::Alpha},
                                                          {"Both", UIAnimationClass::Both}});
    // Move stands here where UIAnimationClass has Scale; UIEffectGameSettingDialog uses this enum
    // for openClass and closeClass, UIEffectDialog the other one.
    types.add_enum<UIAnimationC>("UIAnimationC", {{"None", UIAnimationC::None},
                                                  {"Move", UIAnimationC::Move},
                                                  {"Alpha", UIAnimationC::Alpha},
                                                  {"Both", UIAnimationC::Both}});
    // The registry is given the string, not the C++ name, so renaming a class leaves its
    // registered name as it was until the string is edited too.
    types.add_component<MenuRootController>("MenuRootController");
    types.add_component<DialogRootController>("DialogRootController");
    types.add_component<TipRootController>("TipRootController");
    types.add_component<LoadRootController>("LoadRootController");
    types.add_component<HelpRootController>("HelpRootController");
    types.add_component<HUDRoot>("HUDRoot");
    types.add_component<BackgroundRoot>("BackgroundRoot");
    types.add_component<UIEffectDialog>("UIEffectDialog");
    types.add_component<UIEffectGameSettingDialog>("UIEffectGameSettingDialog");
    types.add_component<UIEffectDialogBackground>("UIEffectDialogBackground");
}

}  // namespace UI
