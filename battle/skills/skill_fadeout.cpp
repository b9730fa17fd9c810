/*
 * Switches a skill object's listed parts on or off through one method, so that enabling undoes
 * exactly what fading did. Fading can also start a routine that waits and then despawns the skill.
 */
#include "battle/skills/skill_fadeout.h"

#include "engine/physics/collider.h"
#include "engine/render/effect_renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace Game {

void SkillFadeout::Fade(bool active) {
    // The handles are weak, so entries destroyed meanwhile are skipped.
    for (const auto& c : componentsToDisable)
        if (engine::Component* component = c.get()) component->set_enabled(active);
    for (const auto& p : particleToDisEmit)
        if (engine::ParticleSystem* particles = p.get()) {
            if (active) particles->play();
            else particles->stop(true, false);
        }
    for (const auto& o : objectToDisable)
        if (engine::Object* child = o.get()) child->set_active(active);
    for (const auto& c : colliderToDisable)
        if (engine::Collider* collider = c.get()) collider->set_enabled(active);
    // Switching on ends here, as does a fade on an inactive part, which starts no routine.
    if (active || !despawnAfterFade || !is_active_and_enabled()) return;
    // The part is passed as a parameter, not captured: a coroutine's frame keeps its parameters,
    // while the temporary lambda and its captures are gone by the time the wait ends.
    start_routine([](SkillFadeout* self) -> engine::Routine {
        co_await engine::wait_seconds(self->despawnDelay);
        if (SkillBase* skill = self->Skill()) skill->DespawnImmediately(0);
    }(this));
}

void SkillFadeout::describe(engine::TypeBuilder<SkillFadeout>& t) {
    t.base<SkillEffectBase>()
        .field("despawnAfterFade", &SkillFadeout::despawnAfterFade)
        .field("despawnDelay", &SkillFadeout::despawnDelay)
        .field("componentsToDisable", &SkillFadeout::componentsToDisable)
        .field("particleToDisEmit", &SkillFadeout::particleToDisEmit)
        .field("objectToDisable", &SkillFadeout::objectToDisable)
        .field("colliderToDisable", &SkillFadeout::colliderToDisable);
}

}  // namespace Game
