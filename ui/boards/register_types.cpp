/*
 * Hands the board, dialog and button classes to the scene type registry, each under a text name.
 */
#include "ui/boards/register_types.h"

#include "ui/boards/failure_boards.h"
#include "ui/boards/level_buttons.h"
#include "ui/boards/result_boards.h"

#include "battle/hud/hud_bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/effects/fade_controller.h"

namespace UI {

// The text name is separate from the C++ name: renaming a class does not change the string, and a
// new board needs its own line here. MapPictureBoard has no entry, since it serves only as a base
// whose fields derived boards add in their describe functions.
void register_board_types(engine::TypeRegistry& types) {
    // The enum's values are registered by name too, so SavePoint and CurrentPlace can be told
    // apart by text.
    types.add_enum<ReviveType>("ReviveType",
                               {{"SavePoint", ReviveType::SavePoint}, {"CurrentPlace", ReviveType::CurrentPlace}});
    types.add_component<GameFailureBoard>("GameFailureBoard");
    types.add_component<SurviveFailureBoard>("SurviveFailureBoard");
    types.add_component<CheckIsReviceDialog>("CheckIsReviceDialog");
    types.add_component<BtnRevive>("BtnRevive");
    types.add_component<BtnFreeRevive>("BtnFreeRevive");
    types.add_component<ChapterOverBoard>("ChapterOverBoard");
    types.add_component<SurviveAccountBoard>("SurviveAccountBoard");
    types.add_component<GameClearanceBoard>("GameClearanceBoard");
    types.add_component<GamePauseDialog>("GamePauseDialog");
    types.add_component<GameWinDialog>("GameWinDialog");
    types.add_component<BtnPauseGame>("BtnPauseGame");
    types.add_component<BtnContinueGame>("BtnContinueGame");
    types.add_component<BtnContinue>("BtnContinue");
    types.add_component<BtnBackToLevel>("BtnBackToLevel");
    types.add_component<BtnShop>("BtnShop");
    types.add_component<BtnRestartGame>("BtnRestartGame");
    types.add_component<BtnDoubleCoin>("BtnDoubleCoin");
}

}  // namespace UI
