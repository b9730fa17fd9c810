/*
 * Runs a skill object that blocks and pushes the other team while treating the user's heroes as
 * friends. An affect starts it when Lerp is set; from then on each update eases the capsule's
 * radius, recounts the heroes inside and pushes enemies outwards. The trigger handlers read that
 * count to decide whether the agent is switched.
 */
#include "battle/skills/skill_obstacle.h"

#include <algorithm>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/level_services.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

// ---- obstacle ---------------------------------------------------------------------

void SkillCreateObstacle::on_create() {
    SkillAffectPart::on_create();
    if (agent.empty()) agent = get_component<engine::NavMeshAgent>();
    if (capsuleCollider.empty()) capsuleCollider = get_component<engine::CapsuleCollider>();
    if (engine::NavMeshAgent* a = agent.get()) a->set_avoidance_priority(0);
    if (engine::CapsuleCollider* c = capsuleCollider.get()) {
        Radius = c->radius();
        // As a trigger the capsule reports characters entering and leaving without blocking them
        // physically.
        c->set_trigger(true);
    }
}

void SkillCreateObstacle::on_enable() {
    if (engine::CapsuleCollider* c = capsuleCollider.get()) {
        Radius = c->radius();
        c->set_trigger(true);
    }
}

void SkillCreateObstacle::HandleSkillAffect(CharacterBase*) {
    // Without Lerp the affect is ignored and on_update stays idle.
    if (!Lerp) return;
    started = true;
    if (engine::NavMeshAgent* a = agent.get()) a->set_radius(0);
}

bool SkillCreateObstacle::IsHeroOfUser(const CharacterBase* c) const {
    const CharacterBase* user = User();
    return c && c->characterHealth && user && user->characterHealth &&
           c->characterHealth->Team == user->characterHealth->Team && c->characterHealth->RoleType == RoleType::Hero;
}

void SkillCreateObstacle::on_update() {
    if (!started) return;
    const float dt = time().delta_time();
    engine::CapsuleCollider* capsule = capsuleCollider.get();
    float radius = Radius;
    if (capsule) {
        // Closes part of the gap each frame: from 1 towards a Radius of 3 with dt * LerpSpeed at
        // 0.25 gives 1.5. The cap of 1 stops a long frame from overshooting.
        radius = capsule->radius() + (Radius - capsule->radius()) * std::min(1.0f, dt * LerpSpeed);
        capsule->set_radius(radius);
    }
    const CharacterBase* user = User();
    // Counted afresh each frame, so a hero who dies or vanishes without a trigger exit can't leave
    // the count too high.
    heroCount = 0;
    const engine::Vector3 center = transform().position();
    // The search sphere is 1 unit smaller than the capsule, so characters at the rim are left
    // alone; a radius of 3 searches 2, and below 1 it stays at 0.
    for (engine::Collider* collider : engine::Physics::of(world()).overlap_sphere(
             center, std::max(0.0f, radius - 1.0f), engine::layer_bit(Services().CharacterLayer()))) {
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        if (!c || !c->characterHealth) continue;
        if (IsHeroOfUser(c)) ++heroCount;
        // With no user, or a user without health, everyone found counts as the other team.
        const bool otherTeam = !user || !user->characterHealth ||
                               user->characterHealth->Team != c->characterHealth->Team;
        if (otherTeam && c->characterMove) {
            engine::Vector3 away = c->Position() - center;
            away.y = 0;
            // A character exactly at the centre has no direction to be pushed in and is skipped.
            // Scaling by dt keeps the speed independent of frame rate: 0.02 s moves 0.16.
            if (away.squared_length() > 0) c->characterMove->Push(away.normalized() * (kPushSpeed * dt));
        }
    }
    if (heroCount == 0)
        if (engine::NavMeshAgent* a = agent.get()) a->set_enabled(true);
}

void SkillCreateObstacle::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Character") || heroCount <= 0) return;
    if (IsHeroOfUser(other.object().get_component<CharacterBase>()))
        if (engine::NavMeshAgent* a = agent.get()) a->set_enabled(false);
}

void SkillCreateObstacle::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag("Character") || heroCount != 0) return;
    const CharacterBase* c = other.object().get_component<CharacterBase>();
    // Any hero qualifies here, whichever team it is on, unlike on entry.
    if (c && c->characterHealth && c->characterHealth->RoleType == RoleType::Hero)
        if (engine::NavMeshAgent* a = agent.get()) a->set_enabled(true);
}

void SkillCreateObstacle::describe(engine::TypeBuilder<SkillCreateObstacle>& t) {
    // Radius and the two handles aren't registered, since they are taken from the object itself at
    // runtime.
    t.base<SkillAffectPart>()
        .field("Lerp", &SkillCreateObstacle::Lerp)
        .field("LerpSpeed", &SkillCreateObstacle::LerpSpeed);
}

}  // namespace Game
