/*
 * Gives skill objects their course: parts that spawn children, move the object or end its life.
 * Most parts find their SkillBase and subscribe to its slots or events once, in on_create, because
 * subscriptions outlast a single life in the pool; state that belongs to one life is reset in
 * on_enable or on the spawned event. Children are spawned through SkillBase::SpawnSkill with a
 * context built from the parent's skillInfo. Parts derived from SkillDespawnPart end the skill
 * through DespawnSkill, which acts once per life.
 */
#include "battle/skills/skill_course_parts.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character_base.h"
#include "battle/characters/level_services.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/pool.h"
#include "battle/skills/skill_indictor.h"
#include "battle/summons/skill_call_character.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"

namespace Game {

namespace {

// Needs both the switch and a template; with either missing nothing is spawned.
void SpawnHitEffect(const SkillBase& s, engine::Vector3 at) {
    if (s.UseHitEffect && s.HitEffect) Pool::SpawnEffect(*s.HitEffect, at, engine::Quaternion::identity());
}

float Draw(engine::Random& random, float lo, float hi) { return random.range(lo, hi); }

}  // namespace

// ---- despawning -------------------------------------------------------------------

void SkillDespawnPart::DespawnSkill(bool withEffect) {
    SkillBase* s = Skill();
    // Once per life: a fade-out that does not return the object would otherwise
    // make a hit effect every frame for ever.
    if (!s || despawned_) return;
    // Set before Despawn runs, so a subscriber that asks this part again from the despawned event
    // returns at once.
    despawned_ = true;
    // The effect is placed first, while the transform still shows where the skill ended.
    if (withEffect) SpawnHitEffect(*s, transform().position());
    s->Despawn();
}

void SkillDespawnPart::describe(engine::TypeBuilder<SkillDespawnPart>& t) { t.base<SkillEffectBase>(); }

void SkillAutoDespawn::on_enable() {
    // The base call clears the once-per-life flag. Without it a reused instance would ignore every
    // later request to despawn.
    SkillDespawnPart::on_enable();
    timer = 0;
}

void SkillAutoDespawn::on_update() {
    timer += time().delta_time();
    // The test stays true on later updates while the object fades; DespawnSkill drops the repeats.
    // The comparison is strict, so a DelayTime of 0 ends the skill on the first update that adds
    // time.
    if (timer > DelayTime) DespawnSkill(DespawnWithEffect);
}

void SkillAutoDespawn::describe(engine::TypeBuilder<SkillAutoDespawn>& t) {
    t.base<SkillDespawnPart>()
        .field("DelayTime", &SkillAutoDespawn::DelayTime)
        .field("DespawnWithEffect", &SkillAutoDespawn::DespawnWithEffect);
}

void SkillAutoDespawnByDistance::on_enable() {
    SkillDespawnPart::on_enable();
    startPos = transform().position();
    reachDistance = false;
}

void SkillAutoDespawnByDistance::on_update() {
    const SkillBase* s = Skill();
    if (!s || reachDistance) return;
    const float limit = s->skillInfo.DestroyDistance;
    // Measures the straight line from the start, not the path flown. With a limit of 10 and a
    // start at (0, 0, 0), a skill at (6, 0, 8) is exactly 10 away and goes on; the next step
    // outward ends it.
    if (limit > 0 && engine::distance(transform().position(), startPos) > limit) {
        reachDistance = true;
        DespawnSkill(DespawnWithEffect);
    }
}

void SkillAutoDespawnByDistance::describe(engine::TypeBuilder<SkillAutoDespawnByDistance>& t) {
    t.base<SkillDespawnPart>()
        .field("DespawnWithEffect", &SkillAutoDespawnByDistance::DespawnWithEffect)
        .field("DespawnAudio", &SkillAutoDespawnByDistance::DespawnAudio);
}

// Subscribes here and not in on_enable, which would add one more handler each time the pool reuses
// the instance.
void SkillTriggerWallAutoDespawn::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill())
        s->doSkillTriggerEnterWall.add([this](engine::Collider&) {
            if (DespawnWithHitEffect) DespawnSkill(true);
        });
}

void SkillTriggerWallAutoDespawn::describe(engine::TypeBuilder<SkillTriggerWallAutoDespawn>& t) {
    t.base<SkillDespawnPart>().field("DespawnWithHitEffect", &SkillTriggerWallAutoDespawn::DespawnWithHitEffect);
}

void EffectAutoDespawn::on_update() {
    timer += time().delta_time();
    // An object that is not out of a pool is left alone, however long its timer runs.
    if (timer > DelayTime && world().pools().is_spawned(object())) world().pools().despawn(object());
}

void EffectAutoDespawn::describe(engine::TypeBuilder<EffectAutoDespawn>& t) {
    t.field("DelayTime", &EffectAutoDespawn::DelayTime);
}

void EnableTriggerAfter::on_create() {
    if (engine::Collider* c = collider.get()) c->set_trigger(false);
}

// Repeats the reset from on_create because a reused instance comes back with the collider its last
// life turned into a trigger.
void EnableTriggerAfter::on_enable() {
    if (engine::Collider* c = collider.get()) c->set_trigger(false);
    started = true;
    timer = 0;
}

void EnableTriggerAfter::on_update() {
    // Once the delay has passed, started stays false until the next enable, so the collider is
    // switched once and later changes to it are not overwritten.
    if (!started) return;
    timer += time().delta_time();
    if (timer > DelayTime) {
        if (engine::Collider* c = collider.get()) c->set_trigger(true);
        started = false;
    }
}

// The collider has to be set on the template: nothing here looks for one, and an empty handle
// makes each switch a no-op.
void EnableTriggerAfter::describe(engine::TypeBuilder<EnableTriggerAfter>& t) {
    t.field("collider", &EnableTriggerAfter::collider).field("DelayTime", &EnableTriggerAfter::DelayTime);
}

// ---- children ---------------------------------------------------------------------

void SkillGenerateChildObj::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->Slot(AffectIndex).add([this](CharacterBase* c) { HandleSkillAffect(c); });
}

// The affected character is not used; the object is made at the user, and without a user nothing
// is made.
void SkillGenerateChildObj::HandleSkillAffect(CharacterBase*) {
    const SkillBase* s = Skill();
    const CharacterBase* user = s ? s->skillInfo.UserCharacter() : nullptr;
    if (!Obj || !user) return;
    engine::InstantiateOptions options;
    // The user's rotation is applied to Offset, so (0, 0, 2) means 2 units along the user's own z
    // axis, whichever way the user faces.
    options.position = user->Position() + user->transform().rotation() * Offset;
    options.rotation = engine::Quaternion::identity();
    engine::Object& o = world().instantiate(*Obj, options);
    // A combat unit learns who placed it and takes its own copy of the arguments before its first start.
    if (auto* unit = o.get_component<SkillCallCharacter>())
        unit->Summon(s->skillInfo.UserCharacter(), s->skillInfo.Args.get());
    // The parent is this skill object, not the user. Zeroing the local position replaces the point
    // computed from Offset, so Offset has no effect on a mounted object.
    if (MountOnParent) {
        o.transform().set_parent(&transform(), false);
        o.transform().set_local_position(engine::Vector3::zero());
        o.transform().set_local_rotation(engine::Quaternion::identity());
        o.transform().set_local_scale(engine::Vector3::one());
    }
}

void SkillGenerateChildObj::describe(engine::TypeBuilder<SkillGenerateChildObj>& t) {
    t.base<SkillEffectBase>()
        .field("AffectIndex", &SkillGenerateChildObj::AffectIndex)
        .field("MountOnParent", &SkillGenerateChildObj::MountOnParent)
        .field("Offset", &SkillGenerateChildObj::Offset)
        .field("Obj", &SkillGenerateChildObj::Obj);
}

// HandleAffectSpawned is virtual, so the subclasses that inherit this subscription change what
// happens by overriding the handler alone.
void SkillGenerateChildSkill::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->Slot(AffectIndex).add([this](CharacterBase* c) { HandleAffectSpawned(c); });
}

engine::Vector3 SkillGenerateChildSkill::BasePoint() const {
    const SkillBase* s = Skill();
    const CharacterBase* target = s ? s->skillInfo.TargetCharacter() : nullptr;
    // At a target Offset is ignored. Without a target the point falls back to the object's own
    // position plus Offset.
    if (AtTarget && target) return target->Position();
    return transform().position() + transform().rotation() * Offset;
}

void SkillGenerateChildSkill::HandleAffectSpawned(CharacterBase*) {
    // Further affects in the same life are ignored; on_enable clears the flag for the next one.
    if (affected) return;
    affected = true;
    SpawnChildSkill(BasePoint(), engine::Quaternion::identity(), nullptr);
}

// Builds the child's context from the parent's. A null target means the parent's target is kept.
// The position and rotation given here are only offered to the child: its own SpawnPostion and
// SpawnRotation rules decide whether they are used, and the mount point it gets is this object's
// transform.
SkillBase* SkillGenerateChildSkill::SpawnChildSkill(engine::Vector3 position, engine::Quaternion rotation,
                                                    CharacterBase* target) {
    const SkillBase* s = Skill();
    if (!s || !skill) return nullptr;
    const SkillInfo& parent = s->skillInfo;
    SkillInfo info(position, rotation, &transform(), parent.UserCharacter(), target ? target : parent.TargetCharacter(),
                   parent.IsNormalAttack, parent.Args, Services().CharacterLayer(), parent.IsRemoteAttack);
    // The child's marker, read from an instance of the child template's own fields.
    SkillBase* child = SkillBase::SpawnSkill(*skill, std::move(info));
    // SpawnSkill returns null for a template without a SkillBase, so the child is tested before
    // its fields are read.
    if (child && child->IndicatorInfo.Type != SkillIndictorType::None)
        SkillIndictor::ShowIndictor(child->IndicatorInfo.Type, child->IndicatorInfo.Radius, position,
                                    child->IndicatorInfo.IndicatorTime);
    return child;
}

void SkillGenerateChildSkill::describe(engine::TypeBuilder<SkillGenerateChildSkill>& t) {
    t.base<SkillEffectBase>()
        .field("AffectIndex", &SkillGenerateChildSkill::AffectIndex)
        .field("skill", &SkillGenerateChildSkill::skill)
        .field("AtTarget", &SkillGenerateChildSkill::AtTarget)
        .field("Offset", &SkillGenerateChildSkill::Offset);
}

// Stops a schedule left from the last life; the part then waits for a new affect before it spawns
// again.
void SkillGenerateChildSkillInterval::on_enable() {
    SkillGenerateChildSkill::on_enable();
    invervalTimer = 0;
    generatedCount = 0;
    started = false;
}

// Replaces the single child of the base class with a schedule. Each affect starts it again from
// zero, and the first burst comes one interval later, not at once.
void SkillGenerateChildSkillInterval::HandleAffectSpawned(CharacterBase*) {
    invervalTimer = 0;
    generatedCount = 0;
    started = true;
}

void SkillGenerateChildSkillInterval::on_update() {
    // The count is tested between bursts and not inside one, so the last burst is always whole.
    // With OnceCount 2 and ChildSkillCount 3, the second burst brings the total to 4. A
    // ChildSkillCount of 0 spawns nothing.
    if (!started || generatedCount >= ChildSkillCount) return;
    invervalTimer += time().delta_time();
    if (invervalTimer > GenerateInverval) {
        // Time beyond the interval is dropped, not carried over. With an interval of 0.5 and
        // updates of 0.2, the timer passes 0.2 and 0.4 and bursts at 0.6, and the next burst is
        // again 0.6 later.
        invervalTimer = 0;
        Burst();
    }
}

void SkillGenerateChildSkillInterval::Burst() {
    // An empty list would lead to a modulo by zero further down.
    if (UseSpecificOffsets && !RandomPosition && SpecificOffsets.empty()) return;
    engine::Random& random = engine::shared_random();
    for (int i = 0; i < OnceCount; ++i) {
        // Worked out again for each child, so offsets do not add up from one child to the next.
        startCenter = BasePoint();
        random.seed_from_millisecond();
        // Random positions and specific offsets exclude each other: with both switches on, neither
        // applies and the child starts at BasePoint.
        if (RandomPosition && !UseSpecificOffsets) {
            const float x = Draw(random, MinPosition.x, MaxPosition.x);
            const float y = Draw(random, MinPosition.y, MaxPosition.y);
            const float z = Draw(random, MinPosition.z, MaxPosition.z);
            startCenter = startCenter + engine::Vector3{x, y, z};
        }
        engine::Quaternion rotation = engine::Quaternion::identity();
        if (RandomRotation) {
            const float x = Draw(random, MinRotation.x, MaxRotation.x);
            const float y = Draw(random, MinRotation.y, MaxRotation.y);
            const float z = Draw(random, MinRotation.z, MaxRotation.z);
            // The drawn angles are added to the object's own, so the ranges are relative to its
            // present facing.
            rotation = engine::Quaternion::euler(transform().euler_angles() + engine::Vector3{x, y, z});
        }
        if (UseSpecificOffsets && !RandomPosition) {
            // The offsets are used in turn across bursts: with 3 of them, children 0 to 4 take
            // offsets 0, 1, 2, 0, 1. Each is turned with the object and added on top of BasePoint.
            const auto n = static_cast<int>(SpecificOffsets.size());
            startCenter = startCenter +
                          transform().rotation() * SpecificOffsets[static_cast<std::size_t>(generatedCount % n)];
        }
        // Counted whether or not a child results, so the schedule still ends when SpawnChildSkill
        // returns null.
        ++generatedCount;
        SpawnChildSkill(startCenter, rotation, nullptr);
    }
}

void SkillGenerateChildSkillInterval::describe(engine::TypeBuilder<SkillGenerateChildSkillInterval>& t) {
    t.base<SkillGenerateChildSkill>()
        .field("OnceCount", &SkillGenerateChildSkillInterval::OnceCount)
        .field("ChildSkillCount", &SkillGenerateChildSkillInterval::ChildSkillCount)
        .field("GenerateInverval", &SkillGenerateChildSkillInterval::GenerateInverval)
        .field("RandomPosition", &SkillGenerateChildSkillInterval::RandomPosition)
        .field("MinPosition", &SkillGenerateChildSkillInterval::MinPosition)
        .field("MaxPosition", &SkillGenerateChildSkillInterval::MaxPosition)
        .field("RandomRotation", &SkillGenerateChildSkillInterval::RandomRotation)
        .field("MinRotation", &SkillGenerateChildSkillInterval::MinRotation)
        .field("MaxRotation", &SkillGenerateChildSkillInterval::MaxRotation)
        .field("UseSpecificOffsets", &SkillGenerateChildSkillInterval::UseSpecificOffsets)
        .field("SpecificOffsets", &SkillGenerateChildSkillInterval::SpecificOffsets);
}

void SkillGenerateChildSkillWithTarget::HandleAffectSpawned(CharacterBase* character) {
    const SkillBase* s = Skill();
    if (character || !s) return;  // acts on the "targets collected" call only
    const CharacterBase* user = s->skillInfo.UserCharacter();
    if (!user) return;
    // Offset is added along the world axes here, while BasePoint turns it with the object.
    const engine::Vector3 position = transform().position() + Offset;
    // A copy: spawning children may change the parent's context.
    const auto targets = s->skillInfo.AffectTargets;
    // Targets beyond MaxChildNumber get no child; the earliest listed ones are served.
    const int n = std::min(static_cast<int>(targets.size()), MaxChildNumber);
    const engine::Vector3 e = user->transform().euler_angles();
    for (int i = 0; i < n; ++i) {
        // The fan starts 40 degrees to one side of the user's yaw and steps by 20: at yaw 90 the
        // children face 50, 70, 90 and 110. Without the switch they all share the user's yaw.
        const float yaw = UseFanRoataion ? e.y - 40.0f + 20.0f * static_cast<float>(i) : e.y;
        rot = engine::Quaternion::euler({e.x, yaw, e.z});
        // A target that has gone since it was listed gives null here, and the child then gets the
        // parent's target.
        SpawnChildSkill(position, rot, targets[static_cast<std::size_t>(i)].get());
    }
}

void SkillGenerateChildSkillWithTarget::describe(engine::TypeBuilder<SkillGenerateChildSkillWithTarget>& t) {
    t.base<SkillGenerateChildSkill>()
        .field("MaxChildNumber", &SkillGenerateChildSkillWithTarget::MaxChildNumber)
        .field("UseFanRoataion", &SkillGenerateChildSkillWithTarget::UseFanRoataion);
}

void SkillGenerateChildSkillAtMountPoint::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill()) s->Slot(AffectIndex).add([this](CharacterBase* c) { HandleAffectSpawned(c); });
}

// Has no once-per-life flag, so each affect with a character spawns a child. The character
// supplies only the mount point; the child's target is still the parent's. If the character has no
// such mount point the child gets null and its own rules fall back.
void SkillGenerateChildSkillAtMountPoint::HandleAffectSpawned(CharacterBase* c) {
    const SkillBase* s = Skill();
    if (!c || !s || !skill) return;
    const SkillInfo& parent = s->skillInfo;
    engine::Transform* mp = c->characterSkill ? c->characterSkill->GetMountPoint(MP) : nullptr;
    // Calls SpawnSkill directly, so the child's ground marker is not shown as it is in
    // SpawnChildSkill.
    SkillBase::SpawnSkill(*skill, SkillInfo(transform().position(), engine::Quaternion::identity(), mp,
                                            parent.UserCharacter(), parent.TargetCharacter(), parent.IsNormalAttack,
                                            parent.Args, Services().CharacterLayer(), parent.IsRemoteAttack));
}

void SkillGenerateChildSkillAtMountPoint::describe(engine::TypeBuilder<SkillGenerateChildSkillAtMountPoint>& t) {
    t.base<SkillEffectBase>()
        .field("AffectIndex", &SkillGenerateChildSkillAtMountPoint::AffectIndex)
        .field("skill", &SkillGenerateChildSkillAtMountPoint::skill)
        .field("MP", &SkillGenerateChildSkillAtMountPoint::MP);
}

// ---- movers -----------------------------------------------------------------------

float SkillMoveParabola::ForwardSpeed(float distance, float height, float gravity, float minDistance, float maxDistance,
                                      float fallback) {
    // std::clamp needs minDistance to be no greater than maxDistance.
    const float d = std::clamp(distance, minDistance, maxDistance);
    // No fall at or below the target (or without gravity): there is no fall
    // time to cover the distance in, so the template's speed stays.
    if (!(height > 0) || !(gravity > 0)) return fallback;
    // Falling from rest takes sqrt(2 * height / gravity) seconds. With height 5 and gravity 10
    // that is 1 second, so a distance of 20 clamped to 10 gives speed 10, and a distance of 3
    // raised to a minimum of 5 gives speed 5.
    return d / std::sqrt(2.0f * height / gravity);
}

void SkillMoveParabola::on_create() {
    SkillEffectBase::on_create();
    if (SkillBase* s = Skill())
        s->doSkillSpawned.add([this] {
            // Starts from MoveSpeed and also clears the falling speed gathered in the last life.
            // This waits for the spawned event because only then are the target and the final
            // position set.
            velocity = {0, 0, MoveSpeed};
            const CharacterBase* target = Skill()->skillInfo.TargetCharacter();
            if (!target) return;
            engine::Vector3 d = target->Position() - transform().position();
            // Positive when the target lies below the object. It is taken before d.y is zeroed,
            // which leaves d as the horizontal distance.
            const float height = -d.y;
            d.y = 0;
            velocity.z = ForwardSpeed(d.length(), height, Gravity, MinDistance, MaxDistance, MoveSpeed);
        });
}

void SkillMoveParabola::on_fixed_update() {
    const float s = time().delta_time();
    velocity.y -= Gravity * s;
    transform().set_euler_angles(transform().euler_angles() + AngleSpeed * s);
    // Moves along the object's own axes, so a turn made by AngleSpeed also turns the direction of
    // flight.
    transform().translate(velocity * s, engine::Space::Self);
}

void SkillMoveParabola::describe(engine::TypeBuilder<SkillMoveParabola>& t) {
    t.base<SkillEffectBase>()
        .field("Gravity", &SkillMoveParabola::Gravity)
        .field("MaxDistance", &SkillMoveParabola::MaxDistance)
        .field("MinDistance", &SkillMoveParabola::MinDistance)
        .field("MoveSpeed", &SkillMoveParabola::MoveSpeed)
        .field("AngleSpeed", &SkillMoveParabola::AngleSpeed);
}

void SkillTrackTarget::on_create() {
    SkillEffectBase::on_create();
    if (rigidbody.empty()) rigidbody = get_component<engine::KinematicBody>();
    if (SkillBase* s = Skill())
        s->doSkillSpawned.add([this] {
            const SkillInfo& info = Skill()->skillInfo;
            // Stored before the early return below. With no target hasTarget stays false, so its
            // absence does not count as a lost target and the skill flies straight on.
            target = info.Target;
            totalTimer = 0;
            const CharacterBase* t = info.TargetCharacter();
            const CharacterBase* user = info.UserCharacter();
            if (!t || !user) return;
            const float d = engine::distance(user->HigherPosition(1), t->HigherPosition(1));
            timer = 0;
            const float rate = Speed * time().fixed_delta_time() * 4;
            // Speed 0 never covers the distance: the turn never hardens.
            halfTime = rate > 0 ? d / rate : std::numeric_limits<float>::infinity();
            // Restores the turning rate, which on_update raises during a life.
            dp = Damping;
            hasTarget = true;
        });
}

void SkillTrackTarget::on_enable() {
    SkillDespawnPart::on_enable();
    timer = totalTimer = 0;
    // Disarms the lost-target exit until the spawned event has found a target for this life.
    hasTarget = false;
}

void SkillTrackTarget::on_update() {
    const float dt = time().delta_time();
    totalTimer += dt;
    const CharacterBase* t = target.get();
    if (t && t->IsAlive()) {
        timer += dt;
        // Grows by a tenth on each update, so after 10 updates past halfTime dp is about 2.6 times
        // Damping. The blend factor below is capped at 1, which means facing the target fully.
        if (timer > halfTime) dp *= 1.1f;
        const engine::Vector3 to = t->HigherPosition(1) - transform().position();
        // On top of the target there is no direction to look in, so the rotation is kept.
        if (to.squared_length() > 0)
            transform().set_rotation(
                engine::slerp(transform().rotation(), engine::Quaternion::look_rotation(to), std::min(1.0f, dt * dp)));
    } else if (hasTarget && DespawnWithEffect) {
        // A target that died or vanished ends the skill, but only with DespawnWithEffect on; the
        // time limit below depends on the same switch. With it off the skill keeps flying forward.
        DespawnSkill(true);
    }
    if (totalTimer > DespawnTime && DespawnWithEffect) DespawnSkill(true);
}

void SkillTrackTarget::on_fixed_update() {
    const engine::Vector3 v = transform().forward() * Speed;
    // With a body the velocity is handed to it and the transform is not written here; the
    // transform is moved directly only when there is no body.
    if (engine::KinematicBody* body = rigidbody.get()) body->set_velocity(v);
    else transform().set_position(transform().position() + v * time().delta_time());
}

// Leaves out rigidbody, which on_create looks up on the same object, and the tracking state, which
// is set anew in each life.
void SkillTrackTarget::describe(engine::TypeBuilder<SkillTrackTarget>& t) {
    t.base<SkillDespawnPart>()
        .field("Speed", &SkillTrackTarget::Speed)
        .field("Damping", &SkillTrackTarget::Damping)
        .field("DespawnTime", &SkillTrackTarget::DespawnTime)
        .field("DespawnWithEffect", &SkillTrackTarget::DespawnWithEffect);
}

void Move::on_update() { transform().translate(Speed * time().delta_time(), engine::Space::Self); }

void Move::describe(engine::TypeBuilder<Move>& t) { t.base<SkillEffectBase>().field("Speed", &Move::Speed); }

void FollowMountPoint::on_update() {
    const SkillBase* s = Skill();
    const engine::Transform* mp = s ? s->skillInfo.MountPoint.get() : nullptr;
    // When the mount point is gone the object stays where it was last placed.
    if (!mp) return;
    // The position is written anew on each update, so a shift made by another part does not last.
    if (FollowRotation) transform().set_position_and_rotation(mp->position(), mp->rotation());
    else transform().set_position(mp->position());
}

void FollowMountPoint::describe(engine::TypeBuilder<FollowMountPoint>& t) {
    t.base<SkillEffectBase>().field("FollowRotation", &FollowMountPoint::FollowRotation);
}

}  // namespace Game
