/*
 * Flies a drone that picks an enemy at random, closes in and shoots. Its behaviour sits in
 * on_update itself instead of SkillUpdate: it fixes the height, updates the weapon, makes sure
 * there is a target, then either attacks or approaches. Target and IsAttacking live in
 * characterAttack and carry the state from frame to frame.
 */
#include "battle/summons/uav.h"

#include <algorithm>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/weapon.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace Game {

void UAV::on_create() {
    // No role: the drone's team and role come from its template.
    CharacterBase::on_create();
    if (weapon.empty()) weapon = get_component<Weapon>();
}

void UAV::on_update() {
    const float dt = time().delta_time();
    engine::Transform* body = UVATr.get();
    if (body) {
        const engine::Vector3 p = body->local_position();
        // Only the height is overwritten, each frame, so x and z keep whatever they were set to.
        body->set_local_position({p.x, FlyHeight, p.z});
    }
    CharacterAttack* attack = characterAttack;
    Weapon* w = weapon.get();
    if (!attack || !w) return;
    if (attack->IsAttacking) w->UpdateWeapon();
    // Destroyed entries read as absent.
    std::vector<CharacterBase*> enemies;
    for (const auto& h : CharacterManager::Enemies)
        if (CharacterBase* e = h.get()) enemies.push_back(e);
    // With nobody left, the weapon stops once and the target is cleared, which makes the next
    // enemy to appear go through a fresh pick.
    if (enemies.empty()) {
        if (attack->IsAttacking) {
            w->StopShooting(this);
            attack->IsAttacking = false;
        }
        attack->Target = {};
        return;
    }
    // A target is kept for as long as HasTarget holds; the random choice is not repeated each
    // frame. The list is not empty here, so n is at least 1.
    if (!attack->HasTarget()) {
        engine::Random& random = engine::shared_random();
        random.seed_from_millisecond(engine::wall_clock());
        const int n = static_cast<int>(enemies.size());
        attack->Target = enemies[static_cast<std::size_t>(random.range_int(0, n))];
    }
    CharacterBase* target = attack->GetTarget();
    if (!target) return;
    // Capped at 1 so that a slow frame lands on the wanted angle instead of overshooting: a
    // product of 1.4 becomes 1.
    const float tilt = std::min(1.0f, kTiltRate * dt);
    if (attack->IsTargetOnAttackRange()) {
        if (characterMove) characterMove->Stop();
        if (body) {
            const engine::Vector3 e = body->local_euler_angles();
            // Pitch and roll ease back to 0 for a level hover, while the body's own yaw is kept.
            body->set_local_rotation(
                engine::lerp(body->local_rotation(), engine::Quaternion::euler({0, e.y, 0}), tilt));
        }
        const engine::Vector3 to = target->Position() - Position();
        // The aim turns the whole unit, not just the body, and is skipped when the target is at
        // the same position, where no direction exists.
        if (to.squared_length() > 0)
            transform().set_rotation(engine::lerp(transform().rotation(),
                                                  engine::Quaternion::look_rotation(to.normalized()),
                                                  std::min(1.0f, kAimRate * dt)));
        if (!attack->IsAttacking) {
            attack->IsAttacking = true;
            w->Shoot(this, nullptr);
        }
    } else {
        if (characterMove) characterMove->RunToPos(target->Position());
        if (body) {
            const engine::Vector3 e = body->local_euler_angles();
            // On the approach the body leans to FlyAngle in pitch, keeping its yaw and roll; the
            // branch above levels it again.
            body->set_local_rotation(
                engine::lerp(body->local_rotation(), engine::Quaternion::euler({FlyAngle, e.y, e.z}), tilt));
        }
    }
}

void UAV::describe(engine::TypeBuilder<UAV>& t) {
    t.base<SkillCallCharacter>()
        .field("FlyAngle", &UAV::FlyAngle)
        .field("FlyHeight", &UAV::FlyHeight)
        .field("UVATr", &UAV::UVATr)
        .field("weapon", &UAV::weapon);
}

}  // namespace Game
