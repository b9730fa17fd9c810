/*
 * Takes skill objects out of a pool, places them, and turns what happens to them into events.
 * SpawnSkill gets an instance from the "Skill" pool, places it by the position and rotation rules
 * stored on that instance, gives it its SkillInfo and then raises the spawned event. Sibling parts
 * can listen to that event, to the six affect slots, to the contacts that RouteTrigger sorts by
 * layer, and to the despawned event. They share skillInfo, so it has to be filled before the
 * spawned event fires. Despawn ends a life through the fade-out part if there is one, otherwise
 * straight back to the pool.
 */
#include "battle/skills/skill_base.h"

#include <algorithm>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/level_services.h"
#include "battle/skills/skill_fadeout.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// Never aims upward: the vertical part is at most 0.
engine::Quaternion LevelOrDown(engine::Vector3 v) {
    // Only an upward part is cut: (3, 2, 0) becomes (3, 0, 0) and looks level, while (3, -2, 0) is
    // kept and looks down.
    v.y = std::min(v.y, 0.0f);
    return engine::Quaternion::look_rotation(v);
}

}  // namespace

// Each rule falls back when its source is gone: a mount point to the user, a target to a point
// ahead of the user, and a missing user to info.Position.
engine::Vector3 SkillBase::SpawnPositionFor(SkillSpawnPosition rule, const SkillInfo& info) {
    const CharacterBase* user = info.UserCharacter();
    const CharacterBase* target = info.TargetCharacter();
    switch (rule) {
        case SkillSpawnPosition::MountPoint:
            if (const engine::Transform* mp = info.MountPoint.get()) return mp->position();
            return user ? user->Position() : info.Position;
        case SkillSpawnPosition::User: return user ? user->Position() : info.Position;
        case SkillSpawnPosition::Target:
            if (target) return target->Position();
            // No target: 7 ahead of the user at its height.
            return user ? user->Position() + user->transform().forward() * 7.0f : info.Position;
        case SkillSpawnPosition::Given: return info.Position;
    }
    // Catches a value outside the four rules, which the int behind the enum can hold.
    return info.Position;
}

engine::Quaternion SkillBase::SpawnRotationFor(SkillSpawnRotation rule, engine::Vector3 position,
                                               const SkillInfo& info) {
    const CharacterBase* user = info.UserCharacter();
    const CharacterBase* target = info.TargetCharacter();
    switch (rule) {
        case SkillSpawnRotation::LookAtTarget:
            // The aim starts at the position passed in, so the caller has to settle the final
            // position first.
            if (target) return LevelOrDown(target->HigherPosition(1) - position);
            return user ? LevelOrDown(user->transform().forward()) : info.Rotation;
        case SkillSpawnRotation::User: return user ? user->transform().rotation() : info.Rotation;
        case SkillSpawnRotation::MountPoint:
            // With both characters present this rule follows the line from user to target and
            // ignores position; the mount point's forward counts only when one of them is missing.
            // Unlike LookAtTarget it is not flattened, so it can aim upward.
            if (target && user)
                return engine::Quaternion::look_rotation(target->HigherPosition(1) - user->HigherPosition(1));
            if (const engine::Transform* mp = info.MountPoint.get())
                return engine::Quaternion::look_rotation(mp->forward());
            return info.Rotation;
        case SkillSpawnRotation::Given: return info.Rotation;
    }
    return info.Rotation;
}

SkillBase* SkillBase::SpawnSkill(const engine::Template& source, SkillInfo info) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    // The rules are the instance's own fields, so it is placed right after the
    // pool hands it out; nothing reads the placement before the spawned event.
    engine::Transform& instance = world->pools().get("Skill").spawn(
        source, SpawnPositionFor(SkillSpawnPosition::User, info), engine::Quaternion::identity());
    SkillBase* skill = instance.object().get_component<SkillBase>();
    if (!skill) {
        engine::log::error("[Game] Skill template " + instance.object().name() + " has no SkillBase");
        // The caller gets null and could not return the instance itself, so it goes back to the
        // pool here.
        world->pools().despawn(instance.object());
        return nullptr;
    }
    // The rotation is aimed from p, so p comes first. Both rules read info, so they have to run
    // before it is moved into the skill.
    const engine::Vector3 p = SpawnPositionFor(skill->SpawnPostion, info);
    instance.set_position_and_rotation(p, SpawnRotationFor(skill->SpawnRotation, p, info));
    // Clears a scale left from an earlier life in the pool; a scale set on the template's root is
    // replaced too.
    instance.set_local_scale(engine::Vector3::one());
    skill->skillInfo = std::move(info);
    // Comes last because subscribers may read skillInfo and the transform as soon as the event
    // fires.
    skill->Spawn();
    return skill;
}

void SkillBase::Spawn() {
    if (doSkillSpawned.empty()) return;
    doSkillSpawned.invoke();
    // Targets hit while the spawned event ran served the parts then; they do not count later.
    skillInfo.AffectTargets.clear();
}

// A handle set on the template is kept. If there is no fade-out part either way the handle stays
// empty, and Despawn then acts at once.
void SkillBase::on_create() {
    if (skillFadeout.empty()) skillFadeout = get_component<SkillFadeout>();
}

// Names count from 1 while values count from 0: 0 gives "AffectIndex_1" and 5 gives
// "AffectIndex_6". A value outside the range, such as 7, gives just "7".
std::string SkillBase::AffectIndexName(SkillAffectIndex index) {
    const int i = static_cast<int>(index);
    if (i < 0 || i > 5) return std::to_string(i);
    return "AffectIndex_" + std::to_string(i + 1);
}

void SkillBase::Affect(SkillAffectIndex index, CharacterBase* character) {
    // The character is listed before the slot runs, so subscribers already find it in
    // AffectTargets; one hit twice is listed twice. Null is not listed but still reaches the slot,
    // and SkillGenerateChildSkillWithTarget waits for that call.
    if (character) skillInfo.AffectTargets.emplace_back(character);
    const int i = static_cast<int>(index);
    // The range test has to stay first, since it guards the array index after it.
    if (i < 0 || i > 5 || doSkillAffectDic[static_cast<std::size_t>(i)].empty()) {
        engine::log::error(AffectIndexName(index) + " Affect is null");
        return;
    }
    doSkillAffectDic[static_cast<std::size_t>(i)].invoke(character);
}

void SkillBase::Despawn() {
    if (SkillFadeout* fade = skillFadeout.get()) fade->FadeOut();
    else DespawnImmediately(0);
}

void SkillBase::DespawnImmediately(float delay) {
    // Raised before the return to the pool, while the skill's position and context still stand.
    if (!doSkillDespawned.empty()) doSkillDespawned.invoke();
    // A subscriber may already have returned the object, or it may not have come from a pool; the
    // return is then skipped.
    if (world().pools().is_spawned(object())) world().pools().despawn(object(), delay);
}

void SkillBase::RouteTrigger(engine::Collider& other) {
    const int layer = other.object().layer();
    LevelServices& level = Services();
    if (layer == level.CharacterLayer() || layer == level.DestructiveObjectLayer()) {
        if (doSkillTriggerEnterCharacter.empty()) return;
        CharacterBase* c = other.object().get_component<CharacterBase>();
        const CharacterBase* user = skillInfo.UserCharacter();
        if (!c || !c->IsAlive() || !c->characterHealth) return;
        // Members of the user's own team are ignored. With no user, or a user without health,
        // there is no team to compare and any living character counts.
        if (user && user->characterHealth && user->characterHealth->Team == c->characterHealth->Team) return;
        doSkillTriggerEnterCharacter.invoke(c);
    } else if (layer == level.HitAbleLayer()) {
        if (!doSkillTriggerEnterWall.empty()) doSkillTriggerEnterWall.invoke(other);
    } else if (layer == level.GroundLayer()) {
        if (!doSkillTriggerEnterGround.empty()) doSkillTriggerEnterGround.invoke();
    }
}

void SkillIndicatorInfo::describe(engine::TypeBuilder<SkillIndicatorInfo>& t) {
    t.field("Type", &SkillIndicatorInfo::Type)
        .field("Radius", &SkillIndicatorInfo::Radius)
        .field("CenterOnUser", &SkillIndicatorInfo::CenterOnUser)
        .field("IndicatorTime", &SkillIndicatorInfo::IndicatorTime);
}

// Registers the settings a template can carry. The events and skillInfo are left out because code
// fills them at run time.
void SkillBase::describe(engine::TypeBuilder<SkillBase>& t) {
    t.field("Mp", &SkillBase::Mp)
        .field("SpawnPostion", &SkillBase::SpawnPostion)
        .field("SpawnRotation", &SkillBase::SpawnRotation)
        .field("UseGatherEffect", &SkillBase::UseGatherEffect)
        .field("OverWriteGatherEffectMP", &SkillBase::OverWriteGatherEffectMP)
        .field("GatherEffectMP", &SkillBase::GatherEffectMP)
        .field("GatherEffect", &SkillBase::GatherEffect)
        .field("GatherScale", &SkillBase::GatherScale)
        .field("GatherEffectDestroyTime", &SkillBase::GatherEffectDestroyTime)
        .field("LookAtTarget", &SkillBase::LookAtTarget)
        .field("UseHitEffect", &SkillBase::UseHitEffect)
        .field("HitEffect", &SkillBase::HitEffect)
        .field("IndicatorInfo", &SkillBase::IndicatorInfo)
        .field("AudioClip", &SkillBase::AudioClip)
        .field("skillFadeout", &SkillBase::skillFadeout);
}

// A part that overrides on_create has to call this before it uses Skill(), which may otherwise
// still be null.
void SkillEffectBase::on_create() {
    if (skillBase.empty()) skillBase = get_component<SkillBase>();
}

void SkillEffectBase::describe(engine::TypeBuilder<SkillEffectBase>& t) {
    t.field("skillBase", &SkillEffectBase::skillBase);
}

}  // namespace Game
