/*
 * Drives a monster frame by frame by choosing a target and sending events to its CharacterState.
 * Each update passes a series of gates (level started, not frozen, AI on and alive), drops a dead
 * target, may draw a new one at random, and then attacks or runs. The chosen hero lives in
 * CharacterAttack::Target, which the range tests and the run destination depend on. Death and
 * revival arrive as events from CharacterHealth, subscribed at creation.
 */
#include "battle/characters/enemy.h"

#include <vector>

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Game {

namespace {

using S = FSM::State;
using E = FSM::Event;

}  // namespace

// A freeze buff that is present but not started does not count as frozen.
bool Enemy::IsFrozen(const CharacterBase& c) {
    return c.characterBuff && c.characterBuff->buffFreeze && c.characterBuff->buffFreeze->started;
}

// Also called for dead monsters on each update. That does not wake them, because the transition
// table has no Back_To_Idle step out of Dead.
void Enemy::BackToIdle(CharacterState& state) {
    if (!state.IsCurrentState(S::Idle)) state.ProcessEvent(E::Back_To_Idle);
}

void Enemy::DropDeadTarget(CharacterAttack& attack, CharacterState& state) {
    if (CharacterBase* target = attack.GetTarget(); target && !target->IsAlive()) {
        // The target is cleared before the event, so handlers run by the transition find it
        // already empty.
        attack.Target = {};
        state.ProcessEvent(E::Back_To_Idle);
    }
}

void Enemy::StopAtDeath(CharacterBase& self, CharacterBase* murderer) {
    if (murderer && murderer->characterAttack) murderer->characterAttack->Target = {};
    if (self.characterMove) {
        self.characterMove->Stop();
        self.characterMove->DisableAgent();
    }
}

float Enemy::TargetChance(bool hasTarget, float distance, float lockRange) {
    if (!hasTarget) return 2.0f;
    // The comparison is strict: with a lock range of 10, a hero at exactly 10 gets 0.3 and one at
    // 12 gets 0.05.
    return distance > lockRange ? 0.05f : 0.3f;
}

void Enemy::on_create() {
    CharacterBase::on_create();
    if (!characterHealth) return;
    dead_ = characterHealth->OnDead.subscribe([this](CharacterBase* murderer) { OnDead(murderer); });
    revive_ = characterHealth->OnRevive.subscribe([this](CharacterBase* saver) { OnRevive(saver); });
}

void Enemy::on_start() {
    // OnDead passes the same expression to the registry, so spawn and death name the same object.
    // Change both together.
    CharacterManager::EnemySpawn(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
}

void Enemy::on_update() {
    if (!characterState || !characterAttack) return;
    CharacterState& state = *characterState;
    CharacterAttack& attack = *characterAttack;
    if (!Services().GameStarted()) {
        BackToIdle(state);
        return;
    }
    // Returns without touching the state, so a frozen monster keeps its current action instead of
    // falling back to idle.
    if (IsFrozen(*this)) return;
    if (!attack.UseAi || !IsAlive()) {
        BackToIdle(state);
        return;
    }
    DropDeadTarget(attack, state);

    std::vector<CharacterBase*> heroes;
    heroes.reserve(CharacterManager::Heros.size());
    for (const auto& h : CharacterManager::Heros)
        if (CharacterBase* hero = h.get()) heroes.push_back(hero);
    engine::Random& random = engine::shared_random();
    if (!heroes.empty()) {
        // The upper bound passed is the list size, which is not a valid index, so range_int has to
        // exclude it.
        CharacterBase* candidate =
            heroes[static_cast<std::size_t>(random.range_int(0, static_cast<int>(heroes.size())))];
        const float d = engine::distance(candidate->Position(), Position());
        if (TakesCandidate(attack.HasTarget(), d, attack.EnemyLockRange, random.value())) attack.Target = candidate;
        if (attack.IsTargetOnAttackRange()) {
            if (!state.IsCurrentState(S::Attack)) state.ProcessEvent(E::Attack);
        } else if (!attack.IsAttacking) {
            // Sent on each frame of the chase with the target's present position. The table lets
            // Run_To_Pos lead from Run to Run, so the handlers run again and the destination stays
            // current. While IsAttacking is set, the monster does not break off to run.
            if (CharacterBase* target = attack.GetTarget()) state.ProcessEvent(E::Run_To_Pos, target->Position());
        }
    }
    // Runs even with no heroes registered, so a monster left in Attack still gives chase or,
    // without a target, goes idle. If the block above already sent it running, the state is no
    // longer Attack and this is skipped.
    if (state.IsCurrentState(S::Attack)) {
        CharacterBase* target = attack.GetTarget();
        if (target && !attack.IsTargetOnAttackRange() && !attack.IsAttacking)
            state.ProcessEvent(E::Run_To_Pos, target->Position());
        else if (!target) BackToIdle(state);
    }
}

void Enemy::OnDead(CharacterBase* murderer) {
    StopAtDeath(*this, murderer);
    // The side is set to Team2 whatever it was before, and ahead of the registry call.
    if (characterHealth) characterHealth->Team = CharacterTeam::Team2;
    CharacterManager::EnemyDead(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
}

void Enemy::OnRevive(CharacterBase* saver) {
    if (characterMove) {
        // Undoes the DisableAgent of StopAtDeath, without which the revived monster could not
        // follow its saver.
        characterMove->EnableAgent();
        characterMove->FollowTarget = saver;
    }
}

void Enemy::describe(engine::TypeBuilder<Enemy>& t) { t.base<CharacterBase>(); }

}  // namespace Game
