/*
 * Drives a boss once the level has started: it picks a hero to fight, asks the state machine to
 * attack, use a skill or run, and mirrors its health on the board's boss bar. The two health
 * handlers are subscribed at creation, so the bar follows damage without polling. The frame update
 * starts with early exits, then does targeting, attack and skill, and the chase last, because
 * later steps read the target that earlier ones set.
 */
#include "battle/characters/boss.h"

#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/enemy.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/hud/play_board.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_info.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Game {

namespace {

using S = FSM::State;
using E = FSM::Event;

}  // namespace

// The base call must come first, as it finds characterHealth. Without a health component the boss
// has no hurt or death handling.
void Boss::on_create() {
    CharacterBase::on_create();
    preSkillTime = 0;
    if (!characterHealth) return;
    hurt_ = characterHealth->OnHurt.subscribe([this](int hp) { OnHurt(hp); });
    dead_ = characterHealth->OnDead.subscribe([this](CharacterBase* murderer) { OnDead(murderer); });
}

void Boss::on_start() {
    // Where there is a health component, that pointer stands for the boss; OnDead reports the same
    // one and CharacterHealth::Revive registers it again.
    CharacterManager::EnemySpawn(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
    if (characterHealth && characterHealth->HeroInfo && characterHealth->HeroInfo->Data) {
        Board().ShowBossHUD(*characterHealth->HeroInfo->Data);
        Board().InitBossHUDValue(1);
    }
}

void Boss::on_update() {
    if (!Services().GameStarted() || !characterState || !characterAttack) return;
    CharacterState& state = *characterState;
    CharacterAttack& attack = *characterAttack;
    if (!attack.UseAi || !IsAlive()) {
        Enemy::BackToIdle(state);
        return;
    }
    if (Enemy::IsFrozen(*this)) return;
    Enemy::DropDeadTarget(attack, state);

    CharacterBase* candidate = nullptr;
    CharacterManager::FindNearestEnemyOnLockRange(*this, candidate);
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    const bool usingSkill = characterSkill && characterSkill->UsingSkill;
    if (candidate) {
        const float d = engine::distance(candidate->Position(), Position());
        if (Enemy::TakesCandidate(attack.HasTarget(), d, attack.EnemyLockRange, random.value()))
            attack.Target = candidate;
        if (attack.IsTargetOnAttackRange() && !state.IsCurrentState(S::Attack) && !usingSkill)
            state.ProcessEvent(E::Attack);
        const float now = time().time();
        // With an interval of 5, an attempt at 12 s bars the next until after 17 s. From then on a
        // frame tries only if its draw is below 0.2, so the moment varies.
        if (random.value() < 0.2f && now - preSkillTime > SkillUseInterval) {
            if (!state.IsCurrentState(S::Skill) && characterSkill) {
                // Passive slots and slots without a template are never used by request.
                std::vector<const CharacterSkillSlot*> ready;
                for (const CharacterSkillSlot& slot : characterSkill->Skills)
                    if (!slot.isCD && !slot.IsPassive && slot.Skill) ready.push_back(&slot);
                if (!ready.empty()) {
                    random.seed_from_millisecond();
                    const CharacterSkillSlot& slot =
                        *ready[static_cast<std::size_t>(random.range_int(0, static_cast<int>(ready.size())))];
                    // An index into ready is not a slot number: with slots 0 and 2 ready, ready[1]
                    // is slot 2. So the slot's own SkillUseIndex is passed.
                    characterSkill->UseSkill(slot.SkillUseIndex);
                }
            }
            // The attempt counts even if a skill was running or no slot was ready, so the boss
            // then waits a full interval again.
            ++SkillTries;
            preSkillTime = now;
        }
    }
    // Outside the candidate block, so a target taken earlier is still chased when no hero is in
    // lock range this frame.
    CharacterBase* target = attack.GetTarget();
    if (target && !attack.IsTargetOnAttackRange() && !attack.IsAttacking) {
        if (characterMove && characterMove->CanMove) state.ProcessEvent(E::Run_To_Pos, target->Position());
        else Enemy::BackToIdle(state);
    }
}

// CharacterHealth::Hurt writes HP before it raises the event, so the fraction read here is the new
// one; a fatal hurt brings the bar to 0 before OnDead hides it.
void Boss::OnHurt(int) {
    if (characterHealth) Board().SetBossHUDValue(characterHealth->GetHpFloatValue(), false);
}

void Boss::OnDead(CharacterBase* murderer) {
    Enemy::StopAtDeath(*this, murderer);
    Board().HideBossHUD();
    CharacterManager::EnemyDead(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
}

void Boss::describe(engine::TypeBuilder<Boss>& t) {
    t.base<CharacterBase>().field("SkillUseInterval", &Boss::SkillUseInterval);
}

}  // namespace Game
