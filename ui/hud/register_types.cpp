/*
 * Ties the HUD's component classes to string names in the registry the caller passes in, so that a
 * type can be asked for by name. It is one flat list with no state of its own, and it has to run
 * before the first scene that names one of these types is loaded.
 */
#include "ui/hud/register_types.h"

#include "ui/hud/controls.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/use_guide.h"

#include "battle/hud/hud_bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/effects/fade_controller.h"

namespace UI {

void register_hud_types(engine::TypeRegistry& types) {
    // Each string is separate from the C++ name beside it: renaming a class leaves its registered
    // name as it was, and scene data has to match the string exactly, "Spwan" included.
    types.add_component<GamePlayBoard>("GamePlayBoard");
    types.add_component<Batter>("Batter");
    types.add_component<BatterTip>("BatterTip");
    types.add_component<DribbleEffects>("DribbleEffects");
    types.add_component<LessBlood>("LessBlood");
    types.add_component<Arrow>("Arrow");
    types.add_component<BossHUD>("BossHUD");
    types.add_component<TipPopup>("TipPopup");
    types.add_component<Spwan>("Spwan");
    types.add_component<HeroItem>("HeroItem");
    types.add_component<GameShowBoard>("GameShowBoard");
    types.add_component<GameTopBoard>("GameTopBoard");
    types.add_component<ChangeCoinBoard>("ChangeCoinBoard");
    types.add_component<AttackButton>("AttackButton");
    types.add_component<SkillButton>("SkillButton");
    types.add_component<RollButton>("RollButton");
    types.add_component<AutoAttackToggle>("AutoAttackToggle");
    types.add_component<TouchArea>("TouchArea");
    types.add_component<TutorialArea>("TutorialArea");
    types.add_component<GameBoardTutor>("GameBoardTutor");
    types.add_component<GameBoardUseGuide>("GameBoardUseGuide");
}

}  // namespace UI
