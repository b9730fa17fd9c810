/*
 * Drives particle simulations in fixed time steps and compares counts, motion and looks with
 * values worked out by hand. Settings are filled in first and passed to the constructor, then
 * play() starts timed emission, while emit() adds particles directly, even without play(). Each
 * test owns its simulation, so nothing carries over between them.
 */
#include "engine/render/particle_simulation.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSettings;
using engine::ParticleSimulation;

// The 1e-4 margin absorbs rounding in the summed time, which could otherwise add a step: 0.5 s at
// 0.1 s should take five steps, not six.
void run(ParticleSimulation& s, float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) s.simulate(dt);
}

TEST(ParticleSimulation, CountsByRateBurstAndLifetime) {
    struct Row {
        const char* what;
        float rate;
        std::vector<engine::ParticleBurst> bursts;
        float lifetime;
        float seconds;
        std::size_t expected;
    };
    // With a 2 s loop, the last row bursts at 0, 2 and 4 s within 4.5 s, so 3 x 4 = 12 particles,
    // none of which reaches its 10 s lifetime. The second row emits 30 but keeps only those born
    // in the last second.
    const Row rows[] = {
        {"rate 10 for 1 s", 10, {}, 5, 1.0f, 10},
        {"rate 10 for 3 s, life 1 s: one second's worth alive", 10, {}, 1, 3.0f, 10},
        {"burst of 30 at 0", 0, {{0, 30, 1, 0.01f}}, 5, 0.1f, 30},
        {"burst at 0.5 not yet reached", 0, {{0.5f, 30, 1, 0.01f}}, 5, 0.4f, 0},
        {"three cycles 0.2 s apart", 0, {{0, 5, 3, 0.2f}}, 5, 1.0f, 15},
        {"burst refires each 2 s loop", 0, {{0, 4, 1, 0.01f}}, 10, 4.5f, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ParticleSettings st;
        st.duration = 2;
        st.rate_over_time = r.rate;
        st.bursts = r.bursts;
        st.start_lifetime = r.lifetime;
        ParticleSimulation s(st);
        s.play();
        run(s, r.seconds);
        EXPECT_EQ(s.particle_count(), r.expected);
    }
}

TEST(ParticleSimulation, NonLoopingStopsEmittingAndDiesOut) {
    ParticleSettings st;
    st.duration = 1;
    st.looping = false;
    st.rate_over_time = 20;
    st.start_lifetime = 0.5f;
    ParticleSimulation s(st);
    s.play();
    run(s, 1.0f);
    EXPECT_FALSE(s.is_emitting());
    EXPECT_TRUE(s.is_alive());
    // The youngest particles were born near 1.0 s and live 0.5 s, so 0.6 s more outlasts them all.
    run(s, 0.6f);
    EXPECT_EQ(s.particle_count(), 0u);
    EXPECT_FALSE(s.is_alive());
}

TEST(ParticleSimulation, MaxParticlesCapsEmission) {
    ParticleSettings st;
    st.max_particles = 7;
    st.bursts = {{0, 100, 1, 0.01f}};
    ParticleSimulation s(st);
    s.play();
    s.simulate(0.1f);
    EXPECT_EQ(s.particle_count(), 7u);
}

TEST(ParticleSimulation, StopKeepsLiveParticlesUnlessCleared) {
    ParticleSettings st;
    st.rate_over_time = 10;
    ParticleSimulation s(st);
    s.play();
    run(s, 1.0f);
    s.stop();
    // The lifetime stays at its default, which must outlast these two seconds for all ten to
    // survive.
    run(s, 1.0f);
    EXPECT_EQ(s.particle_count(), 10u);
    s.stop(true);
    EXPECT_EQ(s.particle_count(), 0u);
}

TEST(ParticleSimulation, StartDelayHoldsEmission) {
    ParticleSettings st;
    st.start_delay = 0.5f;
    st.rate_over_time = 10;
    ParticleSimulation s(st);
    s.play();
    run(s, 0.5f);
    EXPECT_EQ(s.particle_count(), 0u);
    run(s, 1.0f);
    EXPECT_EQ(s.particle_count(), 10u);
}

TEST(ParticleSimulation, GravitySizeAndColourOverLife) {
    ParticleSettings st;
    st.rate_over_time = 0;
    st.start_speed = 0;
    st.start_lifetime = 2;
    st.start_size = 2;
    st.gravity_modifier = 1;
    st.shape = engine::EmitterShape::Point;
    st.size_over_lifetime = engine::Curve::linear(0, 1, 1, 0);
    st.color_over_lifetime = engine::Gradient({{engine::Color::white(), 0}, {engine::Color::white(), 1}},
                                              {{1, 0}, {0, 1}});
    ParticleSimulation s(st);
    s.play();
    s.emit(1);
    // One step covers half of the 2 s lifetime: size 2 x 0.5 = 1, alpha fades from 1 to 0.5, and
    // gravity adds -9.81 x 1 s to a start speed of 0.
    s.simulate(1.0f);
    ASSERT_EQ(s.particle_count(), 1u);
    const engine::Particle& p = s.particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(p.normalized_age(), 0.5f, 1e-5f);
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleSimulation, ConeEmitsWithinItsAngleAlongZ) {
    ParticleSettings st;
    st.shape = engine::EmitterShape::Cone;
    st.angle = 30;
    st.radius = 1;
    st.start_speed = 1;
    ParticleSimulation s(st, 7);
    s.emit(200);
    // No step has run, so these are birth values: positions still lie on the base disc at z = 0.
    // The small excess in both limits allows for rounding.
    for (const engine::Particle& p : s.particles()) {
        EXPECT_LE(engine::angle(p.velocity, engine::Vector3::forward()), 30.01f);
        EXPECT_LE(p.position.xy().length(), 1.0001f);
        EXPECT_EQ(p.position.z, 0.0f);
    }
}

TEST(ParticleSimulation, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    ParticleSettings st;
    st.world_space = true;
    st.start_speed = 0;
    st.shape = engine::EmitterShape::Point;
    ParticleSimulation s(st);
    s.set_emitter_pose({5, 0, 0}, engine::Quaternion::identity());
    s.emit(1);
    s.set_emitter_pose({-5, 0, 0}, engine::Quaternion::identity());
    s.play();
    s.simulate(0.1f);
    EXPECT_EQ(s.particles()[0].position, engine::Vector3(5, 0, 0));
}

TEST(ParticleSimulation, ParticlesCanBeRewritten) {
    ParticleSimulation s;
    s.emit(3);
    // Edits to this copy reach the simulation only through set_particles, which replaces the whole
    // list: three particles become two.
    std::vector<engine::Particle> copy(s.particles().begin(), s.particles().end());
    for (auto& p : copy) p.color.a = 0.25f;
    copy.pop_back();
    s.set_particles(copy);
    ASSERT_EQ(s.particle_count(), 2u);
    EXPECT_EQ(s.particles()[1].color.a, 0.25f);
}

}  // namespace
