/*
 * Enters the showcase enums and components in the type registry, each under a text name.
 * register_showcase_types is the entry point and adds the enums first, then the components, among
 * them CharacterStateShow, whose described field "Type" holds a CameraType.
 */
#include "menus/showcase/register_types.h"

#include "menus/showcase/altar_show.h"
#include "menus/showcase/character_rotate.h"
#include "menus/showcase/character_show.h"
#include "menus/showcase/character_state_show.h"
#include "menus/showcase/showcase_root.h"
#include "menus/showcase/showcase_types.h"
#include "menus/showcase/unlock_boards.h"

namespace UI {

namespace {

// Each string repeats its enumerator letter for letter, the spelling "SecondaryWeapans" included.
// Data that names a value must use the same spelling, so renaming one here means changing that
// data too.
void register_showcase_enums(engine::TypeRegistry& types) {
    types.add_enum<CameraType>("CameraType", {{"characterCamera", CameraType::characterCamera},
                                              {"weaponCamera", CameraType::weaponCamera},
                                              {"mainWeaponCamera", CameraType::mainWeaponCamera}});
    types.add_enum<WeaponType>("WeaponType", {{"MainWeapon", WeaponType::MainWeapon},
                                              {"SecondaryWeapans", WeaponType::SecondaryWeapans},
                                              {"Implement", WeaponType::Implement},
                                              {"Hero", WeaponType::Hero}});
}

}  // namespace

// A component class added to the showcases needs its own line here. The string is independent of
// the C++ name, so a class can be renamed while its registered name stays.
void register_showcase_types(engine::TypeRegistry& types) {
    register_showcase_enums(types);
    types.add_component<ShowcaseRoot>("ShowcaseRoot");
    types.add_component<CharacterShow>("CharacterShow");
    types.add_component<PortraitShow>("PortraitShow");
    types.add_component<WeaponShow>("WeaponShow");
    types.add_component<MainWeaponShow>("MainWeaponShow");
    types.add_component<CharacterStateShow>("CharacterStateShow");
    types.add_component<CharacterRotate>("CharacterRotate");
    types.add_component<BK_AltarShow>("BK_AltarShow");
    types.add_component<BK_AltarAnimation>("BK_AltarAnimation");
    types.add_component<MainWeaponUnLockBoard>("MainWeaponUnLockBoard");
    types.add_component<SkillWeaponUnLockBoard>("SkillWeaponUnLockBoard");
    types.add_component<WeaponUnLockBoardAnimation>("WeaponUnLockBoardAnimation");
}

}  // namespace UI
