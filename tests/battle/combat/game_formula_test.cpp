/*
 * Checks the combat arithmetic without any world: critical chance, damage with its spread and
 * doubling, the conversion to int, and whether a hit staggers. The damage formula takes its random
 * generator and clock from the caller. It draws from a seed tied to the clock's millisecond, so
 * the tests set a fixed clock and move it by hand. The chance and stagger checks depend on their
 * arguments alone and run as tables.
 */
#include "battle/combat/game_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace Game {
namespace {

using GameClient::BodyType;
using S = FSM::State;

TEST(GameFormula, CriticalChanceByLevelDifference) {
    struct Row {
        float base;
        int hero, enemy;
        float percent;
    };
    // Against a stronger target the base shrinks by 5 % for each level of difference before the 1
    // is added: 3 against 5 gives 0.95 * 0.95 * 20 + 1 = 19.05. With a higher attacker the
    // difference is added instead: 5 against 3 gives 20 + 1 + 2 = 23.
    const Row rows[] = {
        {20, 5, 3, 23},  // higher attacker: base + 1 + difference
        {20, 4, 4, 21},  // equal levels
        {20, 3, 5, 0.95f * 0.95f * 20 + 1},
        {0, 1, 1, 1},  // never below 1 % ...
        {0, 1, 9, 1},
        {0, 6, 1, 6},  // ... and 1 + the difference against weaker targets
    };
    for (const Row& r : rows)
        EXPECT_NEAR(GameFormula::CritChance(r.base, r.hero, r.enemy), r.percent, 1e-4f) << r.hero << " vs " << r.enemy;
}

TEST(GameFormula, SpreadAndDoublingOverManyMilliseconds) {
    engine::Random random;
    engine::FixedClock clock(1'700'000'000'000);
    int crits = 0;
    for (int ms = 0; ms < 1000; ++ms) {
        // Each step is a new millisecond and so a new seed. With a clock that stands still, all
        // thousand hits would be the same.
        clock.set(1'700'000'000'000 + ms);
        bool crit = false;
        const int d = GameFormula::CaluateNormalAttackDamage(100, 20, 3, 3, crit, random, clock);
        if (crit) {
            ++crits;
            EXPECT_GE(d, 189);  // 190 less the float rounding of the floor
            EXPECT_LE(d, 210);
        } else {
            // An attack of 100 varies by 5 % either way and is rounded down, so 95 can come out as
            // 94 after float rounding. A critical hit doubles the same spread.
            EXPECT_GE(d, 94);
            EXPECT_LE(d, 105);
        }
    }
    // 21 % at equal levels: well inside 12 %..30 % over a thousand seeds.
    EXPECT_GT(crits, 120);
    EXPECT_LT(crits, 300);
}

TEST(GameFormula, TheSameMillisecondGivesTheSameHit) {
    engine::Random random;
    engine::FixedClock clock(1'700'000'000'123);
    bool crit1 = false, crit2 = false;
    const int a = GameFormula::CaluateNormalAttackDamage(250, 50, 2, 7, crit1, random, clock);
    // Moves the shared generator on between the two hits. The results can match only if the
    // formula seeds again for each hit and does not carry on from the generator's state.
    random.next_u32();  // whatever else drew in between
    const int b = GameFormula::CaluateNormalAttackDamage(250, 50, 2, 7, crit2, random, clock);
    EXPECT_EQ(a, b);
    EXPECT_EQ(crit1, crit2);
}

TEST(GameFormula, DamageIsRoundedDownAndSaturates) {
    engine::Random random;
    engine::FixedClock clock(1'700'000'000'500);
    bool crit = false;
    const int small = GameFormula::CaluateNormalAttackDamage(1, 0, 1, 50, crit, random, clock);
    // An attack of 1 can land at 0.95 and round down to 0, while a doubled 1.05 gives 2.1 and so
    // 2. No minimum of 1 is applied.
    EXPECT_GE(small, 0);
    EXPECT_LE(small, 2);
    EXPECT_EQ(GameFormula::CaluateNormalAttackDamage(3e38f, 0, 1, 1, crit, random, clock),
              std::numeric_limits<int>::max());
    // A plain cast of NaN or of a number beyond the int range is undefined in C++, so the helper
    // maps NaN to 0 and clamps the rest. It cuts toward zero: -2.7 becomes -2, not -3.
    EXPECT_EQ(SaturatingInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingInt(-2.7), -2);
}

TEST(GameFormula, Stagger) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        float damage, maxHp, hp;
        S state;
        BodyType body;
        bool magic, staggers;
    };
    // Both limits are inclusive: 200 of 1000 is exactly 20 % and staggers, and stone accepts
    // health of exactly 20 % and 80 %. Comparisons with NaN are false, so a check has to ask
    // whether a value qualifies; asking whether it falls short would let NaN through.
    const Row rows[] = {
        {200, 1000, 1000, S::Idle, BodyType::Animal, false, true},  // 20 % of the limit qualifies
        {199, 1000, 1000, S::Idle, BodyType::Animal, false, false},
        {200, 1000, 500, S::Run, static_cast<BodyType>(0), false, true},  // no kind: ordinary
        {200, 1000, 800, S::Idle, BodyType::Stone, false, true},          // stone inside 20..80 %
        {200, 1000, 200, S::Idle, BodyType::Stone, false, true},
        {200, 1000, 850, S::Idle, BodyType::Stone, false, false},
        {200, 1000, 190, S::Idle, BodyType::Stone, false, false},
        {500, 1000, 500, S::Idle, BodyType::Soul, false, false},  // soul: only magic damage
        {500, 1000, 500, S::Idle, BodyType::Soul, true, true},
        {9999, 1000, 500, S::Skill, BodyType::Animal, false, false},  // never while using a skill
        {200, 0, 0, S::Idle, BodyType::Stone, false, false},          // no limit: no health percentage
        {nan, 1000, 500, S::Idle, BodyType::Animal, false, false},    // NaN never qualifies
        {200, 1000, nan, S::Idle, BodyType::Stone, false, false},     // nor passes the stone band
    };
    for (const Row& r : rows)
        EXPECT_EQ(GameFormula::CaluateHit(r.damage, r.maxHp, r.hp, r.state, r.body, r.magic), r.staggers)
            << r.damage << " / " << r.maxHp << " at " << r.hp << " body " << static_cast<int>(r.body);
}

}  // namespace
}  // namespace Game
