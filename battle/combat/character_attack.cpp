#include "battle/combat/character_attack.h"

#include <cmath>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_weapon.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_registry.h"

namespace Game {

void CharacterAttack::on_create() {
    CharacterBase::on_create();
    // The melee attack skills of monsters and bosses spawn at these frames.
    on_animation_event("OnAttack", [this] { ++AttackFrames; });
}

bool CharacterAttack::IsTargetOnAttackRange() const {
    const CharacterBase* target = GetTarget();
    if (!target) return false;
    engine::Vector3 d = target->Position() - Position();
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
    if (characterAttack) characterAttack->AttackRate = rate;
    else AttackRate = rate;
}

void CharacterAttack::describe(engine::TypeBuilder<CharacterAttack>& t) {
    t.base<CharacterBase>()
        .field("AttackPower", &CharacterAttack::AttackPower)
        .field("EnemyLockRange", &CharacterAttack::EnemyLockRange)
        .field("AttackRange", &CharacterAttack::AttackRange)
        .field("AttackRate", &CharacterAttack::AttackRate)
        .field("CritRate", &CharacterAttack::CritRate)
        .field("UseAi", &CharacterAttack::UseAi)
        .field("RemoteAttack", &CharacterAttack::RemoteAttack);
}

}  // namespace Game
