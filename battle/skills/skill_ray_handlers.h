#pragma once
// The beam handlers of skill objects and the Laser that draws them. A ray
// from the context's mount point along the user's forward (or toward the
// target) against the character and wall layers affects the living enemy it
// hits, once per Interval.
#include <cstdint>
#include <vector>

#include "battle/skills/skill_affect_handlers.h"
#include "engine/scene/handle.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

namespace Game {

// The line renderers of a beam: point 0 is its start, point 1 its end.
class Laser : public engine::Component {
public:
    std::vector<engine::Handle<engine::LineRenderer>> LineRenderers;

    void SetPosition(int index, engine::Vector3 position);
    static void describe(engine::TypeBuilder<Laser>& t);

protected:
    void on_disable() override;
};

class SkillAffectRayCastAtSpawn : public SkillAffectHandler {
public:
    engine::Handle<Laser> laser;
    float Interval = 0.5f;
    bool started = false;
    engine::Handle<CharacterBase> character;
    engine::Handle<engine::Object> currentFrameHitGo, preFrameHitGo;
    float timer = 0;
    engine::Handle<engine::Object> hitEffect;
    std::uint32_t hitEffectLife = 0;  // the pool life the hit effect was handed in

    // How far a beam that hits nothing reaches.
    static constexpr float kOpenBeam = 100.0f;

    void HandleSkillAffectAtSpawn();
    static void describe(engine::TypeBuilder<SkillAffectRayCastAtSpawn>& t);

protected:
    void on_create() override;
    void on_update() override;
    void on_disable() override;
};

class SkillAffectRaycastTarget : public SkillAffectHandler {
public:
    engine::Handle<Laser> laser;
    float Interval = 0;
    bool AffectOnce = false;
    bool UseTargetCenter = false;
    MountPointType TargetMountType = MountPointType::Head;
    float timer = 0;
    bool started = false;
    bool affect = false;

    void HandlSkillAffect();
    static void describe(engine::TypeBuilder<SkillAffectRaycastTarget>& t);

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace Game
