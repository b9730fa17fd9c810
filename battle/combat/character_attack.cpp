/*
 * Handles a character's attack: range tests, turning towards the target, starting and stopping
 * fire, and the skills that monsters and bosses spawn. Their animation raises OnAttack events,
 * whose integer picks an entry of AttackSkill; after that skill, EliteCast may add one of the
 * character's own skills. Ranged fire runs through StartShoot and StopShoot, which keep the
 * animation, weapon, movement and IsAttacking in step.
 */
#include "battle/combat/character_attack.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/buff_kinds.h"
#include "battle/buffs/character_buff.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/skill_template_values.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_base.h"
#include "client/data/hero_info.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Game {

void CharacterAttack::on_create() {
    CharacterBase::on_create();
    // The melee attack skills of monsters and bosses spawn at these frames.
    on_animation_event("OnAttack", [this](const engine::AnimationEvent& e) {
        ++AttackFrames;
        OnAttack(e.int_value);
    });
}

void CharacterAttack::on_start() {
    const RoleType role = characterHealth ? characterHealth->RoleType : RoleType::Hero;
    // The animator gets the rate once, at the start, so that the attack clip of monsters and
    // bosses plays at their attack rate.
    if (role == RoleType::Monster || role == RoleType::Boss)
        if (engine::Animator* animator = characterState ? characterState->Anim() : nullptr)
            animator->set_float("attackSpeed", AttackRate);
}

bool CharacterAttack::IsTargetOnLockRange() const {
    const CharacterBase* target = GetTarget();
    if (!target) return false;
    const float radius = target->characterHealth ? target->characterHealth->BodyRadius : 0.0f;
    // Measured to the edge of the target's body: at distance 6 with a body radius of 1, a lock
    // range of 5.5 reaches it. Height counts here, unlike in IsTargetOnAttackRange.
    return engine::distance(target->Position(), Position()) - radius < EnemyLockRange;
}

void CharacterAttack::SmoothLookAt(const engine::Transform& target) {
    engine::Vector3 offset = target.position() - Position();
    offset.y = 0;
    // Directly above or below the target there is no horizontal direction to normalize.
    if (offset.squared_length() <= 0) return;
    const float speed = characterMove ? characterMove->RotationSpeed : 5.0f;
    // At speed 5 and a 0.02 s frame the turn covers a tenth of the remaining angle. The cap at 1
    // keeps a long frame from turning past the target.
    const float t = std::min(1.0f, speed * time().delta_time());
    transform().set_rotation(
        engine::lerp(transform().rotation(), engine::Quaternion::look_rotation(offset.normalized()), t));
}

void CharacterAttack::on_late_update() {
    CharacterBase* target = GetTarget();
    if (!target) {
        // Without a target the character is set upright again, keeping just its heading.
        const engine::Vector3 e = transform().local_euler_angles();
        transform().set_local_euler_angles({0, e.y, 0});
        return;
    }
    const RoleType role = characterHealth ? characterHealth->RoleType : RoleType::Hero;
    const bool frozen = characterBuff && characterBuff->buffFreeze && characterBuff->buffFreeze->started;
    if (role != RoleType::SubWeapon && IsAttacking && !frozen) SmoothLookAt(target->transform());
}

void CharacterAttack::OnAttack(int actionIndex) {
    attackArgs->SetArgs(SkillArgsType::Damage, AttackPower);
    // The time between hits is the inverse of the rate: 2 per second gives 0.5. A rate of zero or
    // less falls back to 1 and avoids the division. Both values are refreshed for all roles,
    // before the role test ends the call for the others.
    attackArgs->SetArgs(SkillArgsType::Interval, AttackRate > 0 ? 1.0f / AttackRate : 1.0f);
    const RoleType role = characterHealth ? characterHealth->RoleType : RoleType::Hero;
    if (role != RoleType::Monster && role != RoleType::Boss) return;
    // The index comes from animation data, so it is checked against the list, and an empty entry
    // counts as no skill. The elite cast below still follows.
    const bool hasSkill = actionIndex >= 0 && actionIndex < static_cast<int>(AttackSkill.size()) &&
                          AttackSkill[static_cast<std::size_t>(actionIndex)];
    if (hasSkill) {
        const engine::Template* skill = AttackSkill[static_cast<std::size_t>(actionIndex)].get();
        // The mount point is read from the template once and then remembered by the template's
        // address.
        auto mp = mpOfSkill_.find(skill);
        if (mp == mpOfSkill_.end()) mp = mpOfSkill_.emplace(skill, SkillTemplateValues::Of(*skill).Mp).first;
        engine::Transform* mount = characterSkill ? characterSkill->GetMountPoint(mp->second) : nullptr;
        SkillInfo info(transform().position(), transform().rotation(), mount, this, GetTarget(), true, attackArgs,
                       Services().CharacterLayer(), RemoteAttack);
        SkillBase::SpawnSkill(*skill, std::move(info));
    }
    EliteCast();
}

void CharacterAttack::EliteCast() {
    engine::Random& random = engine::shared_random();
    // The draw lets practically every hit through; the kind decides.
    if (random.value() >= 1.0f || !characterSkill) return;
    const GameClient::HeroInfo* record = characterHealth ? characterHealth->HeroInfo.get() : nullptr;
    // Compares numeric values, so just the kinds listed after Boss in EliteType cast here;
    // reordering that enumeration would change who does.
    if (!record || static_cast<int>(record->EliteType) <= static_cast<int>(GameClient::EliteType::Boss)) return;
    std::vector<CharacterSkillSlot*> ready;
    // Collects pointers to the slots themselves, so that StartCD acts on the real slot and takes
    // it out of this choice while isCD is set.
    for (CharacterSkillSlot& slot : characterSkill->Skills)
        if (!slot.IsPassive && !slot.isCD && slot.Skill) ready.push_back(&slot);
    if (ready.empty()) return;
    random.seed_from_millisecond();
    CharacterSkillSlot& slot = *ready[static_cast<std::size_t>(random.range_int(0, static_cast<int>(ready.size())))];
    slot.StartCD();
    SkillBase::SpawnSkill(*slot.Skill, SkillInfo(transform().position(), transform().rotation(),
                                                 characterSkill->GetMountPoint(slot.Values.Mp), this, GetTarget(),
                                                 false, slot.Args, Services().CharacterLayer(), false));
}

bool CharacterAttack::IsTargetOnAttackRange() const {
    const CharacterBase* target = GetTarget();
    if (!target) return false;
    engine::Vector3 d = target->Position() - Position();
    // Height is ignored, so a target on a step or slope is judged by ground distance alone.
    d.y = 0;
    const float radius = target->characterHealth ? target->characterHealth->BodyRadius : 0.0f;
    return d.length() - radius < AttackRange;
}

void CharacterAttack::StartShoot() {
    IsAttacking = true;
    if (characterState) characterState->PlayShootAnimation();
    if (characterWeapon) characterWeapon->Shoot();
    if (characterMove) characterMove->SetWalkState();
}

void CharacterAttack::StopShoot(bool moveSkill) {
    if (characterState) characterState->StopShootAnimation(moveSkill);
    if (characterWeapon) characterWeapon->StopShooting();
    // When a movement skill interrupts the shooting, the movement state is left as it is;
    // otherwise the character goes back from the walk set by StartShoot to running.
    if (!moveSkill && characterMove) characterMove->SetRunState();
    IsAttacking = false;
}

void CharacterAttack::MovingShoot() {
    engine::Animator* animator = characterState ? characterState->Anim() : nullptr;
    if (!animator) return;
    animator->play("walk");
    animator->set_bool("shoot", false);
    animator->set_bool("walk", true);
}

void CharacterAttack::SetAttackRate(float rate) {
    // The call may arrive on any component of the character, so the rate goes to its attack
    // component when that is known, and to this object otherwise.
    if (characterAttack) characterAttack->AttackRate = rate;
    else AttackRate = rate;
}

void CharacterAttack::describe(engine::TypeBuilder<CharacterAttack>& t) {
    // The strings are the names data uses for these fields, so renaming one cuts existing data off
    // from it.
    t.base<CharacterBase>()
        .field("AttackSkill", &CharacterAttack::AttackSkill)
        .field("AttackPower", &CharacterAttack::AttackPower)
        .field("EnemyLockRange", &CharacterAttack::EnemyLockRange)
        .field("AttackRange", &CharacterAttack::AttackRange)
        .field("AttackRate", &CharacterAttack::AttackRate)
        .field("CritRate", &CharacterAttack::CritRate)
        .field("UseAi", &CharacterAttack::UseAi)
        .field("RemoteAttack", &CharacterAttack::RemoteAttack);
}

}  // namespace Game
