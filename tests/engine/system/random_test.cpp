/*
 * Checks a seeded random generator: equal seeds repeat the sequence, ranges keep their bounds, and
 * random points fill a disc and a ball evenly. A draw moves the generator on, so tests that
 * compare two generators must seed them alike and draw from both in step. Seeds are fixed, or
 * taken from an installed FixedClock, which keeps the statistical checks repeatable.
 */
#include "engine/system/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/system/clock.h"

namespace engine {
namespace {

// Takes the generator by reference, so a second call continues the sequence unless it is seeded
// again.
std::vector<std::uint32_t> draws(Random& r, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next_u32());
    return out;
}

TEST(Random, SameSeedRepeatsTheSequence) {
    Random a(7), b(123);
    auto first = draws(a, 16);
    b.set_seed(7);
    EXPECT_EQ(draws(b, 16), first);
    EXPECT_EQ(b.seed(), 7u);
    // This generator has already drawn 16 numbers, so seeding must also return it to the start.
    a.set_seed(7);
    EXPECT_EQ(draws(a, 16), first);
}

TEST(Random, NeighbouringMillisecondSeedsGiveUnrelatedFirstDraws) {
    // Level play re-seeds with 0..999 and draws once: the first draws must spread.
    Random r;
    std::set<int> buckets;
    int low_half = 0;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        r.set_seed(seed);
        float v = r.value();
        // Values from 0 to just under 1 give buckets 0 to 9. A value of exactly 1 would give
        // bucket 10, hence "at least 10" below.
        buckets.insert(static_cast<int>(v * 10));
        if (v < 0.5f) ++low_half;
    }
    EXPECT_GE(buckets.size(), 10u);
    EXPECT_GT(low_half, 400);
    EXPECT_LT(low_half, 600);
}

TEST(Random, SeedFromMillisecondUsesTheInjectedClock) {
    auto clock = std::make_shared<FixedClock>(1'700'000'000'417, 0);
    ScopedClock scope(clock);
    Random a, b;
    a.seed_from_millisecond();
    // The seed is only the millisecond part of the stamp: 1'700'000'000'417 gives 417.
    EXPECT_EQ(a.seed(), 417u);
    b.set_seed(417);
    EXPECT_EQ(a.range(-0.05f, 0.05f), b.range(-0.05f, 0.05f));
    // Two draws in the same millisecond agree; the next millisecond differs.
    a.seed_from_millisecond();
    b.seed_from_millisecond();
    EXPECT_EQ(a.value(), b.value());
    clock->advance(1);
    b.seed_from_millisecond();
    EXPECT_EQ(b.seed(), 418u);
}

TEST(Random, IntegerRangeExcludesItsEnd) {
    Random r(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range_int(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // Empty and reversed ranges give their start.
    EXPECT_EQ(r.range_int(5, 5), 5);
    EXPECT_EQ(r.range_int(5, 2), 5);
    // Full-width spans do not overflow.
    for (int i = 0; i < 100; ++i) {
        // The lowest int is written as a subtraction because 2147483648 does not fit an int. The
        // span, 2^32 - 1, does not fit one either.
        int v = r.range_int(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(5);
    // Each starts at the opposite end, so that the draws pull them apart.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(0.0f, 101.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 101.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
        float w = r.range(3.0f, -3.0f);  // reversed bounds stay within them
        ASSERT_GE(w, -3.0f);
        ASSERT_LE(w, 3.0f);
    }
    // Of 20000 even draws about 20 fall below 0.001, so missing this end would point to a skewed
    // range.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, InsideUnitCircleAndSphereFillTheirShape) {
    Random r(11);
    int circle_inner = 0, sphere_inner = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Vector2 c = r.inside_unit_circle();
        // The excess over 1 allows for float rounding in the length.
        ASSERT_LE(c.length(), 1.0001f);
        if (c.length() < 0.5f) ++circle_inner;
        Vector3 s = r.inside_unit_sphere();
        ASSERT_LE(s.length(), 1.0001f);
        if (s.length() < 0.5f) ++sphere_inner;
    }
    // Uniform by area and volume: a quarter of the disc and an eighth of the ball lie within radius 1/2.
    EXPECT_NEAR(circle_inner / double(n), 0.25, 0.02);
    // Chance moves such a share by roughly 0.003 over 20000 points, well inside the tolerance of
    // 0.02.
    EXPECT_NEAR(sphere_inner / double(n), 0.125, 0.02);
}

TEST(Random, SharedGeneratorIsOneObject) {
    EXPECT_EQ(&shared_random(), &shared_random());
    shared_random().set_seed(3);
    // Matching a local generator of the same seed shows that set_seed reached the object the next
    // call returns.
    Random local(3);
    EXPECT_EQ(shared_random().next_u32(), local.next_u32());
}

}  // namespace
}  // namespace engine
