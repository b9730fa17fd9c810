#pragma once
// A unit's attack values (power, reach, lock range, rate, critical chance),
// its current target and whether it is attacking, with the shooting calls
// the movement and state components make. Weapons and melee attack skills
// build on this.
#include "battle/characters/character_base.h"
#include "engine/animation/animation_event_target.h"
#include "engine/scene/handle.h"

namespace Game {

class CharacterAttack : public CharacterBase, public engine::AnimationEventTarget {
public:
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

    static void describe(engine::TypeBuilder<CharacterAttack>& t);

    // The hit frames of attack clips ("OnAttack", with the action index) seen so far.
    int AttackFrames = 0;

protected:
    void on_create() override;
};

}  // namespace Game
