/*
 * Chooses whom a skill affects and when. At creation a handler subscribes to an event of its
 * SkillBase: spawned, a character touched, or the ground touched. The callback acts at once or
 * starts a timer that on_update advances, then passes the characters that meet its conditions to
 * AffectOn, which calls the skill's Affect with the handler's AffectIndex. Sphere and fan searches
 * go from collider to CharacterBase to CharacterHealth and drop whatever lacks either. Timers and
 * counters belong to one life of the object, so they are set again at enable or at spawn.
 */
#include "battle/skills/skill_affect_handlers.h"

#include <cmath>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/level_services.h"
#include "battle/skills/pool.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// Null both for no character and for a character without health, so callers need a single test.
const CharacterHealth* HealthOf(const CharacterBase* c) { return c ? c->characterHealth : nullptr; }

// `layer` is a layer number, turned here into the one-bit mask the query takes.
std::vector<engine::Collider*> Overlap(engine::World& world, engine::Vector3 center, float radius, int layer) {
    return engine::Physics::of(world).overlap_sphere(center, radius, engine::layer_bit(layer));
}

}  // namespace

// Without a user, or with a user that has no health, there is no team to compare and every
// character with health counts as an enemy. A character without health never does.
bool SkillAffectHandler::IsEnemy(const CharacterBase& c) const {
    const SkillBase* s = Skill();
    const CharacterHealth* user = s ? HealthOf(s->skillInfo.UserCharacter()) : nullptr;
    const CharacterHealth* h = HealthOf(&c);
    return h && (!user || user->Team != h->Team);
}

void SkillAffectHandler::HitEffectAt(bool partSwitch, engine::Vector3 at) const {
    const SkillBase* s = Skill();
    if (!s || !partSwitch || !s->UseHitEffect || !s->HitEffect) return;
    Pool::SpawnEffect(*s->HitEffect, at, engine::Quaternion::identity());
}

void SkillAffectHandler::describe(engine::TypeBuilder<SkillAffectHandler>& t) {
    t.base<SkillEffectBase>().field("AffectIndex", &SkillAffectHandler::AffectIndex);
}

// ---- handlers acting at spawn or after a delay ------------------------------------------

void SkillAffectDelayed::on_create() {
    // Subscribing at creation adds the callback once per object. on_enable runs again for each
    // life, and subscribing there would stack up callbacks and act several times per spawn.
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->doSkillSpawned.add([this] { OnSpawned(); });
}

void SkillAffectDelayed::on_enable() {
    timerStarted = false;
    delayTimer = 0;
}

// With Delay set, even a DelayTime of 0 acts in the next on_update, not inside the spawn event.
void SkillAffectDelayed::OnSpawned() {
    if (!Delay) Act();
    else timerStarted = true;
}

void SkillAffectDelayed::on_update() {
    if (!timerStarted) return;
    // Frame times are summed, so the action falls on the first frame at or past DelayTime: with
    // DelayTime 1 and frames of 0.3 s it comes in the fourth, at 1.2 s.
    delayTimer += time().delta_time();
    if (DelayTime <= delayTimer) {
        // Cleared before Act, so one spawn gives one action.
        timerStarted = false;
        Act();
    }
}

// ---- sphere at spawn ----------------------------------------------------------

void SkillAffectOverlapAtSpawned::AffectSphere() {
    // The world and the skill's context are read when the sweep runs, so after a delay the sphere
    // lies where the object is by then, not where it spawned.
    SkillBase* s = Skill();
    if (!s) return;
    const engine::Vector3 center = transform().position() + transform().rotation() * Offset;
    for (engine::Collider* collider : Overlap(world(), center, Radius, s->skillInfo.AffectLayer)) {
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        const CharacterHealth* h = HealthOf(c);
        // Alive set to false turns the test round and keeps only the dead. A non-null `h` also
        // proves that `c` is non-null for the lines below.
        if (!h || h->IsAlive != Alive) continue;
        const CharacterHealth* user = HealthOf(s->skillInfo.UserCharacter());
        const bool enemy = !user || user->Team != h->Team;
        // With AffectEnemy false only the user's own team passes, the user included if the sphere
        // reaches it. When no user team is known everyone counts as an enemy, so that setting then
        // selects nobody.
        if (AffectEnemy != enemy) continue;
        AffectOn(c);
        HitEffectAt(ShowEffect, c->CenterPosition());
    }
}

void SkillAffectOverlapAtSpawned::describe(engine::TypeBuilder<SkillAffectOverlapAtSpawned>& t) {
    t.base<SkillAffectDelayed>()
        .field("Radius", &SkillAffectOverlapAtSpawned::Radius)
        .field("Offset", &SkillAffectOverlapAtSpawned::Offset)
        .field("ShowEffect", &SkillAffectOverlapAtSpawned::ShowEffect)
        .field("Alive", &SkillAffectOverlapAtSpawned::Alive)
        .field("AffectEnemy", &SkillAffectOverlapAtSpawned::AffectEnemy);
}

// `delayed` means that the sweeps have begun. Clearing it keeps a reused object from sweeping
// before its new spawn event or delay.
void SkillAffectOverlapAtSpawnedInterval::on_enable() {
    SkillAffectDelayed::on_enable();
    affectedNumber = 0;
    delayed = false;
}

void SkillAffectOverlapAtSpawnedInterval::HandleAffectOverLapAtSpawn() {
    if (Delay) return;  // the delay runs from the enable of the same frame
    StartAffect();
}

void SkillAffectOverlapAtSpawnedInterval::StartAffect() {
    affectedNumber = 0;
    affectIntervalTimer = 0;
    delayed = true;
}

// Replaces the base update, so the base's timerStarted plays no part here. There are two phases:
// wait for the delay, then count intervals. The frame that ends the delay goes straight on, and
// its dt already counts toward the first interval.
void SkillAffectOverlapAtSpawnedInterval::on_update() {
    const float dt = time().delta_time();
    if (!delayed) {
        if (!Delay) return;
        delayTimer += dt;
        if (DelayTime > delayTimer) return;
        delayTimer = 0;
        StartAffect();
    }
    // Once the count is reached the handler stays idle until StartAffect runs again; an
    // AffectCount of 0 never sweeps.
    if (affectedNumber >= AffectCount) return;
    affectIntervalTimer += dt;
    if (AffectInterval <= affectIntervalTimer) {
        AffectSphere();
        ++affectedNumber;
        // The timer returns to 0 and the overshoot is dropped, so the spacing follows the frames:
        // with AffectInterval 0.5 and frames of 0.2 s, sweeps come about every 0.6 s.
        affectIntervalTimer = 0;
    }
}

void SkillAffectOverlapAtSpawnedInterval::describe(engine::TypeBuilder<SkillAffectOverlapAtSpawnedInterval>& t) {
    t.base<SkillAffectOverlapAtSpawned>()
        .field("AffectCount", &SkillAffectOverlapAtSpawnedInterval::AffectCount)
        .field("AffectInterval", &SkillAffectOverlapAtSpawnedInterval::AffectInterval);
}

// ---- fan ----------------------------------------------------------------------

void SkillAffectFanSpawn::on_create() {
    SkillEffectBase::on_create();
    // The lambda calls a virtual method, so the sustained fan gets its own spawn handling through
    // this same subscription.
    if (SkillBase* s = Skill()) s->doSkillSpawned.add([this] { HandleSkillAffectSpawn(); });
}

void SkillAffectFanSpawn::HandleSkillAffectSpawn() { Sweep(AlwaysAffectOnce); }

// Two different origins are in play. The sphere is centred on the skill object plus its turned
// Offset, while the angle is measured from the user's position and forward. A character must
// satisfy both; an Angle of 120 allows up to 60 degrees to either side of the user's forward.
void SkillAffectFanSpawn::Sweep(bool finalCall) {
    SkillBase* s = Skill();
    if (!s) return;
    const CharacterBase* user = s->skillInfo.UserCharacter();
    if (!user) return;
    const engine::Vector3 center = transform().position() + transform().rotation() * Offset;
    const engine::Vector3 forward = user->transform().forward();
    for (engine::Collider* collider : Overlap(world(), center, Radius, s->skillInfo.AffectLayer)) {
        engine::Vector3 d = collider->transform().position() - user->Position();
        // A character at the user's very position counts as inside.
        const bool inside = d.squared_length() < 1e-8f || engine::angle(forward, d.normalized()) <= Angle / 2.0f;
        if (!inside) continue;
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        const CharacterHealth* h = HealthOf(c);
        if (!h || !h->IsAlive) continue;
        if (IsEnemy(*c)) AffectOn(c);
        HitEffectAt(ShowEffect, c->CenterPosition());
    }
    // Calls the slot once more with no character, even when the sweep found nobody, so whatever
    // handles this slot must accept null.
    if (finalCall) AffectOn(nullptr);
}

void SkillAffectFanSpawn::describe(engine::TypeBuilder<SkillAffectFanSpawn>& t) {
    t.base<SkillAffectHandler>()
        .field("Angle", &SkillAffectFanSpawn::Angle)
        .field("Radius", &SkillAffectFanSpawn::Radius)
        .field("Offset", &SkillAffectFanSpawn::Offset)
        .field("ShowEffect", &SkillAffectFanSpawn::ShowEffect)
        .field("AlwaysAffectOnce", &SkillAffectFanSpawn::AlwaysAffectOnce);
}

// Does not sweep at spawn; the first sweep comes from on_update.
void SkillAffectFanSpawnedSustain::HandleSkillAffectSpawn() {
    // The template's interval again at each life, unless this spawn's arguments give one.
    if (template_interval_ < 0) template_interval_ = Interval;
    // Undoes an argument left in Interval by an earlier life; without it a spawn with no Interval
    // argument would keep the previous spawn's value.
    Interval = template_interval_;
    if (const SkillBase* s = Skill(); s && s->skillInfo.Args && s->skillInfo.Args->Contains(SkillArgsType::Interval))
        Interval = s->skillInfo.Args->GetArgs(SkillArgsType::Interval);
    timer = 0;
}

void SkillAffectFanSpawnedSustain::on_update() {
    timer += time().delta_time();
    // The comparison is strict: with Interval 0.5 and frames of 0.25 s, the second frame only
    // equals it and the sweep comes in the third.
    if (timer > Interval) {
        Sweep(false);
        timer = 0;
    }
}

void SkillAffectFanSpawnedSustain::describe(engine::TypeBuilder<SkillAffectFanSpawnedSustain>& t) {
    t.base<SkillAffectFanSpawn>().field("Interval", &SkillAffectFanSpawnedSustain::Interval);
}

void SkillAffectAllEnemyAtSpawned::Act() {
    engine::log::info("[Game] Skil Affect All Enemy");
    // A copy: a kill removes its entry from the registry while this walks.
    const CharacterManager::List enemies = CharacterManager::Enemies;
    for (const auto& e : enemies)
        if (CharacterBase* c = e.get()) AffectOn(c);
}

// The target is looked up when the action runs, so one that dies during the delay is left alone.
void SkillAffectTargetAtSpawned::Act() {
    const SkillBase* s = Skill();
    CharacterBase* target = s ? s->skillInfo.TargetCharacter() : nullptr;
    if (!target || !target->IsAlive()) return;
    AffectOn(target);
    HitEffectAt(ShowHitEffect, target->CenterPosition());
}

void SkillAffectUserAtSpawned::Act() {
    const SkillBase* s = Skill();
    CharacterBase* user = s ? s->skillInfo.UserCharacter() : nullptr;
    if (user && user->IsAlive()) AffectOn(user);
}

// Only the settings are registered; delayTimer and timerStarted are running state, reset in
// on_enable.
void SkillAffectDelayed::describe(engine::TypeBuilder<SkillAffectDelayed>& t) {
    t.base<SkillAffectHandler>()
        .field("Delay", &SkillAffectDelayed::Delay)
        .field("DelayTime", &SkillAffectDelayed::DelayTime);
}

void SkillAffectAllEnemyAtSpawned::describe(engine::TypeBuilder<SkillAffectAllEnemyAtSpawned>& t) {
    t.base<SkillAffectDelayed>();
}
void SkillAffectTargetAtSpawned::describe(engine::TypeBuilder<SkillAffectTargetAtSpawned>& t) {
    t.base<SkillAffectDelayed>();
    t.field("ShowHitEffect", &SkillAffectTargetAtSpawned::ShowHitEffect);
}
void SkillAffectUserAtSpawned::describe(engine::TypeBuilder<SkillAffectUserAtSpawned>& t) {
    t.base<SkillAffectDelayed>();
}

// ---- contact handlers ---------------------------------------------------------

void SkillAffectOverlapAtTrigger::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill())
        s->doSkillTriggerEnterCharacter.add([this](CharacterBase* c) { HandleSkillTrigger(c); });
}

// The touching character only triggers the search and is not used: everyone affected comes from
// the sphere around the object.
void SkillAffectOverlapAtTrigger::HandleSkillTrigger(CharacterBase*) {
    SkillBase* s = Skill();
    if (!s) return;
    hited = false;
    for (engine::Collider* collider : Overlap(world(), transform().position(), Radius, s->skillInfo.AffectLayer)) {
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        if (!c || !c->IsAlive() || !IsEnemy(*c)) continue;
        AffectOn(c);
        hited = true;
    }
    // A touch that finds no living enemy leaves the skill in place. The effect is shown once at
    // the object, not per character, and before Despawn gives the object up.
    if (DespawnWhenHit && hited) {
        HitEffectAt(ShowEffect, transform().position());
        s->Despawn();
    }
}

void SkillAffectOverlapAtTrigger::describe(engine::TypeBuilder<SkillAffectOverlapAtTrigger>& t) {
    t.base<SkillAffectHandler>()
        .field("Radius", &SkillAffectOverlapAtTrigger::Radius)
        .field("ShowEffect", &SkillAffectOverlapAtTrigger::ShowEffect)
        .field("DespawnWhenHit", &SkillAffectOverlapAtTrigger::DespawnWhenHit);
}

void SkillAffectTrigger::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->doSkillTriggerEnterCharacter.add([this](CharacterBase* c) { HandleSkillAffect(c); });
}

void SkillAffectTrigger::HandleSkillAffect(CharacterBase* character) {
    SkillBase* s = Skill();
    if (!s || !character || !character->IsAlive()) return;
    AffectOn(character);
    // Takes its effect from the level services by body type, not from the skill's HitEffect, and
    // needs both the skill's switch and this part's.
    if (s->UseHitEffect && ShowHitEffect && character->characterHealth)
        Services().ShowHitEffect(character->characterHealth->BodyType, character->CenterPosition());
    if (DespawnWhenHit) s->Despawn();
}

void SkillAffectTrigger::describe(engine::TypeBuilder<SkillAffectTrigger>& t) {
    t.base<SkillAffectHandler>()
        .field("DespawnWhenHit", &SkillAffectTrigger::DespawnWhenHit)
        .field("ShowHitEffect", &SkillAffectTrigger::ShowHitEffect);
}

void SkillAffectTriggerGround::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->doSkillTriggerEnterGround.add([this] { HandleSkillTriggerGround(); });
}

// No character is involved, so the slot is called with null, and before the despawn.
void SkillAffectTriggerGround::HandleSkillTriggerGround() {
    AffectOn(nullptr);
    if (SkillBase* s = Skill(); s && DespawnOnTrigger) s->Despawn();
}

void SkillAffectTriggerGround::describe(engine::TypeBuilder<SkillAffectTriggerGround>& t) {
    t.base<SkillAffectHandler>().field("DespawnOnTrigger", &SkillAffectTriggerGround::DespawnOnTrigger);
}

}  // namespace Game
