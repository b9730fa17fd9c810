#pragma once
// The game's shared random generator. Level play re-seeds it from the current
// millisecond right before its draws, so two draws in the same millisecond
// agree; tests and the `--seed` option seed it directly. Main thread only.
#include <array>
#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

class Clock;

class Random {
public:
    explicit Random(std::uint32_t seed = 0) { set_seed(seed); }

    // Restarts the sequence; the same seed always gives the same draws.
    void set_seed(std::uint32_t seed);
    // The seed last set.
    std::uint32_t seed() const { return seed_; }
    // Seeds with the millisecond 0..999 of the clock's current local time.
    void seed_from_millisecond(const Clock& clock);
    // Same, with the installed wall clock.
    void seed_from_millisecond();

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included (also when max < min).
    float range(float min, float max);
    float range(int, int) = delete;  // use range_int: integer ranges exclude their end
    // Uniform integer in [min, max): `max` is never drawn; min when max <= min.
    int range_int(int min, int max);
    // Uniform over the disc / ball of radius 1 (boundary included).
    Vector2 inside_unit_circle();
    Vector3 inside_unit_sphere();
    // 32 uniform bits.
    std::uint32_t next_u32();

private:
    std::array<std::uint32_t, 4> state_{};
    std::uint32_t seed_ = 0;
};

// The one generator the game shares.
Random& shared_random();

}  // namespace engine
