#pragma once
// The obstacle part of skill objects.
#include "battle/skills/skill_effects.h"
#include "engine/scene/handle.h"

namespace engine {
class CapsuleCollider;
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace Game {

// A skill object that stands in the enemies' way: its own navigation agent
// (priority 0: every other agent gives way) and capsule, pushing enemies
// inside out at 8 m/s through their agents and letting the user's heroes
// walk through (its agent is off while one is inside).
class SkillCreateObstacle : public SkillAffectPart {
public:
    bool Lerp = false;
    int heroCount = 0;
    float LerpSpeed = 1;
    float Radius = 0;  // the capsule's radius, taken at creation and each enable
    bool started = false;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::CapsuleCollider> capsuleCollider;

    // Metres per second at which enemies inside are pushed out.
    static constexpr float kPushSpeed = 8.0f;

    static void describe(engine::TypeBuilder<SkillCreateObstacle>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { started = false; }
    void on_update() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void HandleSkillAffect(CharacterBase* character) override;

private:
    bool IsHeroOfUser(const CharacterBase* c) const;
};

}  // namespace Game
