#pragma once
// The parts that shape a skill object's course: child skills and objects,
// movers (straight, ballistic, homing, glued to a mount point) and the ends of
// its life (time, distance, wall); with the timed return of pooled effects
// and a collider that turns into a trigger after a delay.
#include <memory>
#include <vector>

#include "battle/skills/skill_base.h"
#include "engine/math/vector.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class KinematicBody;
class Template;
}  // namespace engine

namespace Game {

// Base of the despawning parts: the hit effect (when asked and the skill
// uses one), then Despawn — once per life, however often it is asked.
class SkillDespawnPart : public SkillEffectBase {
public:
    static void describe(engine::TypeBuilder<SkillDespawnPart>& t);

protected:
    void on_enable() override { despawned_ = false; }
    void DespawnSkill(bool withEffect);
    bool Despawned() const { return despawned_; }

private:
    bool despawned_ = false;
};

// An object (not pooled) made at the user on an affect.
class SkillGenerateChildObj : public SkillEffectBase {
public:
    SkillAffectIndex AffectIndex = SkillAffectIndex::AffectIndex_1;
    bool MountOnParent = false;
    engine::Vector3 Offset{};  // in the user's axes
    std::shared_ptr<engine::Template> Obj;

    void HandleSkillAffect(CharacterBase* character);
    static void describe(engine::TypeBuilder<SkillGenerateChildObj>& t);

protected:
    void on_create() override;
};

// One child skill per life at the object (or at the target).
class SkillGenerateChildSkill : public SkillEffectBase {
public:
    SkillAffectIndex AffectIndex = SkillAffectIndex::AffectIndex_1;
    std::shared_ptr<engine::Template> skill;
    bool AtTarget = false;
    engine::Vector3 Offset{};  // in the object's axes
    bool affected = false;

    virtual void HandleAffectSpawned(CharacterBase* character);
    // Spawns the child with this skill's context (same user, flags and table).
    SkillBase* SpawnChildSkill(engine::Vector3 position, engine::Quaternion rotation, CharacterBase* target);

    static void describe(engine::TypeBuilder<SkillGenerateChildSkill>& t);

protected:
    void on_create() override;
    void on_enable() override { affected = false; }
    // The object's position plus its rotation applied to Offset, or the target's when AtTarget.
    engine::Vector3 BasePoint() const;
};

// Bursts of OnceCount children every GenerateInverval seconds up to ChildSkillCount.
class SkillGenerateChildSkillInterval : public SkillGenerateChildSkill {
public:
    int OnceCount = 2;
    int ChildSkillCount = 0;
    float GenerateInverval = 0;
    bool RandomPosition = false;
    engine::Vector3 MinPosition{}, MaxPosition{};
    bool RandomRotation = false;
    engine::Vector3 MinRotation{}, MaxRotation{};
    bool UseSpecificOffsets = false;
    std::vector<engine::Vector3> SpecificOffsets;
    float invervalTimer = 0;
    int generatedCount = 0;
    engine::Vector3 startCenter{};
    bool started = false;

    void HandleAffectSpawned(CharacterBase* character) override;
    static void describe(engine::TypeBuilder<SkillGenerateChildSkillInterval>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    void Burst();
};

// One child per collected target (at most MaxChildNumber), fanned 20 degrees apart when asked.
class SkillGenerateChildSkillWithTarget : public SkillGenerateChildSkill {
public:
    int MaxChildNumber = 4;
    bool UseFanRoataion = false;
    engine::Quaternion rot;

    void HandleAffectSpawned(CharacterBase* character) override;
    static void describe(engine::TypeBuilder<SkillGenerateChildSkillWithTarget>& t);
};

// A child at the affected character's mount point, on every affect.
class SkillGenerateChildSkillAtMountPoint : public SkillEffectBase {
public:
    SkillAffectIndex AffectIndex = SkillAffectIndex::AffectIndex_1;
    std::shared_ptr<engine::Template> skill;
    MountPointType MP = MountPointType::Head;

    virtual void HandleAffectSpawned(CharacterBase* character);
    static void describe(engine::TypeBuilder<SkillGenerateChildSkillAtMountPoint>& t);

protected:
    void on_create() override;
};

// A ballistic arc that lands at the target's height.
class SkillMoveParabola : public SkillEffectBase {
public:
    float Gravity = 10;
    float MaxDistance = 10;
    float MinDistance = 5;
    float MoveSpeed = 10;
    engine::Vector3 AngleSpeed{};  // degrees per second
    engine::Vector3 velocity{};

    // The forward speed that covers `distance` (clamped) while falling `height` under `gravity`;
    // `fallback` when there is no fall (at or below the target, or no gravity).
    static float ForwardSpeed(float distance, float height, float gravity, float minDistance, float maxDistance,
                              float fallback);

    static void describe(engine::TypeBuilder<SkillMoveParabola>& t);

protected:
    void on_create() override;
    void on_fixed_update() override;
};

// Flies forward at Speed and turns toward the target, harder and harder.
class SkillTrackTarget : public SkillDespawnPart {
public:
    float Speed = 0;
    engine::Handle<CharacterBase> target;
    float Damping = 1;
    float DespawnTime = 4;
    bool DespawnWithEffect = false;
    engine::Handle<engine::KinematicBody> rigidbody;
    float dp = 1;
    float halfTime = 0;
    float timer = 0;
    bool hasTarget = false;
    float totalTimer = 0;

    static void describe(engine::TypeBuilder<SkillTrackTarget>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_fixed_update() override;
};

// Moves by Speed (in its own axes) every frame.
class Move : public SkillEffectBase {
public:
    engine::Vector3 Speed{0, 0, 10};
    static void describe(engine::TypeBuilder<Move>& t);

protected:
    void on_update() override;
};

// Stays on the context's mount point.
class FollowMountPoint : public SkillEffectBase {
public:
    bool FollowRotation = false;
    static void describe(engine::TypeBuilder<FollowMountPoint>& t);

protected:
    void on_update() override;
};

// Ends the skill DelayTime seconds after each spawn.
class SkillAutoDespawn : public SkillDespawnPart {
public:
    float DelayTime = 0;
    bool DespawnWithEffect = false;
    float timer = 0;
    static void describe(engine::TypeBuilder<SkillAutoDespawn>& t);

protected:
    void on_enable() override;
    void on_update() override;
};

// Ends the skill beyond the context's DestroyDistance from where it started (0 or less: never).
class SkillAutoDespawnByDistance : public SkillDespawnPart {
public:
    bool DespawnWithEffect = false;
    bool DespawnAudio = false;
    bool reachDistance = false;
    engine::Vector3 startPos{};
    static void describe(engine::TypeBuilder<SkillAutoDespawnByDistance>& t);

protected:
    void on_enable() override;
    void on_update() override;
};

// Ends the skill on a wall, with its hit effect; with the switch off a wall does nothing.
class SkillTriggerWallAutoDespawn : public SkillDespawnPart {
public:
    bool DespawnWithHitEffect = false;
    static void describe(engine::TypeBuilder<SkillTriggerWallAutoDespawn>& t);

protected:
    void on_create() override;
};

// Returns a pooled effect to its pool DelayTime seconds after each reuse.
class EffectAutoDespawn : public engine::Component {
public:
    float DelayTime = 1;
    float timer = 0;
    static void describe(engine::TypeBuilder<EffectAutoDespawn>& t);

protected:
    void on_enable() override { timer = 0; }
    void on_update() override;
};

// The collider is solid for DelayTime seconds after each enable, then a trigger.
class EnableTriggerAfter : public engine::Component {
public:
    engine::Handle<engine::Collider> collider;
    float DelayTime = 0;
    float timer = 0;
    bool started = false;
    static void describe(engine::TypeBuilder<EnableTriggerAfter>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
};

}  // namespace Game
