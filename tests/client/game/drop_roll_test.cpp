// The drop of a kill: which row is taken for a roll, and the count drawn.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "client/game/run_rules.h"
#include "engine/system/random.h"
#include "tests/client/game/run_fixture.h"

namespace GameClient {
namespace {

constexpr std::int32_t kMonster = 9001;

// The roll a generator seeded with `seed` gives first.
float RollOf(std::uint32_t seed) {
    // Equal seeds give equal sequences, so this predicts the roll RollDrop will make. It holds
    // only while RollDrop draws its roll first and with this same range.
    engine::Random probe(seed);
    return probe.range(0.0f, 101.0f);
}

// The count is fixed at 1 by default, so most tests depend on the choice of row alone.
DropItem Row(std::int32_t item, std::int32_t probability, std::int32_t monster, std::int32_t min = 1,
             std::int32_t max = 1) {
    DropItem d;
    d.ID = item;
    d.Probability = probability;
    d.DropMonster = monster;
    d.Min = min;
    d.Max = max;
    return d;
}

TEST(DropRoll, RowsTakenForTheRoll) {
    test::ClientFixture fixture;
    // A drop carries a pointer to an item record, so the item data must be loaded before rolling.
    fixture.LoadData(test::BaseDocument());
    struct Case {
        const char* what;
        // The drop table for a roll r (rows just above or below r).
        std::function<std::vector<DropItem>(float r)> table;
        std::optional<std::int32_t> item;  // the item dropped; nothing for no drop
    };
    // A roll of 57.3 gives 58 here and 57 from below, the nearest whole probabilities on either
    // side. Tables built this way test the boundary for each seed.
    const auto above = [](float r) { return static_cast<std::int32_t>(r) + 1; };
    const auto below = [](float r) { return static_cast<std::int32_t>(r); };
    const Case cases[] = {
        {"the monster's own row above the roll",
         [&](float r) {
             // The generic row stands first and would always do, yet the monster's own row is
             // taken: ownership goes before table order.
             return std::vector{Row(1, 101, 0), Row(2, above(r), kMonster)};
         },
         2},
        {"the monster's row below the roll falls back to the generic row",
         [&](float r) {
             // The own row misses the roll, which does not end the search; generic rows, marked by
             // monster 0, come next.
             return std::vector{Row(2, below(r), kMonster), Row(1, 101, 0)};
         },
         1},
        {"another monster's row is not a candidate",
         [&](float) {
             // At 101 the foreign row would win if it were considered at all.
             return std::vector{Row(2, 101, 9999), Row(1, 101, 0)};
         },
         1},
        {"the first of the monster's rows above the roll",
         [&](float) {
             // Both rows qualify, so the earlier one wins. The higher item id stands first to rule
             // out a choice by id.
             return std::vector{Row(4002, 101, kMonster), Row(2, 101, kMonster)};
         },
         4002},
        {"the first generic row above the roll",
         [&](float r) {
             // The first row misses, the second and third qualify: the search passes over a miss
             // and stops at the first hit.
             return std::vector{Row(4002, below(r), 0), Row(2, above(r), 0), Row(1, 101, 0)};
         },
         2},
        {"no row above the roll",
         [&](float r) {
             return std::vector{Row(1, below(r), 0), Row(2, below(r), kMonster)};
         },
         std::nullopt},
        {"probability 0 never drops",
         [&](float) {
             // A probability must be greater than the roll, and since rolls start at 0, a
             // probability of 0 can never be.
             return std::vector{Row(1, 0, 0), Row(2, 0, kMonster)};
         },
         std::nullopt},
        {"no rows", [&](float) { return std::vector<DropItem>{}; }, std::nullopt},
    };
    for (const Case& c : cases)
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const float r = RollOf(seed);
            // A new generator for each seed, so that its first number is the r the table was built
            // around.
            engine::Random random(seed);
            const std::optional<GameReward> drop = RollDrop(c.table(r), kMonster, random);
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed << ", roll " << r);
            // Fatal on a mismatch, because the lines below dereference the drop.
            ASSERT_EQ(drop.has_value(), c.item.has_value());
            if (c.item) {
                ASSERT_NE(drop->Item, nullptr);
                EXPECT_EQ(drop->Item->ID, *c.item);
            }
        }
}

TEST(DropRoll, TheRollRunsToOneHundredAndOne) {
    test::ClientFixture fixture;
    fixture.LoadData(test::BaseDocument());
    // A roll above 100 exists, and a row of probability 100 then drops nothing;
    // 101 always drops (below 101 every roll but 101 itself).
    std::optional<std::uint32_t> high;
    // Searches for a suitable seed instead of fixing one; the assertion below fails clearly if
    // none of the 20000 gives such a roll.
    for (std::uint32_t seed = 0; seed < 20000 && !high; ++seed)
        if (RollOf(seed) > 100.0f && RollOf(seed) < 101.0f) high = seed;
    ASSERT_TRUE(high);
    // Two generators with the same seed, since each RollDrop advances the one it is given. Both
    // calls then see the same roll and differ only in probability.
    engine::Random a(*high), b(*high);
    EXPECT_FALSE(RollDrop({Row(1, 100, 0)}, kMonster, a));
    EXPECT_TRUE(RollDrop({Row(1, 101, 0)}, kMonster, b));
}

TEST(DropRoll, CountFromMinToMaxBothIncluded) {
    test::ClientFixture fixture;
    fixture.LoadData(test::BaseDocument());
    std::set<std::int32_t> counts;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random random(seed);
        const auto drop = RollDrop({Row(1, 101, 0, 2, 4)}, kMonster, random);
        // Even a row of 101 gives nothing on a roll of exactly 101, so a missing drop is passed
        // over.
        if (drop) counts.insert(drop->Count);
    }
    // The set must hold both ends, 2 and 4, and nothing outside them.
    EXPECT_EQ(counts, (std::set<std::int32_t>{2, 3, 4}));
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random random(seed);
        // Equal limits are a valid range with one possible count.
        const auto drop = RollDrop({Row(1, 101, 0, 7, 7)}, kMonster, random);
        if (drop) {
            EXPECT_EQ(drop->Count, 7);
        }
    }
}

}  // namespace
}  // namespace GameClient
