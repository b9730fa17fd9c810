/*
 * Implements what each buff kind changes on its character when it starts, ticks and stops. A start
 * first asks the base class and returns on a refusal, before anything here is saved or changed.
 * Kinds that alter a stat keep its value in an origin field, and their stop writes that field
 * back. Kinds that act over time override BuffUpdate; the cures and auras among them take their
 * rhythm from BuffPulse. An aura does not touch allies' stats itself: each pulse starts the
 * matching plain buff through their CharacterBuff, so saving and restoring stay in one place.
 */
#include "battle/buffs/buff_kinds.h"

#include <cmath>

#include "battle/buffs/buff_aura.h"
#include "battle/buffs/character_buff.h"
#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_state.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/skills/skill_args.h"
#include "battle/skills/skill_base.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// Callers test the result, so a unit without a state component just misses the animation change.
engine::Animator* AnimatorOf(const CharacterBase& c) { return c.characterState ? c.characterState->Anim() : nullptr; }

// A unit without a health component counts as not a hero, so the attack speed buff takes its
// animator branch.
bool IsHero(const CharacterBase& c) { return c.characterHealth && c.characterHealth->RoleType == RoleType::Hero; }

// Units whose attack power the attack-power buff raises: the monsters (the
// heroes' damage is their weapon's; bosses and summoned units only show it).
bool IsEnemy(const CharacterBase& c) { return c.characterHealth && c.characterHealth->RoleType == RoleType::Monster; }

Weapon* WeaponOf(const CharacterBase& c) {
    return c.characterWeapon ? c.characterWeapon->CurrentWeapon.get() : nullptr;
}

float Clock(const CharacterBase& c) { return c.time().time(); }

template <class Fn>
void ForAlliesAround(CharacterBase& owner, float range, Fn&& fn) {
    for (CharacterBuff* b : AlliesAround(owner, range)) fn(*b);
}

}  // namespace

// The next pulse is set from the current timer, not from the time it was due, so a late frame
// delays later pulses and one call gives at most one. After a reset at 10, with interval 1 and
// ticks of 0.4, pulses come at 10.4 (next becomes 11.4) and then at 11.6. The comparison is
// strict, so a tick with dt 0 right after a reset gives none.
bool BuffPulse::Step(float dt, float interval) {
    timer += dt;
    if (!(next < timer)) return false;
    next = timer + interval;
    return true;
}

bool BuffAttackSpeedUp::Start(float buffTime, const engine::Template* effect, float upPercentage) {
    if (!BuffBaseWithEffect::Start(buffTime, effect)) return false;
    const float factor = PercentFactor(upPercentage);
    if (CharacterAttack* a = character->characterAttack) {
        originAttackRate = a->AttackRate;
        a->AttackRate = factor * originAttackRate;
    }
    // A hero's animator is left alone; its weapon takes the raised AttackRate as FireRate instead.
    // This must therefore follow the AttackRate write above.
    if (!IsHero(*character)) {
        if (engine::Animator* an = AnimatorOf(*character)) {
            originAnimatorSpeed = an->get_float("attackSpeed");
            an->set_float("attackSpeed", factor * originAnimatorSpeed);
        }
    } else if (Weapon* wpn = WeaponOf(*character); wpn && character->characterAttack) {
        wpn->FireRate = character->characterAttack->AttackRate;
    }
    return true;
}

void BuffAttackSpeedUp::OnStop() {
    BuffBaseWithEffect::OnStop();
    // AttackRate goes back first because the weapon branch below copies FireRate from it; in the
    // other order the weapon would keep the raised rate.
    if (CharacterAttack* a = character->characterAttack) a->AttackRate = originAttackRate;
    if (!IsHero(*character)) {
        if (engine::Animator* an = AnimatorOf(*character)) an->set_float("attackSpeed", originAnimatorSpeed);
    } else if (Weapon* wpn = WeaponOf(*character); wpn && character->characterAttack) {
        wpn->FireRate = character->characterAttack->AttackRate;
    }
}

bool BuffMoveSpeedUp::Start(float buffTime, const engine::Template* effect, float upPercentage) {
    if (!BuffBaseWithEffect::Start(buffTime, effect)) return false;
    const float factor = PercentFactor(upPercentage);
    // Both speeds and the animator's rate take the same factor, so their ratios hold: at -20
    // percent a RunSpeed of 5 becomes 4 and a WalkSpeed of 2 becomes 1.6.
    if (CharacterMove* m = character->characterMove) {
        originRunSpeed = m->RunSpeed;
        originWalkSpeed = m->WalkSpeed;
        m->RunSpeed = factor * originRunSpeed;
        m->WalkSpeed = factor * originWalkSpeed;
    }
    if (engine::Animator* an = AnimatorOf(*character)) {
        originAnimatorSpeed = an->get_float("moveSpeed");
        an->set_float("moveSpeed", factor * originAnimatorSpeed);
    }
    return true;
}

void BuffMoveSpeedUp::OnStop() {
    BuffBaseWithEffect::OnStop();
    if (CharacterMove* m = character->characterMove) {
        m->RunSpeed = originRunSpeed;
        m->WalkSpeed = originWalkSpeed;
    }
    if (engine::Animator* an = AnimatorOf(*character)) an->set_float("moveSpeed", originAnimatorSpeed);
}

bool BuffFreeze::Start(float time, const engine::Template* effect) {
    if (!BuffBaseWithEffect::Start(time, effect)) return false;
    if (engine::Animator* an = AnimatorOf(*character)) {
        // Saved rather than assumed to be 1, so a unit that was animating at another rate gets
        // that rate back.
        originSpeed = an->speed();
        an->set_speed(0);
    }
    if (CharacterMove* m = character->characterMove) {
        if (engine::NavMeshAgent* agent = m->Agent()) agent->set_avoidance_priority(0);
        m->Stop();
    }
    return true;
}

void BuffFreeze::OnStop() {
    BuffBaseWithEffect::OnStop();
    if (engine::Animator* an = AnimatorOf(*character)) an->set_speed(originSpeed);
}

namespace {
engine::Renderer* RendererOf(const CharacterBase& c) {
    return c.characterRenderer ? c.characterRenderer->object().get_component<engine::Renderer>() : nullptr;
}
}  // namespace

bool BuffAddMaterial::Start(float time, const engine::MaterialPtr& newMat, float fadeTime,
                            const engine::Curve& fadeCurve) {
    if (!BuffBase::Start(time)) return false;
    newMaterial = newMat;
    fadeOutTime = fadeTime;
    fadeOutCurve = fadeCurve;
    fadeOutTimer = 0;
    // Doubles as the mark that a material was added. Without a renderer or a newMat it stays null:
    // the buff still counts as started, but BuffUpdate and OnStop leave the renderer alone.
    currentFreezeMat = nullptr;
    engine::Renderer* r = RendererOf(*character);
    if (!r || !newMat) return true;
    originMats = r->shared_materials();
    // The extra material goes on a copy, so originMats stays the exact list that OnStop puts back.
    std::vector<engine::MaterialPtr> mats = originMats;
    // The fade writes its alpha to this instance, which keeps the change off newMat itself.
    currentFreezeMat = engine::Material::instance_of(*newMat);
    mats.push_back(currentFreezeMat);
    r->set_shared_materials(std::move(mats));
    return true;
}

void BuffAddMaterial::BuffUpdate(float dt) {
    // With a BuffTime of 5 and a fadeOutTime of 1 the fade begins once timer passes 4. The curve
    // is then read at the seconds since that point, not at a 0 to 1 fraction, so a curve keyed
    // from 0 to fadeOutTime covers the whole fade.
    if (!(timer > BuffTime - fadeOutTime)) return;
    fadeOutTimer += dt;
    if (!currentFreezeMat) return;
    engine::Color c = currentFreezeMat->color();
    c.a = fadeOutCurve.evaluate(fadeOutTimer);
    currentFreezeMat->set_color(c);
}

void BuffAddMaterial::OnStop() {
    if (!currentFreezeMat) return;
    if (engine::Renderer* r = RendererOf(*character)) r->set_shared_materials(originMats);
    currentFreezeMat = nullptr;
}

bool BuffUseSkillOnDead::Start(float buffTime, const engine::Template* skillTemplate, std::shared_ptr<SkillArgs> args) {
    if (!BuffBase::Start(buffTime)) return false;
    skill = skillTemplate;
    // The buff shares ownership of the arguments, so they are still there at the death even if the
    // skill that started it is gone.
    skillArgs = std::move(args);
    return true;
}

void BuffUseSkillOnDead::OnOwnerDying() {
    // This check is why the call must come before the buffs are stopped: once `started` is false
    // the death spawns nothing. A paused buff spawns nothing either.
    if (!started || paused || !skill) return;
    SkillInfo info(character->Position(), character->transform().rotation(), nullptr, character, nullptr, false,
                   skillArgs, Services().CharacterLayer(), false);
    SkillBase::SpawnSkill(*skill, std::move(info));
}

bool BuffCureInterval::Start(float time, const engine::Template* effect, float powerPercent, float interval) {
    if (!BuffBaseWithEffect::Start(time, effect)) return false;
    power = powerPercent;
    cureInterval = interval;
    // Drops the `next` an earlier run left behind, which would otherwise decide when this run
    // first cures.
    pulse.Reset(Clock(*character));
    return true;
}

void BuffCureInterval::BuffUpdate(float dt) {
    if (!pulse.Step(dt, cureInterval)) return;
    CharacterHealth* h = character->characterHealth;
    if (!h) return;
    // Rounded up, so a small share still heals: 5 percent of a MaxHP of 130 is 6.5 and cures 7,
    // and 1 percent of 20 cures 1 rather than 0.
    h->Cure(static_cast<int>(std::ceil(power * static_cast<float>(h->MaxHP) / 100.0f)), false);
}

bool BuffCureAround::Start(float time, const engine::Template* effect, float powerPercent, float pulseInterval,
                           float range, const engine::Template* childBuffect) {
    if (!BuffBaseWithEffect::Start(time, effect)) return false;
    interval = pulseInterval;
    Range = range;
    power = powerPercent;
    pulse.Reset(Clock(*character));
    // The owner's cure runs for the aura's whole time, not pulse by pulse. It gets a null effect,
    // as the aura was itself started with one.
    if (CharacterBuff* b = character->characterBuff) b->buffCureInterval->Start(time, nullptr, power, interval);
    childBuffEffect = childBuffect;
    return true;
}

void BuffCureAround::BuffUpdate(float dt) {
    if (!pulse.Step(dt, interval)) return;
    // Each run lasts as long as the gap between pulses, so an ally that walks out of range gets no
    // new run and its cure ends by itself.
    ForAlliesAround(*character, Range,
                    [&](CharacterBuff& b) { b.buffCureInterval->Start(interval, childBuffEffect, power, interval); });
}

bool BuffAttackPowerUp::Start(float time, const engine::Template* buffect, float percent) {
    if (!BuffBaseWithEffect::Start(time, buffect)) return false;
    upPercentage = percent;
    if (Weapon* wpn = IsHero(*character) ? WeaponOf(*character) : nullptr) {
        originDamage = wpn->Damage;
        // Rounded up to a whole number: a Damage of 10 at 25 percent gives 12.5, stored as 13.
        // ApplyArgs follows the write of Damage both here and in OnStop.
        wpn->Damage = std::ceil(PercentFactor(upPercentage) * originDamage);
        wpn->ApplyArgs();
    } else if (IsEnemy(*character) && character->characterAttack) {
        CharacterAttack& a = *character->characterAttack;
        originDamage = a.AttackPower;
        a.AttackPower = std::ceil(PercentFactor(upPercentage) * originDamage);
    }
    return true;
}

void BuffAttackPowerUp::BuffResume() {
    paused = false;
    // The value now (raised by this run) is what the stop gives back; the
    // kept value of the start stays as it is, so resuming never re-bases.
    if (Weapon* wpn = IsHero(*character) ? WeaponOf(*character) : nullptr) originDamage = wpn->Damage;
    else if (IsEnemy(*character) && character->characterAttack) originDamage = character->characterAttack->AttackPower;
}

void BuffAttackPowerUp::OnStop() {
    BuffBaseWithEffect::OnStop();
    if (Weapon* wpn = IsHero(*character) ? WeaponOf(*character) : nullptr) {
        wpn->Damage = originDamage;
        wpn->ApplyArgs();
    } else if (IsEnemy(*character) && character->characterAttack) {
        character->characterAttack->AttackPower = originDamage;
    }
}

bool BuffAttackSpeedUpAround::Start(float time, const engine::Template* effect, float power, float range,
                                    const engine::Template* child) {
    if (!BuffBaseWithEffect::Start(time, effect)) return false;
    Range = range;
    speedUpPower = power;
    pulse.Reset(Clock(*character));
    if (CharacterBuff* b = character->characterBuff) b->buffAttackSpeedUp->Start(time, nullptr, speedUpPower);
    childEffect = child;
    return true;
}

void BuffAttackSpeedUpAround::BuffUpdate(float dt) {
    if (!pulse.Step(dt, interval)) return;
    // The run length is a literal 1, equal to the default `interval`. Changing that field moves
    // the pulses but not the length of an ally's run.
    ForAlliesAround(*character, Range,
                    [&](CharacterBuff& b) { b.buffAttackSpeedUp->Start(1, childEffect, speedUpPower); });
}

bool BuffSprint::Start(float buffTime, const engine::Template* effect, float metresPerSecond) {
    if (!BuffBaseWithEffect::Start(buffTime, effect)) return false;
    speed = metresPerSecond;
    return true;
}

void BuffSprint::BuffUpdate(float dt) {
    // Scaled by dt, so the distance covered does not depend on the frame rate: at speed 6 a tick
    // of 0.02 seconds moves 0.12 metres. A character without a CharacterMove is moved on its
    // transform directly.
    const engine::Vector3 offset = character->transform().forward() * (dt * speed);
    // Through the agent, so a sprint never leaves the navmesh or walks through walls.
    if (CharacterMove* m = character->characterMove) m->Push(offset);
    else character->transform().set_position(character->transform().position() + offset);
}

}  // namespace Game

namespace GameClient {

bool BuffMoveSpeedUpAround::Start(float time, const engine::Template* effect, float power, float range,
                                  const engine::Template* child) {
    if (!BuffBaseWithEffect::Start(time, effect)) return false;
    Range = range;
    speedPower = power;
    // Clock and ForAlliesAround sit in an unnamed namespace inside Game, so this class can use
    // them only while it is implemented in the same source file.
    pulse.Reset(Game::Clock(*character));
    if (Game::CharacterBuff* b = character->characterBuff) b->buffMoveSpeedUp->Start(time, nullptr, power);
    childBuffEffect = child;
    return true;
}

void BuffMoveSpeedUpAround::BuffUpdate(float dt) {
    if (!pulse.Step(dt, updateInterval)) return;
    Game::ForAlliesAround(*character, Range,
                          [&](Game::CharacterBuff& b) { b.buffMoveSpeedUp->Start(1, childBuffEffect, speedPower); });
}

}  // namespace GameClient
