/*
 * Turns attack values and levels into damage, and damage into a yes or no for staggering. The
 * short damage overload supplies the shared generator and clock to the long one, which takes its
 * critical chance from CritChance and its final conversion from SaturatingInt. CaluateHit stands
 * apart and draws no random numbers.
 */
#include "battle/combat/game_formula.h"

#include <cmath>
#include <limits>

#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace Game {

int SaturatingInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
    // values out of range.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float GameFormula::CritChance(float baseCritRate, int heroLevel, int enemyLevel) {
    // In percent: a base of 20 at level 10 against level 7 gives 20 + 1 + 3 = 24. Two levels below
    // the target it is 0.95 * 0.95 * 20 + 1 = 19.05, and at equal levels 21. The result is not
    // capped; above 100 each hit is critical.
    if (heroLevel > enemyLevel) return baseCritRate + 1.0f + static_cast<float>(heroLevel - enemyLevel);
    return std::pow(0.95f, static_cast<float>(enemyLevel - heroLevel)) * baseCritRate + 1.0f;
}

int GameFormula::CaluateNormalAttackDamage(float baseDamage, float baseCritRate, int heroLevel, int enemyLevel,
                                           bool& isCrit) {
    return CaluateNormalAttackDamage(baseDamage, baseCritRate, heroLevel, enemyLevel, isCrit, engine::shared_random(),
                                     engine::wall_clock());
}

int GameFormula::CaluateNormalAttackDamage(float baseDamage, float baseCritRate, int heroLevel, int enemyLevel,
                                           bool& isCrit, engine::Random& random, const engine::Clock& clock) {
    random.seed_from_millisecond(clock);
    // The spread is drawn before the critical roll; swapping the draws changes the outcome for a
    // given seed.
    const float s = random.range(-0.05f, 0.05f);
    const float u = random.range(0.0f, 1.0f);
    isCrit = false;
    float d = baseDamage * (1.0f + s);
    if (u < CritChance(baseCritRate, heroLevel, enemyLevel) / 100.0f) {
        isCrit = true;
        // Doubled before rounding: 97.6 becomes 195.2 and then 195, not 194.
        d = 2.0f * d;
    }
    // Rounded down; a damage beyond the int range saturates instead of wrapping.
    return SaturatingInt(std::floor(static_cast<double>(d)));
}

bool GameFormula::CaluateHit(float damage, float maxHp, float currentHp, FSM::State currentState,
                             GameClient::BodyType bodyType, bool isMagicDamage) {
    if (currentState == FSM::State::Skill) return false;
    // A hit needs a fifth of the maximum health: 100 damage against 500.
    const double threshold = static_cast<double>(maxHp) * 0.2;
    // Written so that a NaN damage or limit never qualifies.
    const bool qualifies = static_cast<double>(damage) >= threshold;
    switch (bodyType) {
        case GameClient::BodyType::Soul: return qualifies && isMagicDamage;
        case GameClient::BodyType::Stone: {
            // No health percentage without a limit: a limit of 0 (or NaN) never staggers.
            if (!(maxHp > 0)) return false;
            const float percent = currentHp / maxHp * 100.0f;
            // Both ends count: with a maximum of 500, health from 100 to 400 qualifies.
            return qualifies && percent >= 20.0f && percent <= 80.0f;
        }
        default: return qualifies;
    }
}

}  // namespace Game
