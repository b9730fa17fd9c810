/*
 * Registers the concrete summon components under their class names; the common base
 * SkillCallCharacter gets no entry here, so a new kind of unit needs its own line.
 */
#include "battle/summons/register_summon_types.h"

#include "battle/summons/auto_attack_robot.h"
#include "battle/summons/auto_gun.h"
#include "battle/summons/electrial_tower.h"
#include "battle/summons/mine.h"
#include "battle/summons/uav.h"
#include "engine/scene/type_registry.h"

namespace Game {

void RegisterSummonTypes(engine::TypeRegistry& types) {
    types.add_component<AutoGun>("AutoGun");
    types.add_component<UAV>("UAV");
    types.add_component<AutoAttackRobot>("AutoAttackRobot");
    types.add_component<Mine>("Mine");
    types.add_component<ElectrialTower>("ElectrialTower");
}

}  // namespace Game
