/*
 * Chases the nearest enemy and blows up beside it, or on the spot when its life runs out. The base
 * class calls SkillUpdate each running frame and DestroySkill at the end of the life; both lead to
 * Explode, and the shared exploded flag lets only the first of them through.
 */
#include "battle/summons/auto_attack_robot.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"

namespace Game {

void AutoAttackRobot::on_create() {
    SkillCallCharacter::on_create();
    if (animation.empty()) animation = get_component<engine::ClipPlayer>();
    if (characterRenderer) characterRenderer->ShowShadow(false);
}

void AutoAttackRobot::on_start() {
    SkillCallCharacter::on_start();
    if (engine::ClipPlayer* clips = animation.get()) clips->play();
    if (characterRenderer) characterRenderer->ShowShadow(true);
}

// A null target gives an unaimed explosion. Without an Explosion template the robot just
// disappears after the delay.
void AutoAttackRobot::Explode(CharacterBase* target) {
    if (Explosion) SpawnExplosion(*Explosion, target);
    object().destroy(kDestroyDelay);
}

void AutoAttackRobot::SkillUpdate() {
    // The object lives on for kDestroyDelay after going off, and the base also calls SkillUpdate
    // right after DestroySkill in the same frame; neither may start another chase.
    if (exploded) return;
    CharacterBase* enemy = nullptr;
    CharacterManager::FindNearestEnemyOnLockRange(*this, enemy);
    if (enemy) {
        if (engine::ClipPlayer* clips = animation.get(); clips && !clips->is_playing()) clips->play();
        if (characterMove) characterMove->RunToPos(enemy->Position());
        running = true;
        // The comparison is strict: with the default 1.5, a distance of 1.4 triggers and exactly
        // 1.5 does not.
        if (engine::distance(enemy->Position(), Position()) < ExplosionTriggerRange) {
            exploded = true;
            if (characterMove) characterMove->Stop();
            Explode(enemy);
        }
    } else if (running) {
        if (characterMove) characterMove->Stop();
        running = false;
    }
}

void AutoAttackRobot::Stop() {
    if (characterMove) characterMove->Stop();
}

void AutoAttackRobot::DestroySkill() {
    // One explosion per robot: a robot that already went off has nothing left.
    if (exploded) return;
    exploded = true;
    Explode(nullptr);
}

void AutoAttackRobot::describe(engine::TypeBuilder<AutoAttackRobot>& t) {
    t.base<SkillCallCharacter>()
        .field("Explosion", &AutoAttackRobot::Explosion)
        .field("ExplosionTriggerRange", &AutoAttackRobot::ExplosionTriggerRange)
        .field("animation", &AutoAttackRobot::animation);
}

}  // namespace Game
