/*
 * Ties the shop's component classes to the name strings they are registered under in the scene
 * type registry. The single function first runs the showcase's registration on the same registry,
 * then adds the shop's own components: lists, boards, widgets, tutorial and guides. It keeps no
 * state of its own; its whole effect is on the registry passed in.
 */
#include "menus/shop/register_types.h"

#include "menus/shop/detail_boards.h"
#include "menus/shop/shop_board_use_guide.h"
#include "menus/shop/shop_equip_board.h"
#include "menus/shop/shop_list.h"
#include "menus/shop/shop_tutorial.h"
#include "menus/shop/shop_widgets.h"
#include "menus/showcase/register_types.h"

namespace UI {

void register_shop_types(engine::TypeRegistry& types) {
    // A caller of this function gets the showcase types as well, so calling both would run the
    // showcase registration twice on one registry.
    register_showcase_types(types);
    types.add_component<ShopEquipBoard>("ShopEquipBoard");
    types.add_component<SelectWeapon>("SelectWeapon");
    types.add_component<SelectWeaponListItem>("SelectWeaponListItem");
    types.add_component<SelectHeroListItem>("SelectHeroListItem");
    types.add_component<SelectSkillWeaponListItem>("SelectSkillWeaponListItem");
    types.add_component<ShopEquipBoardWeaponType>("ShopEquipBoardWeaponType");
    types.add_component<ShopBoardWeaponType>("ShopBoardWeaponType");
    types.add_component<ShopTopBoard>("ShopTopBoard");
    types.add_component<ShopAnimation>("ShopAnimation");
    types.add_component<ShopBack>("ShopBack");
    types.add_component<SubWeaponEquipTip>("SubWeaponEquipTip");
    // The four boards are added as concrete types; their shared base DetailBoard gets no entry of
    // its own here.
    types.add_component<WeaponDetail>("WeaponDetail");
    types.add_component<SubWeaponDetail>("SubWeaponDetail");
    types.add_component<SkillWeaponDetail>("SkillWeaponDetail");
    types.add_component<HeroDetail>("HeroDetail");
    types.add_component<ShopTutorial>("ShopTutorial");
    types.add_component<ShopBoardUseGuide>("ShopBoardUseGuide");
    types.add_component<MainWeaponUseGuide>("MainWeaponUseGuide");
    types.add_component<SubWeaponUseGuide>("SubWeaponUseGuide");
    types.add_component<SkillWeaponUseGuide>("SkillWeaponUseGuide");
    types.add_component<SelectWeaponUseGuide>("SelectWeaponUseGuide");
}

}  // namespace UI
