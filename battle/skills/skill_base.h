#pragma once
// The root of every skill object (skills, bullets, projectiles, auras): an
// instance of a skill template from the "Skill" pool. It holds the spawn
// context, places the object when it is spawned, routes its trigger contacts
// and offers six numbered affect slots. Behaviour lives in sibling parts
// (SkillEffectBase) that subscribe to the slots and events when created; the
// subscriptions last across the instance's lives in the pool.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "battle/characters/mount_point.h"
#include "battle/skills/skill_info.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Collider;
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {

class CharacterBase;
class SkillFadeout;

enum class SkillAffectIndex : int {
    AffectIndex_1 = 0,
    AffectIndex_2 = 1,
    AffectIndex_3 = 2,
    AffectIndex_4 = 3,
    AffectIndex_5 = 4,
    AffectIndex_6 = 5,
};
enum class SkillSpawnPosition : int { MountPoint = 0, User = 1, Target = 2, Given = 3 };
enum class SkillSpawnRotation : int { LookAtTarget = 0, User = 1, MountPoint = 2, Given = 3 };
enum class SkillIndictorType : int { Line = 0, Circle = 1, Fan = 2, None = 3 };

// The ground marker shown before a skill lands.
struct SkillIndicatorInfo {
    SkillIndictorType Type = SkillIndictorType::None;
    float Radius = 5;
    bool CenterOnUser = false;
    float IndicatorTime = 1;  // seconds before the marker goes back to its pool

    static void describe(engine::TypeBuilder<SkillIndicatorInfo>& t);
};

class SkillBase : public engine::Component {
public:
    using OnSkillAffect = engine::Event<void(CharacterBase*)>;

    MountPointType Mp = MountPointType::Head;
    SkillSpawnPosition SpawnPostion = SkillSpawnPosition::MountPoint;
    SkillSpawnRotation SpawnRotation = SkillSpawnRotation::LookAtTarget;
    bool UseGatherEffect = false;
    bool OverWriteGatherEffectMP = false;
    MountPointType GatherEffectMP = MountPointType::Head;
    std::shared_ptr<engine::Template> GatherEffect;
    float GatherScale = 1;
    float GatherEffectDestroyTime = 0;
    bool LookAtTarget = false;
    bool UseHitEffect = false;
    std::shared_ptr<engine::Template> HitEffect;
    SkillIndicatorInfo IndicatorInfo;
    std::shared_ptr<engine::AudioClip> AudioClip;

    std::array<OnSkillAffect, 6> doSkillAffectDic;
    engine::Event<void()> doSkillSpawned;
    engine::Event<void()> doSkillDespawned;
    engine::Event<void(CharacterBase*)> doSkillTriggerEnterCharacter;
    engine::Event<void(engine::Collider&)> doSkillTriggerEnterWall;
    engine::Event<void()> doSkillTriggerEnterGround;
    engine::Handle<SkillFadeout> skillFadeout;
    SkillInfo skillInfo;

    // Spawns an instance of `source` (a template whose root has a SkillBase)
    // into "Skill", placed by its rules from `info`, and raises its spawned
    // event. Null (logged) when the template has no SkillBase.
    static SkillBase* SpawnSkill(const engine::Template& source, SkillInfo info);
    // Where and how a skill with these rules is placed for `info`.
    static engine::Vector3 SpawnPositionFor(SkillSpawnPosition rule, const SkillInfo& info);
    static engine::Quaternion SpawnRotationFor(SkillSpawnRotation rule, engine::Vector3 position,
                                               const SkillInfo& info);

    OnSkillAffect& Slot(SkillAffectIndex index) { return doSkillAffectDic[static_cast<std::size_t>(index)]; }
    void Affect(SkillAffectIndex index, CharacterBase* character);
    // With a fade-out part, fades (and despawns when it is set to); else at once.
    void Despawn();
    void DespawnImmediately(float delay);
    // Routes a contact with `other` by its layer (characters, walls, ground).
    void RouteTrigger(engine::Collider& other);

    static std::string AffectIndexName(SkillAffectIndex index);
    static void describe(engine::TypeBuilder<SkillBase>& t);

protected:
    void on_create() override;
    void on_trigger_enter(engine::Collider& other) override { RouteTrigger(other); }

private:
    void Spawn();
};

// Base of every part of a skill object.
class SkillEffectBase : public engine::Component {
public:
    // The SkillBase of the same object: set on the template, else found at creation.
    engine::Handle<SkillBase> skillBase;
    SkillBase* Skill() const { return skillBase.get(); }

    static void describe(engine::TypeBuilder<SkillEffectBase>& t);

protected:
    void on_create() override;
};

}  // namespace Game
