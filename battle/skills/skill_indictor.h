#pragma once
// The ground markers shown before a skill lands: a line or a circle from the
// level's shared templates, taken from the "Effect" pool and returned after
// their time. A fan shows no marker.
#include "battle/skills/skill_base.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/handle.h"

namespace Game {

class SkillIndictor {
public:
    // The marker's transform, or null (a fan, none, or no template in the scene).
    static engine::Transform* ShowIndictor(SkillIndictorType type, float size, engine::Vector3 position, float time);
    static engine::Transform* ShowIndicatorOnUser(SkillIndictorType type, float radius, const CharacterBase& user,
                                                  float time);
};

// The animator state behaviour on characters' skill states: leaving the
// state ends the character's running skill.
class SkillState : public engine::StateBehaviour {
public:
    void on_enter(const engine::StateContext& ctx) override;
    void on_exit(const engine::StateContext& ctx) override;

    engine::Handle<CharacterBase> character;
};

}  // namespace Game
