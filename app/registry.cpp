/*
 * Joins the layers of the game at start-up, in two steps that run takes before it creates the
 * World. The first fills a type registry with the components and enumerations of the engine,
 * client, level and UI layers. The second sets the callbacks, hooks and script commands through
 * which lower layers reach higher ones. No board of a scene exists yet at that time, so the
 * callbacks defined here look their board up when they are called, not when they are installed.
 */
#include "app/registry.h"

#include "app/battle_script_commands.h"
#include "app/chapter_script_commands.h"
#include "app/battle_services.h"
#include "app/story_screens.h"
#include "battle/characters/register_types.h"
#include "client/core/client.h"
#include "client/core/client_module_types.h"
#include "client/events/utility.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "foundation/localization/localization_types.h"
#include "foundation/uicomponents/uicomponents_types.h"
#include "level/game/level_test_commands.h"
#include "level/game/game_level_play.h"
#include "level/game/register_types.h"
#include "level/modes/register_types.h"
#include "level/modes/survival_script_commands.h"
#include "level/stories/register_stories.h"
#include "level/story/register_types.h"
#include "level/story/story_script_commands.h"
#include "menus/main/client_screens.h"
#include "menus/main/register_types.h"
#include "menus/main/top_board.h"
#include "menus/pay/pay_board.h"
#include "menus/pay/pay_script_commands.h"
#include "menus/pay/register_types.h"
#include "menus/rewards/buy_success_tip.h"
#include "menus/rewards/menu_shop_screens.h"
#include "menus/rewards/register_types.h"
#include "menus/shop/register_types.h"
#include "menus/shop/script_checks.h"
#include "menus/shop/shop_dialogs.h"
#include "services/ads/register_types.h"
#include "services/boot/register_types.h"
#include "services/config/register_types.h"
#include "services/spree/register_types.h"
#include "services/web/register_types.h"
#include "ui/animators/register_types.h"
#include "ui/boards/board_hooks.h"
#include "ui/boards/level_script.h"
#include "ui/boards/register_types.h"
#include "ui/hud/board_answers.h"
#include "ui/hud/register_types.h"
#include "ui/sound/register_types.h"
#include "ui/stack/register_types.h"
#include "ui/toolkit/register_types.h"
#include "ui/toolkit/script_checks.h"

namespace game_app {

// run calls this without an argument and so fills the global registry, ahead of the World and the
// scene load that follow it.
void register_game_types(engine::TypeRegistry& types) {
    engine::register_physics_types(types);
    engine::register_render_types(types);
    engine::register_animation_types(types);
    engine::register_audio_types(types);
    engine::register_navigation_types(types);
    engine::ui::register_ui_types(types);
    KorviPlugin::UI::RegisterUIComponentTypes(types);
    KorviPlugin::Localization::RegisterLocalizationTypes(types);

    // The client, its modules (those of the services layer among them) and the
    // timer service: the menu scene names them all.
    types.add_component<GameClient::Client>("Client");
// Expands once for each entry of GAME_CLIENT_MODULES, so a module added to that list is registered
// without a change here. #Type makes the class name the registered name: renaming a class also
// changes the name that scenes must use. The Accessor argument is not needed for this.
#define GAME_APP_REGISTER_MODULE(Type, Accessor) types.add_component<GameClient::Type>(#Type);
    GAME_CLIENT_MODULES(GAME_APP_REGISTER_MODULE)
#undef GAME_APP_REGISTER_MODULE
    types.add_component<Utility>("Utility");
    GameClient::register_config_types(types);
    GameClient::register_ads_types(types);
    GameClient::register_spree_types(types);
    Update::register_boot_types(types);
    register_web_types(types);
    Game::RegisterBattleTypes(types);
    Games::register_level_types(types);
    Games::register_story_types(types);
    Games::register_mode_types(types);

    UI::register_stack_types(types);
    UI::register_sound_types(types);
    UI::register_toolkit_types(types);
    UI::register_animator_types(types);
    UI::register_hud_types(types);
    UI::register_board_types(types);
    UI::register_menu_types(types);
    UI::register_pay_types(types);
    UI::register_reward_types(types);
    UI::register_shop_types(types);
}

namespace {

// The in-level boards' way into the pay menu (it sits above them).
class MenuBoardHooks final : public UI::BoardHooks {
public:
    void ShowDiamondPanel() override {
        // Ins() is asked at each call, and with no pay board present the request is dropped
        // without a message.
        if (UI::PayBoard* pay = UI::PayBoard::Ins()) pay->ShowPanel(UI::PayPanel::Diamond);
    }
    void ShowSingleTip(const GameClient::AwardItem& award) override {
        if (UI::BuySuccessTip* tip = UI::BuySuccessTip::Ins()) tip->ShowSingleTip(award);
    }
};

}  // namespace

// Has to run before the UI driver's script, which run starts ahead of its frame loop: the commands
// such a script uses are installed here.
void connect_layers() {
    // The menus' top bar opens the pay menu's panels.
    UI::TopBoard::ShowPayPanel = [](std::int32_t panel) {
        // The panel number is converted as it is, with no range check, so callers must pass values
        // of UI::PayPanel.
        if (UI::PayBoard* pay = UI::PayBoard::Ins()) pay->ShowPanel(UI::PayPanel(panel));
    };
    Games::InstallLevelPlay();
    UI::InstallClientScreens();
    UI::InstallBoardAnswers();
    // Static because its address is handed out on the next line: the object must outlive this
    // function. A second call installs the same object again instead of a new one.
    static MenuBoardHooks boardHooks;
    UI::BoardHooks::Install(&boardHooks);
    UI::InstallShopScreens();
    UI::InstallPayScriptCommands();
    UI::InstallScriptChecks();
    UI::InstallLevelScript();
    Games::InstallLevelTestCommands();
    Games::InstallStoryScriptCommands();
    Games::InstallSurvivalScriptCommands();
    InstallBattleScriptCommands();
    InstallChapterScriptCommands();
    UI::InstallShopScriptChecks();
    UI::InstallShopDialogs();
    InstallBattleServices();
    InstallStoryScreens();
    Games::RegisterLevelStories();
}

}  // namespace game_app
