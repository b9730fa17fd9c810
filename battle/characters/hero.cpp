/*
 * Runs a hero from creation to death. on_create subscribes to the health events and builds the AI,
 * and on_start announces the hero to CharacterManager. on_update then either steps the AI or, for
 * the player's hero, picks a target, moves the lock mark and starts or stops automatic fire. The
 * static table and mainHeroIndex are shared by all heroes, so Clear resets both together.
 */
#include "battle/characters/hero.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/hud/lock_mark.h"
#include "battle/skills/character_skill.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

CharacterBase* Hero::GetHeroByIndex(int index) {
    // With mainHeroIndex at 2, an index of -1 looks up key 2. The search uses find, so asking for
    // an unknown index adds no empty entry.
    if (index == -1) index = mainHeroIndex;
    auto it = Heros.find(index);
    return it == Heros.end() ? nullptr : it->second.get();
}

void Hero::Clear() {
    Heros.clear();
    mainHeroIndex = 1;
}

void Hero::on_create() {
    CharacterBase::on_create();
    if (characterHealth) {
        CharacterHealth& health = *characterHealth;
        // The subscriptions are kept in members because the handlers capture this and must not
        // outlive the hero.
        hurt_ = health.OnHurt.subscribe([this](int) { RefreshHud(false); });
        cure_ = health.OnCure.subscribe([this](int) { RefreshHud(false); });
        revive_ = health.OnRevive.subscribe([this](CharacterBase*) {
            RefreshHud(true);
            // The fall stopped the gun and left the AI in the state it died in, which
            // would hold the revived hero still: it starts over, from idle.
            if (ai) ai = std::make_unique<AI::HeroAI>(*this);
        });
        dead_ = health.OnDead.subscribe([this](CharacterBase*) { OnDead(); });
    }
    if (!ai) ai = std::make_unique<AI::HeroAI>(*this);
}

void Hero::on_start() {
    // The health component stands for the hero when there is one. OnDead makes the same choice, so
    // the manager is given the same component at spawn and at death.
    CharacterManager::HeroSpawn(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
}

void Hero::RefreshHud(bool evenWithAi) {
    if (!characterHealth) return;
    // Keeps AI heroes from overwriting the one shared health bar; a revive passes true and gets
    // through.
    if (!evenWithAi && characterAttack && characterAttack->UseAi) return;
    Services().SetGlobalHUDValue(characterHealth->MaxHP, characterHealth->GetHpFloatValue(), true);
}

void Hero::OnDead() {
    CharacterManager::HeroDead(characterHealth ? static_cast<CharacterBase*>(characterHealth) : this);
    if (characterAttack && characterAttack->IsAttacking) characterAttack->StopShoot(false);
}

void Hero::on_update() {
    if (!IsAlive() || !Services().GameStarted() || !characterAttack) return;
    CharacterAttack& attack = *characterAttack;
    if (attack.UseAi) {
        if (!ai) return;
        // During a skill both the decisions and the perception stand still.
        if (!characterSkill || !characterSkill->UsingSkill) {
            ai->UpdateState(time().delta_time());
            ai->UpdatePreception();
        }
        AIState = ai->CurrentStateName;
        // An AI hero leaves here, so the targeting and lock mark below belong to the player's hero
        // alone.
        return;
    }
    CharacterBase* nearest = nullptr;
    CharacterManager::FindNearestEnemyOnLockRange(*this, nearest);
    LockMark* mark = LockMark::ins();
    if (nearest) {
        attack.Target = nearest;
        if (mark) mark->Locked(*nearest);
    } else {
        attack.Target = {};
        if (mark) mark->UnLock();
    }
    const bool usingSkill = characterSkill && characterSkill->UsingSkill;
    if (Services().AutoFire() && !usingSkill) {
        // The IsAttacking tests make this act on changes: a target that stays in range does not
        // restart the shot while the flag is set. During a skill, shooting is neither started nor
        // stopped here.
        if (nearest && !attack.IsAttacking) attack.StartShoot();
        else if (!nearest && attack.IsAttacking) attack.StopShoot(false);
    }
}

void Hero::describe(engine::TypeBuilder<Hero>& t) { t.base<CharacterBase>(); }

}  // namespace Game
