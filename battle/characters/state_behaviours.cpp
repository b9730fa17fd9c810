/*
 * Lets the animator drive character components: entering, updating and leaving a controller state
 * changes invincibility, movement, the hit timer or the attacking flag. The character found on
 * entry is kept in a handle and tested again at each use, since it can be gone before the state
 * ends.
 */
#include "battle/characters/state_behaviours.h"

#include <cmath>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/combat/character_attack.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"

namespace Game {

void CharacterStateBehaviour::LookUp(const engine::StateContext& ctx) {
    // Without an animator the handle is cleared, so a character from an earlier entry is not
    // reused.
    character = ctx.animator ? ctx.animator->get_component<CharacterBase>() : nullptr;
}

void RollState::on_enter(const engine::StateContext& ctx) {
    LookUp(ctx);
    CharacterBase* c = Character();
    if (!c) return;
    if (c->characterMove) {
        if (engine::NavMeshAgent* agent = c->characterMove->Agent()) {
            // The original values must be read before they are overwritten; on_exit restores the
            // agent from these two fields.
            originRadius = agent->radius();
            originAvoidancePri = agent->avoidance_priority();
            agent->set_avoidance_priority(0);
            agent->set_radius(0.0001f);
        }
    }
    if (c->characterHealth) c->characterHealth->SetInvincible(InvincibleSource::Roll, true);
}

void RollState::on_update(const engine::StateContext&, float) {
    if (CharacterBase* c = Character(); c && c->characterMove) c->characterMove->RunUpdate();
}

void RollState::on_exit(const engine::StateContext&) {
    CharacterBase* c = Character();
    if (!c) return;
    if (c->characterMove) {
        c->characterMove->OnRollEnd();
        if (engine::NavMeshAgent* agent = c->characterMove->Agent()) {
            agent->set_radius(originRadius);
            agent->set_avoidance_priority(originAvoidancePri);
        }
    }
    // Only the roll's own source: an invincibility buff running meanwhile stays.
    if (c->characterHealth) c->characterHealth->SetInvincible(InvincibleSource::Roll, false);
}

void RunState::on_update(const engine::StateContext&, float) {
    if (CharacterBase* c = Character(); c && c->characterMove && !c->characterMove->IsAutoRun)
        c->characterMove->RunUpdate();
}

void HitState::on_update(const engine::StateContext&, float dt) {
    CharacterBase* c = Character();
    if (!c || !c->characterHealth) return;
    c->characterHealth->HitTimer += dt;
    // HitTimer lives in the health component and is not reset here, so the time counts on from
    // whatever value it holds on entry.
    if (c->characterHealth->HitTimer > c->characterHealth->HitBackTime) c->characterHealth->OnHitEnd();
}

bool AttackState::AttackingAt(double normalized_time, bool current) {
    // Looping clips count past 1: 2.05 gives 0.05 and sets the flag, 2.5 keeps it, and 2.97 clears
    // it.
    const double t = normalized_time - std::floor(normalized_time);
    if (t > 0.95) return false;
    if (t < 0.1) return true;
    return current;
}

void AttackState::on_update(const engine::StateContext& ctx, float) {
    CharacterBase* c = Character();
    if (!c || !c->characterAttack) return;
    c->characterAttack->IsAttacking = AttackingAt(ctx.normalized_time, c->characterAttack->IsAttacking);
}

void AttackState::on_exit(const engine::StateContext&) {
    // A state left in mid-clip never reaches the 95 % mark, so the flag has to be cleared here.
    if (CharacterBase* c = Character(); c && c->characterAttack) c->characterAttack->IsAttacking = false;
}

void RegisterStateBehaviours() {
    auto& registry = engine::BehaviourRegistry::global();
    registry.add<RollState>("RollState");
    registry.add<RunState>("RunState");
    registry.add<HitState>("HitState");
    registry.add<AttackState>("AttackState");
}

}  // namespace Game
