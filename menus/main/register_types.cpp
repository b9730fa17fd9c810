/*
 * Binds the names of the menu's enums and components to their C++ types in the registry passed in.
 * It is a single pass with no state of its own: the enums go in first, then the components. A
 * type's fields are not listed here; the classes that expose some do so in their own describe
 * function.
 */
#include "menus/main/register_types.h"

#include "menus/loading/loading_bar.h"
#include "menus/main/main_board.h"
#include "menus/main/main_buttons.h"
#include "menus/main/map_panels.h"
#include "menus/main/menu_scenery.h"
#include "menus/main/settings_widgets.h"
#include "menus/main/top_board.h"

namespace UI {

void register_menu_types(engine::TypeRegistry& types) {
    // Names are plain strings beside the enumerators, so renaming an enumerator in C++ leaves its
    // registered name as it was until the string is changed too.
    types.add_enum<MainButtonType>("MainButtonType", {{"adventure", MainButtonType::adventure},
                                                      {"survive", MainButtonType::survive},
                                                      {"shop", MainButtonType::shop},
                                                      {"setting", MainButtonType::setting}});
    types.add_enum<HideShadowType>("HideShadowType",
                                   {{"level", HideShadowType::level}, {"PassLevel", HideShadowType::PassLevel}});
    // Both AudioSwitch and ChangeVolumn expose an sType field of this enum, so the two names serve
    // the switches as well as the sliders.
    types.add_enum<SoundType>("SoundType", {{"Music", SoundType::Music}, {"Sound", SoundType::Sound}});
    // A nested enum: the registered name joins class and enum with a dot where C++ writes two
    // colons.
    types.add_enum<AudioButton::AudioEvent>(
        "AudioButton.AudioEvent", {{"None", AudioButton::AudioEvent::None}, {"OnClick", AudioButton::AudioEvent::OnClick}});
    // The template argument picks the class and the string is the name it goes by. The two are
    // spelled alike throughout this list, but nothing in the call ties them together, so a renamed
    // class needs both edited.
    types.add_component<AudioButton>("AudioButton");
    types.add_component<AudioSwitch>("AudioSwitch");
    types.add_component<ChangeVolumn>("ChangeVolumn");
    types.add_component<BtnSettingSwitch>("BtnSettingSwitch");
    types.add_component<LoginButton>("LoginButton");
    types.add_component<Version>("Version");
    types.add_component<MenuBackGroundCamera>("MenuBackGroundCamera");
    types.add_component<LogoTitle>("LogoTitle");
    types.add_component<MenuEffectRoot>("MenuEffectRoot");
    types.add_component<ShowRotate>("ShowRotate");
    // MenuHero is registered like the others although it has no describe: it exposes no fields and
    // takes its content from the client's records at run time.
    types.add_component<MenuHero>("MenuHero");
    types.add_component<DisplayConfig>("DisplayConfig");
    types.add_component<LoadingBar>("LoadingBar");
    types.add_component<LoadScene>("LoadScene");
    types.add_component<LoadBackground>("LoadBackground");
    types.add_component<LogoTip>("LogoTip");
    types.add_component<UILoadManager>("UILoadManager");
    types.add_component<MainBoard>("MainBoard");
    types.add_component<Adventure>("Adventure");
    types.add_component<Survival>("Survival");
    types.add_component<Setting>("Setting");
    types.add_component<BoardAnimation>("BoardAnimation");
    types.add_component<ProgressBar>("ProgressBar");
    types.add_component<SurviveBoardShowShadow>("SurviveBoardShowShadow");
    types.add_component<MainButton>("MainButton");
    types.add_component<MenuButton>("MenuButton");
    types.add_component<BtnStartGame>("BtnStartGame");
    types.add_component<BtnSurvivalStart>("BtnSurvivalStart");
    types.add_component<BtnMainMenu>("BtnMainMenu");
    types.add_component<BackHomeButton>("BackHomeButton");
    types.add_component<BtnMoreGame>("BtnMoreGame");
    types.add_component<BtnRate>("BtnRate");
    types.add_component<BtnRateOk>("BtnRateOk");
    types.add_component<RateMeDialog>("RateMeDialog");
    types.add_component<MainMenuBoard>("MainMenuBoard");
    types.add_component<TopBoard>("TopBoard");
    types.add_component<CoinBoard>("CoinBoard");
}

}  // namespace UI
