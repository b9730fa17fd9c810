/*
 * Applies a skill's effects to the characters its affect slots deliver. Creation subscribes each
 * affect part to one slot, and the callback drops null characters, so the HandleSkillAffect
 * overrides use their argument unchecked. Damage, cure, knock-back and revival finish within that
 * call, while the animation-speed change only records its state there and works in on_update. The
 * sound part listens to the skill's spawn event instead of a slot, and its delay also runs in
 * on_update.
 */
#include "battle/skills/skill_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/game_formula.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/pool.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void SkillAffectPart::on_create() {
    SkillEffectBase::on_create();
    // AffectIndex is read once, here: changing it after creation doesn't move the subscription to
    // another slot.
    if (SkillBase* s = Skill())
        s->Slot(AffectIndex).add([this](CharacterBase* c) {
            if (c) HandleSkillAffect(c);
        });
}

void SkillAffectPart::describe(engine::TypeBuilder<SkillAffectPart>& t) {
    t.base<SkillEffectBase>().field("AffectIndex", &SkillAffectPart::AffectIndex);
}

// Null when the part has no skill or the user is gone, so callers must test the result.
CharacterBase* SkillAffectPart::User() const {
    const SkillBase* s = Skill();
    return s ? s->skillInfo.UserCharacter() : nullptr;
}

// ---- damage -----------------------------------------------------------------------

void SkillDamage::AffectDamage(CharacterBase* c) {
    CharacterBase* user = User();
    SkillBase* s = Skill();
    if (!c || !user || !s || !c->characterHealth) return;
    CharacterHealth& health = *c->characterHealth;
    if (health.IsInvincible()) return;
    const SkillInfo& info = s->skillInfo;
    int d = Damage;
    // The spawn's table replaces the template's value in a local only, so Damage stays intact for
    // the next spawn. A fraction is cut off: 12.9 becomes 12.
    if (info.Args && info.Args->Contains(SkillArgsType::Damage))
        d = SaturatingInt(std::trunc(static_cast<double>(info.Args->GetArgs(SkillArgsType::Damage))));
    bool crit = false;
    if (info.IsNormalAttack) {
        const CharacterAttack* attack = user->characterAttack;
        // With AttackRange 2 and a user's body radius of 0.5, the swing connects up to a centre
        // distance of 3.5 (3.5 - 0.5 = 2 * 1.5). Beyond that it returns before any hit, effect or
        // damage. Remote attacks skip the test.
        if (!info.IsRemoteAttack && attack) {
            const float bodyRadius = user->characterHealth ? user->characterHealth->BodyRadius : 0.0f;
            // A melee swing whose target has moved away.
            if (engine::distance(c->Position(), user->Position()) - bodyRadius > attack->AttackRange * 1.5f) return;
        }
        // A user without health counts as level 1, and one without an attack component has no crit
        // chance.
        const int userLevel = user->characterHealth ? user->characterHealth->Level : 1;
        d = GameFormula::CaluateNormalAttackDamage(static_cast<float>(d), attack ? attack->CritRate : 0.0f, userLevel,
                                                   health.Level, crit);
    }
    bool hit = false;
    // Destructive objects still take the damage below, but with hit false and no push.
    if (CauseHit && health.RoleType != RoleType::DestructiveObject) {
        const FSM::State state = c->characterState ? c->characterState->CurrentState() : FSM::State::Idle;
        // Must run before Hurt, because the decision uses the HP the target had before this blow.
        hit = GameFormula::CaluateHit(static_cast<float>(d), static_cast<float>(health.MaxHP),
                                      static_cast<float>(health.HP), state, health.BodyType, false);
        const bool canMove = c->characterMove && c->characterMove->CanMove;
        const bool usingSkill = c->characterSkill && c->characterSkill->UsingSkill;
        // A target that can't move or is using a skill isn't pushed, yet hit is still passed on to
        // Hurt.
        if (hit && canMove && !usingSkill) {
            knockBackDir = (c->Position() - user->Position()).normalized();
            // Through the navigation mesh, so a stagger never pushes through a wall.
            c->characterMove->Push(knockBackDir * kStaggerPush);
        }
    }
    // Crit can only be set by the normal-attack branch, so other skills don't show this effect.
    if (crit && s->UseHitEffect && ShowCritHitEffect && s->HitEffect)
        Pool::SpawnEffect(*s->HitEffect, c->CenterPosition(), engine::Quaternion::identity());
    health.Hurt(user, d, hit, crit);
}

void SkillDamage::describe(engine::TypeBuilder<SkillDamage>& t) {
    t.base<SkillAffectPart>()
        .field("Damage", &SkillDamage::Damage)
        .field("CauseHit", &SkillDamage::CauseHit)
        .field("ShowCritHitEffect", &SkillDamage::ShowCritHitEffect);
}

// ---- cure, knock-back, revive -----------------------------------------------------

int SkillCure::Amount(float power, bool percentage, int maxHp) {
    // As a percentage, power 25 with maxHp 130 gives 32.5, floored to 32; otherwise 25 means 25
    // points whatever maxHp is. Working in double keeps the product from overflowing int.
    const double amount = percentage ? static_cast<double>(power) * maxHp / 100.0 : static_cast<double>(power);
    return SaturatingInt(std::floor(amount));
}

void SkillCure::HandleSkillAffect(CharacterBase* c) {
    if (!c->characterHealth) return;
    // This spawn's table, else the template's power: an earlier spawn's table never carries over.
    float power = CurePower;
    // The cure reads its power from the Damage entry of the table, and Precentage applies to that
    // value too.
    if (const SkillBase* s = Skill(); s && s->skillInfo.Args && s->skillInfo.Args->Contains(SkillArgsType::Damage))
        power = s->skillInfo.Args->GetArgs(SkillArgsType::Damage);
    c->characterHealth->Cure(Amount(power, Precentage, c->characterHealth->MaxHP), false);
}

void SkillCure::describe(engine::TypeBuilder<SkillCure>& t) {
    t.base<SkillAffectPart>().field("CurePower", &SkillCure::CurePower).field("Precentage", &SkillCure::Precentage);
}

void SkillKickBack::HandleSkillAffect(CharacterBase* c) {
    const CharacterBase* user = User();
    if (!user || !c->characterMove || !c->characterMove->CanMove) return;
    // The direction keeps any height difference between the two, so part of Distance can go into
    // the vertical.
    knockBackDir = (c->Position() - user->Position()).normalized();
    c->characterMove->Push(knockBackDir * Distance);
}

void SkillKickBack::describe(engine::TypeBuilder<SkillKickBack>& t) {
    t.base<SkillAffectPart>().field("Distance", &SkillKickBack::Distance);
}

void SkillRevive::HandleSkillAffect(CharacterBase* c) {
    CharacterBase* user = User();
    if (!c->characterHealth || c->characterHealth->IsAlive) return;
    c->object().set_name(c->object().name() + "revive");
    c->characterHealth->Revive(user, -1, true);
    // The revived character changes over to the user's team; without a user it keeps the team it
    // had.
    if (user && user->characterHealth) c->characterHealth->Team = user->characterHealth->Team;
}

void SkillRevive::describe(engine::TypeBuilder<SkillRevive>& t) { t.base<SkillAffectPart>(); }

// ---- animation speed --------------------------------------------------------------

namespace {
engine::Animator* AnimatorOf(const CharacterBase* c) {
    return c && c->characterState ? c->characterState->Anim() : nullptr;
}
}  // namespace

// Clearing started makes a repeated call harmless, which matters because on_disable calls this
// even when no change is running. If the character is gone, only the state is reset.
void SkillChangeAnimationSpeed::Restore() {
    if (started)
        if (engine::Animator* a = AnimatorOf(character.get())) a->set_speed(originSpeed);
    started = false;
    timer = 0;
}

void SkillChangeAnimationSpeed::HandleSkillAffect(CharacterBase* c) {
    // The character a running change holds gets its own speed back first.
    Restore();
    engine::Animator* a = AnimatorOf(c);
    if (!a) return;
    timer = 0;
    started = true;
    character = c;
    // Has to follow Restore: with an original speed of 1 and Speed 0.5, a second affect on the
    // same character would otherwise record 0.5 and leave it slowed for good.
    originSpeed = a->speed();
}

void SkillChangeAnimationSpeed::on_update() {
    if (!started) return;
    engine::Animator* a = AnimatorOf(character.get());
    // The character or its animator vanished during the change, so there is no speed left to give
    // back.
    if (!a) {
        started = false;
        return;
    }
    timer += time().delta_time();
    // The curve is read at the elapsed fraction, so 0.5 s of a ChangeTime of 2 reads it at 0.25,
    // and its value is the speed itself, not a factor on originSpeed. A ChangeTime of 0 reads the
    // end of the curve instead of dividing by zero.
    a->set_speed(UseCurve ? SpeedCurve.evaluate(ChangeTime > 0 ? timer / ChangeTime : 1.0f) : Speed);
    // Runs after set_speed, so the original speed is the last one written.
    if (timer > ChangeTime) Restore();
}

void SkillChangeAnimationSpeed::describe(engine::TypeBuilder<SkillChangeAnimationSpeed>& t) {
    t.base<SkillAffectPart>()
        .field("ChangeTime", &SkillChangeAnimationSpeed::ChangeTime)
        .field("UseCurve", &SkillChangeAnimationSpeed::UseCurve)
        .field("Speed", &SkillChangeAnimationSpeed::Speed)
        .field("SpeedCurve", &SkillChangeAnimationSpeed::SpeedCurve);
}

// ---- sound at spawn ---------------------------------------------------------------

void SkillAudioAtSpawn::on_create() {
    SkillEffectBase::on_create();
    // A source assigned in the template wins over the one found on the object.
    if (audioSource.empty()) audioSource = get_component<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.get()) {
        // Silences the source until the spawn event asks for the sound.
        source->stop();
        Services().AddSceneSource(*source);
    }
    if (SkillBase* s = Skill()) s->doSkillSpawned.add([this] { HandlePlayAudio(); });
}

// Drops a delay left over from the previous use. A delay started before this call would be lost.
void SkillAudioAtSpawn::on_enable() {
    delayTimer = 0;
    startedTimer = false;
}

void SkillAudioAtSpawn::HandlePlayAudio() {
    if (!Delay) {
        Play();
        return;
    }
    startedTimer = true;
    delayTimer = 0;
}

void SkillAudioAtSpawn::on_update() {
    if (!startedTimer) return;
    delayTimer += time().delta_time();
    if (DelayTime <= delayTimer) {
        // Cleared before playing, so each started delay plays the sound once.
        startedTimer = false;
        Play();
    }
}

void SkillAudioAtSpawn::Play() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !Audio) return;
    source->set_clip(Audio);
    source->set_loop(Loop);
    // The volume setting acts as a switch here: 1 or more plays at full volume, while 0.8 is
    // silent.
    source->set_volume(Services().MusicVolume() >= 1 ? 1.0f : 0.0f);
    source->set_spatial_blend(1);
    source->set_min_distance(5);
    source->play();
}

void SkillAudioAtSpawn::on_disable() {
    // Without this a looping sound would have nothing here to end it when the skill is disabled.
    if (engine::AudioSource* source = audioSource.get()) source->stop();
}

void SkillAudioAtSpawn::describe(engine::TypeBuilder<SkillAudioAtSpawn>& t) {
    t.base<SkillEffectBase>()
        .field("Delay", &SkillAudioAtSpawn::Delay)
        .field("Loop", &SkillAudioAtSpawn::Loop)
        .field("DelayTime", &SkillAudioAtSpawn::DelayTime)
        .field("Audio", &SkillAudioAtSpawn::Audio)
        .field("audioSource", &SkillAudioAtSpawn::audioSource);
}

}  // namespace Game
