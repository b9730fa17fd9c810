/*
 * Spawns timed ground markers from shared templates and ties a character's skill to its animator
 * state. A marker is spawned, scaled and scheduled for its return in one call, so callers don't
 * have to release it.
 */
#include "battle/skills/skill_indictor.h"

#include "battle/characters/character_base.h"
#include "battle/characters/level_services.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/pool.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/world.h"

namespace Game {

engine::Transform* SkillIndictor::ShowIndictor(SkillIndictorType type, float size, engine::Vector3 position,
                                               float time) {
    const engine::Template* source = nullptr;
    float scale = size;
    if (type == SkillIndictorType::Line) {
        source = Services().Resource(SceneTemplate::LineSkillIndicator);
    } else if (type == SkillIndictorType::Circle) {
        source = Services().Resource(SceneTemplate::CircleSkillIndicator);
        // A size of 3 gives a scale of 6, hence a radius of 3.
        scale = size * 2;  // the circle template has a radius of 0.5
    }
    if (!source) return nullptr;
    engine::Transform& marker = Pool::SpawnEffect(*source, position, engine::Quaternion::identity());
    marker.set_local_scale({scale, scale, scale});
    // The returned pointer is only good for placing the marker now; after this time the pool may
    // hand it out again.
    Pool::DespawnEffect(marker, time);
    return &marker;
}

engine::Transform* SkillIndictor::ShowIndicatorOnUser(SkillIndictorType type, float radius, const CharacterBase& user,
                                                      float time) {
    engine::Transform* marker = ShowIndictor(type, radius, user.Position(), time);
    // The marker spawns unrotated, so it is turned towards a point 2 units ahead of the user. It
    // doesn't follow later turns.
    if (marker) marker->look_at(user.Position() + user.transform().forward() * 2.0f);
    return marker;
}

void SkillState::on_enter(const engine::StateContext& ctx) {
    character = ctx.animator ? ctx.animator->get_component<CharacterSkill>() : nullptr;
}

// Runs on every exit, including an interrupted one; a character destroyed during the state is
// skipped.
void SkillState::on_exit(const engine::StateContext&) {
    if (CharacterBase* c = character.get(); c && c->characterSkill) c->characterSkill->OnSkillEnd();
}

}  // namespace Game
