/*
 * Moves and emits particles in steps driven by simulate(). Each step first ages, removes and moves
 * the particles already alive, then uses up the start delay, then walks the emission clock through
 * one or more cycles, calling spawn() for the rate and the bursts. Particles born in a step
 * therefore first move in the next one. play() resets the clock and counters that this walk
 * depends on.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), random_(seed) {}

void ParticleSimulation::set_emitter_pose(Vector3 position, Quaternion rotation) {
    emitter_position_ = position;
    emitter_rotation_ = rotation;
}

void ParticleSimulation::play() {
    // Resuming leaves the clock, delay and burst counts alone. After stop(), emitting_ is false,
    // so play() runs on to the reset below and starts a fresh cycle.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    delay_left_ = settings_.start_delay;
    rate_accumulator_ = 0;
    burst_fired_.assign(settings_.bursts.size(), 0);
}

void ParticleSimulation::stop(bool clear_particles) {
    // playing_ stays set, so simulate() goes on moving the particles that are left.
    emitting_ = false;
    paused_ = false;
    if (clear_particles) particles_.clear();
}

void ParticleSimulation::set_particles(std::span<const Particle> particles) {
    const std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(settings_.max_particles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSimulation::emit(int count) { spawn(count); }

Vector3 ParticleSimulation::random_direction() {
    // Uniform on the unit sphere.
    const float z = random_.range(-1.0f, 1.0f);
    // An even height z and an even angle cover the sphere evenly, since bands of equal height have
    // equal area.
    const float a = random_.range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleSimulation::spawn(int count) {
    // Negative when max_particles was lowered below the live count; the loop then does not run.
    const int room = std::max(settings_.max_particles, 0) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        Vector3 pos, dir;
        switch (settings_.shape) {
            case EmitterShape::Point: dir = random_direction(); break;
            case EmitterShape::Sphere:
                dir = random_direction();
                // The cube root evens out the density: a draw of 0.125 lands at half the radius,
                // which encloses an eighth of the volume.
                pos = dir * (settings_.radius * std::cbrt(random_.value()));
                break;
            case EmitterShape::Cone: {
                const float a = random_.range(0.0f, 2.0f * kPi);
                const float r = std::sqrt(random_.value());  // uniform over the disc
                const Vector3 radial{std::cos(a) * r, std::sin(a) * r, 0};
                pos = radial * settings_.radius;
                // The direction leans outward with the distance from the centre, up to `angle`.
                const float tilt = std::tan(clamp(settings_.angle, 0.0f, 89.0f) * kDegToRad);
                // With an angle of 45 the tilt is 1, so a particle at the rim leaves at 45 degrees
                // and one at the centre goes straight along +Z.
                dir = (Vector3::forward() + radial * tilt).normalized();
                break;
            }
        }
        p.velocity = dir * random_.range(settings_.start_speed.min, settings_.start_speed.max);
        if (settings_.world_space) {
            pos = emitter_position_ + emitter_rotation_ * pos;
            p.velocity = emitter_rotation_ * p.velocity;
        }
        p.position = pos;
        p.start_lifetime = random_.range(settings_.start_lifetime.min, settings_.start_lifetime.max);
        p.remaining_lifetime = p.start_lifetime;
        p.start_size = random_.range(settings_.start_size.min, settings_.start_size.max);
        p.start_color = settings_.start_color_max
                            ? lerp(settings_.start_color, *settings_.start_color_max, random_.value())
                            : settings_.start_color;
        // Size and colour are evaluated at age 0 here because a new particle can be read before
        // simulate() first updates it.
        p.size = p.start_size * (settings_.size_over_lifetime ? settings_.size_over_lifetime->evaluate(0) : 1.0f);
        p.color = p.start_color *
                  (settings_.color_over_lifetime ? settings_.color_over_lifetime->evaluate(0) : Color::white());
        particles_.push_back(p);
    }
}

void ParticleSimulation::simulate(float dt) {
    if (!playing_ || paused_ || dt <= 0) return;
    dt *= settings_.simulation_speed;

    Vector3 gravity = Vector3::down() * (9.81f * settings_.gravity_modifier);
    // Local particles live in the emitter's turned space, so world down is turned back into it; a
    // tilted emitter's particles still fall straight down.
    if (!settings_.world_space) gravity = emitter_rotation_.inverse() * gravity;
    std::erase_if(particles_, [dt](Particle& p) {
        p.remaining_lifetime -= dt;
        return p.remaining_lifetime <= 0;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float age = p.normalized_age();
        p.size = p.start_size * (settings_.size_over_lifetime ? settings_.size_over_lifetime->evaluate(age) : 1.0f);
        p.color = p.start_color *
                  (settings_.color_over_lifetime ? settings_.color_over_lifetime->evaluate(age) : Color::white());
    }

    if (!emitting_) return;
    if (delay_left_ > 0) {
        delay_left_ -= dt;
        if (delay_left_ > 0) return;
        // For example, 0.3 s of delay and a step of 0.5 s leave -0.2, so 0.2 s of emission
        // remains.
        dt = -delay_left_;  // the part of the step after the delay
        delay_left_ = 0;
    }
    // Bursts may be edited while playing.
    burst_fired_.resize(settings_.bursts.size(), 0);
    // Emission over [time_, time_ + dt), wrapping at the end of each cycle.
    while (dt > 0 && emitting_) {
        const float step = std::min(dt, std::max(settings_.duration - time_, 0.0f));
        const float end = time_ + step;
        rate_accumulator_ += settings_.rate_over_time * step;
        // The small slack keeps float round-off of many steps from dropping a particle.
        const int by_rate = static_cast<int>(rate_accumulator_ + 1e-4f);
        // The fraction is carried over: rate 10 over 0.25 s adds 2.5, spawns 2 and keeps 0.5. The
        // slack can leave this slightly below zero, which the next steps make up.
        rate_accumulator_ -= static_cast<float>(by_rate);
        spawn(by_rate);
        for (std::size_t b = 0; b < settings_.bursts.size(); ++b) {
            const ParticleBurst& burst = settings_.bursts[b];
            while (burst_fired_[b] < burst.cycles) {
                const float at = burst.time + static_cast<float>(burst_fired_[b]) * burst.interval;
                // A burst at the very end of the cycle still fires in it.
                if (at > end || (at == end && end < settings_.duration)) break;
                spawn(burst.count);
                ++burst_fired_[b];
            }
        }
        time_ = end;
        dt -= step;
        if (time_ >= settings_.duration) {
            if (!settings_.looping) {
                emitting_ = false;
                break;
            }
            // The time left in dt goes on into the new cycle, so a long step can cover several
            // cycles, with the bursts armed again for each.
            time_ = 0;
            burst_fired_.assign(settings_.bursts.size(), 0);
            if (step <= 0 && dt > 0 && settings_.duration <= 0) break;  // a zero-length cycle cannot loop
        }
    }
}

}  // namespace engine
