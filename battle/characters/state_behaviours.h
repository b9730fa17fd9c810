#pragma once
// Animator state behaviours that tie states of a character's controller to
// its components. Controllers name them on their states ("RollState" on the
// roll state, "RunState" on run states, "HitState" on the hit state,
// "AttackState" on attack states). Each finds its character on every entry:
// the first CharacterBase component on the animator's object.
#include "battle/characters/character_base.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/handle.h"

namespace Game {

class CharacterStateBehaviour : public engine::StateBehaviour {
public:
    CharacterBase* Character() const { return character.get(); }

protected:
    void LookUp(const engine::StateContext& ctx);
    engine::Handle<CharacterBase> character;
};

// Invincible and passing through others while rolling; the roll's end.
class RollState : public CharacterStateBehaviour {
public:
    void on_enter(const engine::StateContext& ctx) override;
    void on_update(const engine::StateContext& ctx, float dt) override;
    void on_exit(const engine::StateContext& ctx) override;

    float originRadius = 0;
    int originAvoidancePri = 0;
};

// Drives the manual movement every frame, unless a run to a position drives itself.
class RunState : public CharacterStateBehaviour {
public:
    void on_enter(const engine::StateContext& ctx) override { LookUp(ctx); }
    void on_update(const engine::StateContext& ctx, float dt) override;
};

// Times the hit reaction: past HitBackTime the character goes back to idle.
class HitState : public CharacterStateBehaviour {
public:
    void on_enter(const engine::StateContext& ctx) override { LookUp(ctx); }
    void on_update(const engine::StateContext& ctx, float dt) override;
};

// The attacking flag from the attack clip's progress: set in the first 10 %
// of each loop, cleared after 95 %, kept between.
class AttackState : public CharacterStateBehaviour {
public:
    void on_enter(const engine::StateContext& ctx) override { LookUp(ctx); }
    void on_update(const engine::StateContext& ctx, float dt) override;
    void on_exit(const engine::StateContext& ctx) override;

    // The flag for the fractional part of `normalized_time`, given the current one.
    static bool AttackingAt(double normalized_time, bool current);
};

// Registers the four behaviour types with the engine's behaviour registry.
void RegisterStateBehaviours();

}  // namespace Game
