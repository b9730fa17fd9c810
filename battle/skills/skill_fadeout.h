#pragma once
// The fade-out part of a skill object: switches off its listed behaviours,
// particle emission, child objects and colliders, and, when set to, returns
// the object to its pool despawnDelay seconds later. Every reuse (enable)
// switches them all on again. A despawn asked again while fading starts a
// further delayed return; the first to complete returns the object, and the
// others end with that life (they run as routines of this part).
#include <vector>

#include "battle/skills/skill_base.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class Object;
class ParticleSystem;
}  // namespace engine

namespace Game {

class SkillFadeout : public SkillEffectBase {
public:
    bool despawnAfterFade = false;
    float despawnDelay = 0;  // seconds
    std::vector<engine::Handle<engine::Component>> componentsToDisable;
    std::vector<engine::Handle<engine::ParticleSystem>> particleToDisEmit;
    std::vector<engine::Handle<engine::Object>> objectToDisable;
    std::vector<engine::Handle<engine::Collider>> colliderToDisable;

    void Fade(bool active);
    void FadeOut() { Fade(false); }

    static void describe(engine::TypeBuilder<SkillFadeout>& t);

protected:
    void on_enable() override { Fade(true); }
};

}  // namespace Game
