#pragma once
// What one hit does: the damage of a normal attack (a spread of +-5 % and a
// critical strike whose chance follows the level difference) and whether a
// hit staggers its target. Pure apart from the shared random generator,
// which the damage formula re-seeds from the clock's current millisecond, so
// two calls in the same millisecond agree.
#include "battle/characters/fsm.h"
#include "client/data/data_enums.h"

namespace engine {
class Clock;
class Random;
}  // namespace engine

namespace Game {

class GameFormula {
public:
    // `heroLevel` is the attacker's level and `enemyLevel` the target's.
    // Uses the shared generator and the installed wall clock.
    static int CaluateNormalAttackDamage(float baseDamage, float baseCritRate, int heroLevel, int enemyLevel,
                                         bool& isCrit);
    static int CaluateNormalAttackDamage(float baseDamage, float baseCritRate, int heroLevel, int enemyLevel,
                                         bool& isCrit, engine::Random& random, const engine::Clock& clock);
    // The critical chance in percent.
    static float CritChance(float baseCritRate, int heroLevel, int enemyLevel);

    // True when the hit staggers the target. A body kind outside 1..4 counts as ordinary.
    static bool CaluateHit(float damage, float maxHp, float currentHp, FSM::State currentState,
                           GameClient::BodyType bodyType, bool isMagicDamage);
};

// A float as an int, saturating at the int range; NaN gives 0.
int SaturatingInt(double value);

}  // namespace Game
