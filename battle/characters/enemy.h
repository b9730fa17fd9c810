#pragma once
// The monster kind: a monster's chase-and-attack decisions every frame and
// its death and revive handlers. The factory adds it to every monster it
// makes; it registers its character in the registry on its first frame.
#include "battle/characters/character_base.h"
#include "engine/events/event.h"

namespace Game {

class CharacterAttack;
class CharacterState;

class Enemy : public CharacterBase {
public:
    // The chance that a drawn hero becomes the target: always without a
    // target (2), else 0.3 within the lock range and 0.05 beyond it.
    static float TargetChance(bool hasTarget, float distance, float lockRange);
    // A draw in [0, 1] at most the chance takes the candidate.
    static bool TakesCandidate(bool hasTarget, float distance, float lockRange, float draw) {
        return draw <= TargetChance(hasTarget, distance, lockRange);
    }

    // Steps the boss kind shares: the freeze buff runs; back to idle unless
    // idle; a dead target is let go (back to idle); at a death the killer lets
    // go, the movement stops and the agent is switched off.
    static bool IsFrozen(const CharacterBase& c);
    static void BackToIdle(CharacterState& state);
    static void DropDeadTarget(CharacterAttack& attack, CharacterState& state);
    static void StopAtDeath(CharacterBase& self, CharacterBase* murderer);

    static void describe(engine::TypeBuilder<Enemy>& t);

protected:
    void on_create() override;
    void on_start() override;
    // While the level runs and the monster is AI-driven and alive: drops a
    // dead target, draws a hero from the registry that may become the target
    // and attacks it in reach or runs to it. Frozen: nothing at all.
    void on_update() override;

private:
    void OnDead(CharacterBase* murderer);
    void OnRevive(CharacterBase* saver);
    engine::Subscription dead_, revive_;
};

}  // namespace Game
