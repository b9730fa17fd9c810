#pragma once
// A particle emitter's simulation, independent of scene and drawing, so it
// runs the same with or without a GPU. Units: seconds, world units, degrees.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/system/random.h"

namespace engine {

template <class T>
class TypeBuilder;

struct Particle {
    Vector3 position;              // emitter space, or world space when the system simulates in world space
    Vector3 velocity;              // units per second, same space
    float remaining_lifetime = 0;  // seconds left; the particle dies at 0
    float start_lifetime = 1;
    float start_size = 1;
    float size = 1;  // current, after size over life
    Color start_color = Color::white();
    Color color = Color::white();  // current, after colour over life

    // Age as a fraction of the life, 0 (born) .. 1 (dying).
    float normalized_age() const {
        return start_lifetime > 0 ? clamp01(1.0f - remaining_lifetime / start_lifetime) : 1.0f;
    }
};

// A value drawn uniformly between two constants (equal for a constant).
struct RandomRange {
    float min = 0;
    float max = 0;
    constexpr RandomRange() = default;
    constexpr RandomRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts
    constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;          // times it fires per cycle of the system
    float interval = 0.01f;  // between those times

    static void describe(TypeBuilder<ParticleBurst>& t);
};

enum class EmitterShape {
    Point,   // from the origin, in random directions
    Sphere,  // from inside a sphere of `radius`, outward
    Cone,    // from a disc of `radius` on XY, within `angle` of +Z
};

struct ParticleSettings {
    float duration = 5;
    bool looping = true;
    float start_delay = 0;
    RandomRange start_lifetime = 5;
    RandomRange start_speed = 5;
    RandomRange start_size = 1;
    Color start_color = Color::white();
    std::optional<Color> start_color_max;  // when set, a random blend between start_color and this
    float gravity_modifier = 0;            // times 9.81 units/s^2 downward (world -Y)
    float simulation_speed = 1;
    bool world_space = false;  // particles keep their world position when the emitter moves
    int max_particles = 1000;

    float rate_over_time = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;
    float angle = 25;

    std::optional<Curve> size_over_lifetime;      // multiplies the start size, over the age 0..1
    std::optional<Gradient> color_over_lifetime;  // multiplies the start colour, over the age 0..1

    static void describe(TypeBuilder<ParticleSettings>& t);
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {}, std::uint32_t seed = 1);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Where the emitter is; used to place particles in world-space simulation and to turn gravity.
    void set_emitter_pose(Vector3 position, Quaternion rotation);

    // Starts (or resumes) playing and emitting from the current time.
    void play();
    // Stops emitting; live particles go on unless `clear` is set. The cycle restarts at the next play().
    void stop(bool clear = false);
    void pause() { paused_ = true; }
    void clear() { particles_.clear(); }

    // Advances by dt seconds (scaled by the simulation speed): ages, moves and
    // kills particles, then emits by rate and bursts.
    void simulate(float dt);
    // Emits `count` particles now (even when stopped), within max_particles.
    void emit(int count);

    bool is_playing() const { return playing_ && !paused_; }
    bool is_paused() const { return paused_; }
    bool is_emitting() const { return emitting_; }
    // Playing and emitting, or particles still alive.
    bool is_alive() const { return (playing_ && emitting_) || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    std::span<const Particle> particles() const { return particles_; }
    std::size_t particle_count() const { return particles_.size(); }
    // Replaces the live particles (e.g. after changing their colours); at most max_particles are kept.
    void set_particles(std::span<const Particle> particles);

private:
    void spawn(int count);
    Vector3 random_direction();

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    Vector3 emitter_position_;
    Quaternion emitter_rotation_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float delay_left_ = 0;
    float rate_accumulator_ = 0;
    std::vector<int> burst_fired_;  // per burst, fires done in this cycle
};

}  // namespace engine
