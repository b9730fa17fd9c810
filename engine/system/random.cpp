/*
 * Generates repeatable pseudo-random numbers from four 32-bit words of state. Floats, integers and
 * points are all derived from next_u32(), so the number and order of calls after seeding decide
 * each later result. A disc point uses two draws and a ball point three.
 */
#include "engine/system/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/clock.h"

namespace engine {
namespace {

// Advances x by reference, so successive calls yield different outputs.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::set_seed(std::uint32_t seed) {
    seed_ = seed;
    // Neighbouring seeds (the millisecond re-seeding uses 0..999) must still give
    // unrelated first draws, so the seed is spread over the state by splitmix64.
    std::uint64_t x = seed;
    std::uint64_t a = splitmix64(x), b = splitmix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
              static_cast<std::uint32_t>(b >> 32)};
    // An all-zero state would stay zero and draw nothing but zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

// At most 1000 different sequences can start this way.
void Random::seed_from_millisecond(const Clock& clock) { set_seed(static_cast<std::uint32_t>(clock.millisecond())); }

void Random::seed_from_millisecond() { seed_from_millisecond(wall_clock()); }

std::uint32_t Random::next_u32() {
    // xoshiro128**
    auto rotl = [](std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); };
    // The result is taken from the state before it is stepped.
    std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) {
    float v = min + (max - min) * value();
    // Rounding may carry v slightly past an end. The ends are sorted because std::clamp needs low
    // <= high, while callers may pass them reversed.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::range_int(int min, int max) {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (max <= min) return min;
    // Widened first, since max - min can exceed an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by the span and keeps the high half: with span 10, a draw of 0x80000000
    // gives 5 and the largest draw gives 9.
    std::uint64_t offset = (static_cast<std::uint64_t>(next_u32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

Vector2 Random::inside_unit_circle() {
    // sqrt spreads the radius so that equal areas get equal chances.
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::inside_unit_sphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z favours no latitude.
    float z = range(-1.0f, 1.0f);
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    float radius = std::cbrt(value());  // equal volumes get equal chances
    return {radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

// Starts from seed 0 on first use, so the draws repeat from run to run until it is seeded.
Random& shared_random() {
    static Random random;
    return random;
}

}  // namespace engine
