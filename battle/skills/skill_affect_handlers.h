#pragma once
// The targeting parts of a skill object: each decides when the skill acts and
// on whom, and calls Affect on its slot for every character chosen. Sphere and
// fan searches use the spawn context's affect layer; an enemy is a character
// of another team than the context's user. A delayed handler counts frame
// time from its spawn and acts in the first frame the time reaches its delay;
// its timer restarts at every enable, so a despawn before the delay affects
// nobody and the next life waits the full delay again.
#include "battle/skills/skill_base.h"
#include "engine/math/vector.h"

namespace Game {

class CharacterHealth;

// Common pieces of the handlers.
class SkillAffectHandler : public SkillEffectBase {
public:
    SkillAffectIndex AffectIndex = SkillAffectIndex::AffectIndex_1;

    static void describe(engine::TypeBuilder<SkillAffectHandler>& t);

protected:
    // The user's team differs from the character's.
    bool IsEnemy(const CharacterBase& c) const;
    // The skill's hit effect at `at`, when the part's own switch and the skill's are on.
    void HitEffectAt(bool partSwitch, engine::Vector3 at) const;
    void AffectOn(CharacterBase* c) {
        if (SkillBase* s = Skill()) s->Affect(AffectIndex, c);
    }
};

// Handlers that act at spawn, or DelayTime seconds after it.
class SkillAffectDelayed : public SkillAffectHandler {
public:
    bool Delay = false;
    float DelayTime = 0;
    float delayTimer = 0;
    bool timerStarted = false;

    static void describe(engine::TypeBuilder<SkillAffectDelayed>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    virtual void Act() = 0;
    // At spawn: act now, or start the delay.
    virtual void OnSpawned();
};

// Everyone on the affect layer within Radius of a point at spawn (or after a delay).
class SkillAffectOverlapAtSpawned : public SkillAffectDelayed {
public:
    float Radius = 0;
    engine::Vector3 Offset{};  // in the object's own axes
    bool ShowEffect = true;
    bool Alive = true;        // living characters, or only dead ones
    bool AffectEnemy = true;  // enemies, or only the user's team

    virtual void HandleAffectOverLapAtSpawn() { SkillAffectDelayed::OnSpawned(); }
    // One sweep of the sphere.
    void AffectSphere();

    static void describe(engine::TypeBuilder<SkillAffectOverlapAtSpawned>& t);

protected:
    void OnSpawned() final { HandleAffectOverLapAtSpawn(); }
    void Act() override { AffectSphere(); }
};

// The sphere AffectCount times, AffectInterval apart; the first one interval after the start.
class SkillAffectOverlapAtSpawnedInterval : public SkillAffectOverlapAtSpawned {
public:
    int AffectCount = 0;
    float AffectInterval = 0;
    int affectedNumber = 0;
    float affectIntervalTimer = 0;
    bool delayed = false;

    void HandleAffectOverLapAtSpawn() override;
    // Restarts the count and the interval timer.
    void StartAffect();

    static void describe(engine::TypeBuilder<SkillAffectOverlapAtSpawnedInterval>& t);

protected:
    void on_enable() override;
    void on_update() override;
};

// Living enemies within Radius whose direction from the user is within Angle / 2 of its forward.
class SkillAffectFanSpawn : public SkillAffectHandler {
public:
    int Angle = 120;  // degrees
    float Radius = 5;
    engine::Vector3 Offset{};
    bool ShowEffect = false;
    bool AlwaysAffectOnce = false;

    virtual void HandleSkillAffectSpawn();
    void Sweep(bool finalCall);

    static void describe(engine::TypeBuilder<SkillAffectFanSpawn>& t);

protected:
    void on_create() override;
};

// The fan every Interval seconds (the context's Interval argument when present).
class SkillAffectFanSpawnedSustain : public SkillAffectFanSpawn {
public:
    float Interval = 0.5f;
    float timer = 0;

    void HandleSkillAffectSpawn() override;

    static void describe(engine::TypeBuilder<SkillAffectFanSpawnedSustain>& t);

protected:
    void on_enable() override { timer = 0; }
    void on_update() override;

private:
    float template_interval_ = -1;  // the template's Interval, before an argument replaced it
};

// Every enemy in the registry, in list order (a copy: kills remove entries meanwhile).
class SkillAffectAllEnemyAtSpawned : public SkillAffectDelayed {
public:
    static void describe(engine::TypeBuilder<SkillAffectAllEnemyAtSpawned>& t);

protected:
    void Act() override;
};

// The context's target, when alive.
class SkillAffectTargetAtSpawned : public SkillAffectDelayed {
public:
    bool ShowHitEffect = false;
    static void describe(engine::TypeBuilder<SkillAffectTargetAtSpawned>& t);

protected:
    void Act() override;
};

// The context's user, when alive.
class SkillAffectUserAtSpawned : public SkillAffectDelayed {
public:
    static void describe(engine::TypeBuilder<SkillAffectUserAtSpawned>& t);

protected:
    void Act() override;
};

// At an enemy's touch: every living enemy within Radius of the object.
class SkillAffectOverlapAtTrigger : public SkillAffectHandler {
public:
    float Radius = 0;
    bool ShowEffect = false;
    bool DespawnWhenHit = false;
    bool hited = false;

    void HandleSkillTrigger(CharacterBase* character);
    static void describe(engine::TypeBuilder<SkillAffectOverlapAtTrigger>& t);

protected:
    void on_create() override;
};

// The enemy that touched the object; then despawns (by default).
class SkillAffectTrigger : public SkillAffectHandler {
public:
    bool DespawnWhenHit = true;
    bool ShowHitEffect = false;

    void HandleSkillAffect(CharacterBase* character);
    static void describe(engine::TypeBuilder<SkillAffectTrigger>& t);

protected:
    void on_create() override;
};

// The ground was touched: the slot is called with none; then despawns when set to.
class SkillAffectTriggerGround : public SkillAffectHandler {
public:
    bool DespawnOnTrigger = false;

    void HandleSkillTriggerGround();
    static void describe(engine::TypeBuilder<SkillAffectTriggerGround>& t);

protected:
    void on_create() override;
};

}  // namespace Game
