/*
 * Aims a turret at the nearest enemy and switches its weapon on and off. SkillUpdate picks the
 * enemy, stores it as the attack target, turns RotateBody and starts the weapon; IsAttacking in
 * characterAttack records that firing has begun and decides whether UpdateWeapon runs. Stop
 * silences the weapon while the level is halted, and DestroySkill ends the unit.
 */
#include "battle/summons/auto_gun.h"

#include <algorithm>

#include "battle/characters/character_manager.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/weapon.h"
#include "battle/skills/pool.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void AutoGun::on_create() {
    SkillCallCharacter::on_create();
    if (weapon.empty()) weapon = get_component<Weapon>();
    if (animation.empty()) animation = get_component<engine::ClipPlayer>();
    if (auto* agent = get_component<engine::NavMeshAgent>()) agent->set_avoidance_priority(0);
}

void AutoGun::on_start() {
    SkillCallCharacter::on_start();
    if (engine::ClipPlayer* clips = animation.get()) clips->play();
    // Summon hands over Args before the first start, so the weapon can be configured from them
    // here.
    if (Weapon* w = weapon.get()) w->SetWeaponArgs(Args);
}

void AutoGun::SkillUpdate() {
    CharacterAttack* attack = characterAttack;
    Weapon* w = weapon.get();
    if (!attack || !w) return;
    CharacterBase* enemy = nullptr;
    CharacterManager::FindNearestEnemyOnLockRange(*this, enemy);
    if (attack->IsAttacking) w->UpdateWeapon();
    if (enemy) {
        attack->Target = enemy;
        if (engine::Transform* body = RotateBody.get()) {
            const engine::Vector3 to = enemy->Position() - Position();
            // An enemy at exactly the turret's position gives no direction, so the gun part keeps
            // its angle.
            if (to.squared_length() > 0) {
                const engine::Vector3 local = body->local_euler_angles();
                const float yaw = engine::Quaternion::look_rotation(to.normalized()).euler_angles().y;
                const engine::Quaternion from = engine::Quaternion::euler({local.x, local.y, local.z});
                const engine::Quaternion toward = engine::Quaternion::euler({local.x, yaw, local.z});
                // The cap at 1 keeps a long frame from turning past the target: 0.025 s gives 0.2
                // of the way, while 0.125 s or more gives the whole turn.
                const float t = std::min(1.0f, kTurnRate * time().delta_time());
                const float turned = engine::lerp(from, toward, t).euler_angles().y;
                // Both rotations share pitch and roll, and only the yaw of the blend is written
                // back, so the part's own x and z angles stay as they were.
                body->set_local_euler_angles({local.x, turned, local.z});
            }
        }
        // The flag makes Shoot a single call when firing begins; later frames go through
        // UpdateWeapon above.
        if (attack->IsTargetOnAttackRange() && !attack->IsAttacking) {
            attack->IsAttacking = true;
            w->Shoot(this, nullptr);
        }
    } else {
        // The weapon and the clip are stopped only on the change out of attacking, whereas the
        // target is cleared in each frame without an enemy.
        if (attack->IsAttacking) {
            w->StopShooting(this);
            attack->IsAttacking = false;
            if (engine::ClipPlayer* clips = animation.get()) clips->stop();
        }
        attack->Target = {};
    }
}

void AutoGun::Stop() {
    // The attacking flag stays, so firing goes on once the level runs again.
    if (characterAttack && characterAttack->IsAttacking)
        if (Weapon* w = weapon.get()) w->StopShooting(this);
}

void AutoGun::DestroySkill() {
    if (DestroyEffect) Pool::SpawnEffect(*DestroyEffect, HigherPosition(1), engine::Quaternion::identity());
    object().destroy(kDestroyDelay);
}

void AutoGun::describe(engine::TypeBuilder<AutoGun>& t) {
    t.base<SkillCallCharacter>()
        .field("RotateBody", &AutoGun::RotateBody)
        .field("weapon", &AutoGun::weapon)
        .field("animation", &AutoGun::animation);
}

}  // namespace Game
