#pragma once
// Base of the combat units a skill places in the level (turret, drone, bomb
// robot, mine, electric tower). Each unit is a character object of its own,
// made from its template by the skill part that creates child objects, which
// hands it the skill's user and its own copy of the skill's arguments. The
// base counts the unit's life (seconds of running level time; the skill's
// ContinueTime argument, else the template's DestroyTime) and drives the
// member through three operations: DestroySkill at the end of the life,
// SkillUpdate every frame while the level runs, Stop every frame while it
// does not. The user is a weak reference: a unit outlives nobody's ownership.
#include <memory>

#include "battle/characters/character_base.h"
#include "battle/skills/skill_args.h"
#include "engine/scene/handle.h"

namespace engine {
class Template;
}

namespace Game {

class SkillBase;

class SkillCallCharacter : public CharacterBase {
public:
    float DestroyTime = 10;  // seconds
    std::shared_ptr<engine::Template> DestroyEffect;
    float timer = 0;
    bool Dead = false;
    std::shared_ptr<SkillArgs> Args = std::make_shared<SkillArgs>();
    engine::Handle<CharacterBase> User;

    // The life is over.
    virtual void DestroySkill() {}
    // Every frame while the level runs.
    virtual void SkillUpdate() {}
    // Every frame while the level does not run.
    virtual void Stop() {}

    // The set-up by the skill that places the unit, before its first start:
    // the user, and a copy of the skill's arguments (an empty table when it has
    // none). The component is switched off and on around it.
    void Summon(CharacterBase* user, const SkillArgs* args);

    // Seconds after which an ended or exploded unit's object is destroyed.
    static constexpr float kDestroyDelay = 0.1f;

    static void describe(engine::TypeBuilder<SkillCallCharacter>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_update() override;

    // Timer, flag and life from the arguments (the first start).
    void StartLife();
    // Spawns an explosion skill at the unit: no rotation, mounted on the unit,
    // the unit's user and arguments, not a normal attack, on the character layer.
    SkillBase* SpawnExplosion(const engine::Template& skill, CharacterBase* target);
    // The team of the user, when it has one.
    bool SameTeamAsUser(const CharacterBase& other) const;
};

}  // namespace Game
