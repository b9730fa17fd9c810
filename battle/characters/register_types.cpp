/*
 * Enters the battle layer's enumerations, then its components, in the given type registry, and
 * finally registers the animator state behaviours. The entries pair a C++ type with the text name
 * that data uses for it. Nothing in the language ties the two together, so a renamed class or a
 * new enumerator has to be followed up here by hand. The summon types and the character state
 * behaviours are delegated to their own functions, so a caller needs just this one call for all of
 * them.
 */
#include "battle/characters/register_types.h"

#include "battle/buffs/character_buff.h"
#include "battle/buffs/skill_buffs.h"
#include "battle/characters/character_audio.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_spawn.h"
#include "battle/characters/character_state.h"
#include "battle/characters/boss.h"
#include "battle/characters/enemy.h"
#include "battle/characters/hero.h"
#include "battle/characters/state_behaviours.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/control/input_controllers.h"
#include "battle/control/ui_touch_input_controller.h"
#include "battle/control/virtual_joystick.h"
#include "battle/hud/character_hud.h"
#include "battle/hud/direction_indicator.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/hud_text.h"
#include "battle/hud/lock_mark.h"
#include "battle/skills/auto_despawn_effect.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_affect_handlers.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_course_parts.h"
#include "battle/skills/skill_effects.h"
#include "battle/skills/skill_fadeout.h"
#include "battle/skills/skill_indictor.h"
#include "battle/skills/skill_obstacle.h"
#include "battle/skills/skill_ray_handlers.h"
#include "battle/summons/register_summon_types.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/render_types.h"
#include "engine/scene/type_registry.h"

namespace Game {

void RegisterBattleTypes(engine::TypeRegistry& types) {
    // The enumerations go in before the components, so their names are already in place when the
    // component types are added. The strings here repeat what RoleTypeName returns: RoleType::Boss
    // is "Boss" in both places. A new role therefore needs an entry here and a case there.
    // "Unknown", the fallback of RoleTypeName, is not an enumerator and has no entry.
    types.add_enum<RoleType>("RoleType", {{"Hero", RoleType::Hero},
                                          {"Monster", RoleType::Monster},
                                          {"DestructiveObject", RoleType::DestructiveObject},
                                          {"SubWeapon", RoleType::SubWeapon},
                                          {"Boss", RoleType::Boss}});
    types.add_enum<CharacterTeam>(
        "CharacterTeam",
        {{"Team1", CharacterTeam::Team1}, {"Team2", CharacterTeam::Team2}, {"Team3", CharacterTeam::Team3}});
    // The enumeration lives in GameClient, but its registered name leaves the namespace out. Its
    // values are what LevelServices takes to choose the hit and dead effects of a body.
    types.add_enum<GameClient::BodyType>("BodyType", {{"Stone", GameClient::BodyType::Stone},
                                                      {"Soul", GameClient::BodyType::Soul},
                                                      {"Animal", GameClient::BodyType::Animal},
                                                      {"MagicAnimal", GameClient::BodyType::MagicAnimal}});
    types.add_enum<DespawnType>(
        "DespawnType", {{"None", DespawnType::None}, {"Sink", DespawnType::Sink}, {"FadeOut", DespawnType::FadeOut}});
    // This is the type of the mp field that MountPoint::describe lists. The entries cover Head (0)
    // to Custom3 (9) in the order of mount_point.h, and a point added there has no text name until
    // it is added here as well.
    types.add_enum<MountPointType>("MountPointType", {{"Head", MountPointType::Head},
                                                      {"Front", MountPointType::Front},
                                                      {"LeftWeapon", MountPointType::LeftWeapon},
                                                      {"RightWeapon", MountPointType::RightWeapon},
                                                      {"LeftHand", MountPointType::LeftHand},
                                                      {"RightHand", MountPointType::RightHand},
                                                      {"Foot", MountPointType::Foot},
                                                      {"Custom1", MountPointType::Custom1},
                                                      {"Custom2", MountPointType::Custom2},
                                                      {"Custom3", MountPointType::Custom3}});

    // Enumerator names need to be distinct just within their own enumeration: "MountPoint", "User"
    // and "Given" appear both here and in SkillSpawnRotation, with separate values behind them.
    // What tells them apart is the enumeration name given as the first argument.
    types.add_enum<SkillSpawnPosition>("SkillSpawnPosition", {{"MountPoint", SkillSpawnPosition::MountPoint},
                                                              {"User", SkillSpawnPosition::User},
                                                              {"Target", SkillSpawnPosition::Target},
                                                              {"Given", SkillSpawnPosition::Given}});
    types.add_enum<SkillSpawnRotation>("SkillSpawnRotation", {{"LookAtTarget", SkillSpawnRotation::LookAtTarget},
                                                              {"User", SkillSpawnRotation::User},
                                                              {"MountPoint", SkillSpawnRotation::MountPoint},
                                                              {"Given", SkillSpawnRotation::Given}});
    types.add_enum<SkillIndictorType>("SkillIndictorType", {{"Line", SkillIndictorType::Line},
                                                            {"Circle", SkillIndictorType::Circle},
                                                            {"Fan", SkillIndictorType::Fan},
                                                            {"None", SkillIndictorType::None}});
    types.add_enum<SkillAffectIndex>("SkillAffectIndex", {{"AffectIndex_1", SkillAffectIndex::AffectIndex_1},
                                                          {"AffectIndex_2", SkillAffectIndex::AffectIndex_2},
                                                          {"AffectIndex_3", SkillAffectIndex::AffectIndex_3},
                                                          {"AffectIndex_4", SkillAffectIndex::AffectIndex_4},
                                                          {"AffectIndex_5", SkillAffectIndex::AffectIndex_5},
                                                          {"AffectIndex_6", SkillAffectIndex::AffectIndex_6}});

    // Component names are the class names without the Game namespace. CharacterBase has no entry
    // of its own; Hero and CharacterAttack refer to it through base<CharacterBase>() in their
    // describe functions. The components of one character reach each other through the
    // CharacterBase members, such as characterHealth or characterMove, which Hero and
    // CharacterAttack test before use, so an object may carry just some of them.
    types.add_component<CharacterState>("CharacterState");
    types.add_component<CharacterMove>("CharacterMove");
    types.add_component<CharacterHealth>("CharacterHealth");
    types.add_component<CharacterSpawn>("CharacterSpawn");
    types.add_component<CharacterDespawn>("CharacterDespawn");
    types.add_component<CharacterRenderer>("CharacterRenderer");
    types.add_component<CharacterAudio>("CharacterAudio");
    types.add_component<CharacterManager>("CharacterManager");
    // "Hero" is also an enumerator of RoleType above. The two do not clash in meaning: this one
    // names a component class, the other a value stored in a character's health component.
    types.add_component<Hero>("Hero");
    types.add_component<Enemy>("Enemy");
    types.add_component<Boss>("Boss");
    // The names that data can set on this component come from CharacterAttack::describe, for
    // example AttackRange or UseAi. Running state such as IsAttacking and Target is not listed
    // there and is written by code during play.
    types.add_component<CharacterAttack>("CharacterAttack");
    types.add_component<CharacterWeapon>("CharacterWeapon");
    types.add_component<Weapon>("Weapon");
    types.add_component<BulletWeapon>("BulletWeapon");
    types.add_component<ProjectileWeapon>("ProjectileWeapon");
    types.add_component<CharacterSkill>("CharacterSkill");
    types.add_component<AutoDespawnEffect>("AutoDespawnEffect");
    // Monster attacks and elite casts both go through SkillBase::SpawnSkill with a template. The
    // skill components that follow are registered one by one under their exact class names, so a
    // new one stays unknown to templates until it gets a line here, even though the program builds
    // without it.
    types.add_component<SkillBase>("SkillBase");
    types.add_component<SkillFadeout>("SkillFadeout");
    types.add_component<SkillAffectOverlapAtSpawned>("SkillAffectOverlapAtSpawned");
    types.add_component<SkillAffectOverlapAtSpawnedInterval>("SkillAffectOverlapAtSpawnedInterval");
    types.add_component<SkillAffectFanSpawn>("SkillAffectFanSpawn");
    types.add_component<SkillAffectFanSpawnedSustain>("SkillAffectFanSpawnedSustain");
    types.add_component<SkillAffectAllEnemyAtSpawned>("SkillAffectAllEnemyAtSpawned");
    types.add_component<SkillAffectTargetAtSpawned>("SkillAffectTargetAtSpawned");
    types.add_component<SkillAffectUserAtSpawned>("SkillAffectUserAtSpawned");
    types.add_component<SkillAffectOverlapAtTrigger>("SkillAffectOverlapAtTrigger");
    types.add_component<SkillAffectTrigger>("SkillAffectTrigger");
    types.add_component<SkillAffectTriggerGround>("SkillAffectTriggerGround");
    types.add_component<Laser>("Laser");
    types.add_component<SkillAffectRayCastAtSpawn>("SkillAffectRayCastAtSpawn");
    types.add_component<SkillAffectRaycastTarget>("SkillAffectRaycastTarget");
    types.add_component<SkillDamage>("SkillDamage");
    types.add_component<SkillCure>("SkillCure");
    types.add_component<SkillKickBack>("SkillKickBack");
    types.add_component<SkillRevive>("SkillRevive");
    types.add_component<SkillChangeAnimationSpeed>("SkillChangeAnimationSpeed");
    types.add_component<SkillAudioAtSpawn>("SkillAudioAtSpawn");
    types.add_component<SkillCreateObstacle>("SkillCreateObstacle");
    types.add_component<SkillGenerateChildObj>("SkillGenerateChildObj");
    types.add_component<SkillGenerateChildSkill>("SkillGenerateChildSkill");
    types.add_component<SkillGenerateChildSkillInterval>("SkillGenerateChildSkillInterval");
    types.add_component<SkillGenerateChildSkillWithTarget>("SkillGenerateChildSkillWithTarget");
    types.add_component<SkillGenerateChildSkillAtMountPoint>("SkillGenerateChildSkillAtMountPoint");
    types.add_component<SkillMoveParabola>("SkillMoveParabola");
    types.add_component<SkillTrackTarget>("SkillTrackTarget");
    // A short, general name like this one shares the registry with the components of other layers,
    // so a new component elsewhere has to take a different string to stay distinguishable.
    types.add_component<Move>("Move");
    types.add_component<FollowMountPoint>("FollowMountPoint");
    types.add_component<SkillAutoDespawn>("SkillAutoDespawn");
    types.add_component<SkillAutoDespawnByDistance>("SkillAutoDespawnByDistance");
    types.add_component<SkillTriggerWallAutoDespawn>("SkillTriggerWallAutoDespawn");
    types.add_component<EffectAutoDespawn>("EffectAutoDespawn");
    types.add_component<EnableTriggerAfter>("EnableTriggerAfter");
    // CharacterAttack reads the freeze state through this component: while buffFreeze is started,
    // an attacking character stops turning towards its target.
    types.add_component<CharacterBuff>("CharacterBuff");
    types.add_component<BuffEffect>("BuffEffect");
    types.add_component<SkillBuffAttackPowerUp>("SkillBuffAttackPowerUp");
    types.add_component<SkillBuffAttackSpeedUp>("SkillBuffAttackSpeedUp");
    types.add_component<SkillBuffAttackSpeedUpAround>("SkillBuffAttackSpeedUpAround");
    types.add_component<SkillBuffCureAround>("SkillBuffCureAround");
    types.add_component<SkillBuffFreeze>("SkillBuffFreeze");
    types.add_component<SkillBuffHealthUp>("SkillBuffHealthUp");
    types.add_component<SkillBuffInvincible>("SkillBuffInvincible");
    types.add_component<SkillBuffMoveSpeedUp>("SkillBuffMoveSpeedUp");
    types.add_component<SkillBuffMoveSpeedUpAround>("SkillBuffMoveSpeedUpAround");
    types.add_component<SkillBuffSprint>("SkillBuffSprint");
    types.add_component<SkillBuffAddMaterial>("SkillBuffAddMaterial");
    types.add_component<SkillBuffUseSkillOnDead>("SkillBuffUseSkillOnDead");
    types.add_component<HandleController>("HandleController");
    types.add_component<KeyBoardInputController>("KeyBoardInputController");
    // The string follows the class name letter for letter. Changing the string alone still
    // compiles, but it changes the name that data has to use.
    types.add_component<UITouchIntputController>("UITouchIntputController");
    types.add_component<VirtualJoystick>("VirtualJoystick");
    types.add_component<CharacterHUD>("CharacterHUD");
    types.add_component<HUDBar>("HUDBar");
    types.add_component<HUDText>("HUDText");
    // Hero reaches the mark through LockMark::ins() and tests the result, so targeting and
    // automatic fire go on in a scene that has no lock mark.
    types.add_component<LockMark>("LockMark");
    types.add_component<DirectionIndicator>("DirectionIndicator");

    // The same registry is passed on, so the summon types end up beside the types above.
    RegisterSummonTypes(types);

    // Unlike the components, behaviours go into a process-wide registry, not into types. Calling
    // this function for a second TypeRegistry therefore adds the same behaviour names to the same
    // place again. SkillState is added separately because RegisterStateBehaviours covers just the
    // behaviours of state_behaviours.cpp.
    RegisterStateBehaviours();
    engine::BehaviourRegistry::global().add<SkillState>("SkillState");
}

}  // namespace Game
