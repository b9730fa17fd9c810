#pragma once
// A unit's attack values (power, reach, lock range, rate, critical chance),
// its current target and whether it is attacking, with the shooting calls
// the movement and state components make. Weapons and melee attack skills
// build on this.
#include <map>
#include <memory>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/skills/skill_args.h"
#include "engine/animation/animation_event_target.h"
#include "engine/scene/handle.h"

namespace engine {
class Template;
}

namespace Game {

enum class MountPointType : int;

class CharacterAttack : public CharacterBase, public engine::AnimationEventTarget {
public:
    // Melee attack skills of a monster, by the action index of the hit frame.
    std::vector<std::shared_ptr<engine::Template>> AttackSkill;
    float AttackPower = 0;
    float EnemyLockRange = 5;  // metres
    float AttackRange = 2;     // metres
    float AttackRate = 0;      // attacks per second
    float CritRate = 20;       // percent, before the level adjustment
    bool UseAi = false;
    // Weak: a destroyed target reads as none.
    engine::Handle<CharacterBase> Target;
    bool IsAttacking = false;
    bool RemoteAttack = false;
    // Handed to every melee attack skill.
    std::shared_ptr<SkillArgs> attackArgs = std::make_shared<SkillArgs>();

    // The target, when it still exists.
    CharacterBase* GetTarget() const { return Target.get(); }
    bool HasTarget() const { return Target.get() != nullptr; }
    // The horizontal distance to the target, less its body radius, is below the reach.
    bool IsTargetOnAttackRange() const;

    // Starts shooting: attacking, the shot animation, the weapon, walking speed.
    void StartShoot();
    // Stops shooting; unless for a moving skill, back to running speed.
    void StopShoot(bool moveSkill);
    // An attacking unit starts to move: the walking shot.
    void MovingShoot();
    void SetAttackRate(float rate);
    // The 3-D distance to the target, less its body radius, is below the lock range.
    bool IsTargetOnLockRange() const;
    // Turns toward the target in the horizontal plane at the movement's rotation speed.
    void SmoothLookAt(const engine::Transform& target);
    // The hit frame of an attack clip: a monster's or boss's melee attack skill
    // of that index (an index without a skill does nothing). An attack rate
    // of 0 or less gives the skill an interval of 1 s.
    void OnAttack(int actionIndex);
    // After a hit, an elite monster (a kind after Boss) casts one of its ready
    // skill slots at random and starts its cool-down.
    void EliteCast();

    static void describe(engine::TypeBuilder<CharacterAttack>& t);

    // The hit frames of attack clips ("OnAttack", with the action index) seen so far.
    int AttackFrames = 0;

protected:
    void on_create() override;
    void on_start() override;
    void on_late_update() override;

private:
    std::map<const engine::Template*, MountPointType> mpOfSkill_;
};

}  // namespace Game
