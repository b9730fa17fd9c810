#pragma once
// The bomb robot: runs at the nearest enemy within its lock range and
// explodes (its Explosion skill, aimed at that enemy) once it is closer than
// ExplosionTriggerRange metres; at the end of its life it explodes where it
// stands. Without an enemy it stands still. The shadow shows from its start.
#include <memory>

#include "battle/summons/skill_call_character.h"
#include "engine/scene/handle.h"

namespace engine {
class ClipPlayer;
class Template;
}  // namespace engine

namespace Game {

class AutoAttackRobot : public SkillCallCharacter {
public:
    std::shared_ptr<engine::Template> Explosion;
    float ExplosionTriggerRange = 1.5f;
    bool exploded = false;
    bool running = false;
    engine::Handle<engine::ClipPlayer> animation;

    void DestroySkill() override;
    void SkillUpdate() override;
    void Stop() override;

    static void describe(engine::TypeBuilder<AutoAttackRobot>& t);

protected:
    void on_create() override;
    void on_start() override;

private:
    void Explode(CharacterBase* target);
};

}  // namespace Game
