// Particle emitters: burst and rate emission, lifetimes that end the system, gravity, colour and
// size over life, world-space particles staying behind, looping, and a generator of their own.

#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"

namespace cc {
namespace {

constexpr float kDt = 1.0f / 60.0f;

ParticleEmitter emitter() {
    ParticleEmitter e;
    e.rate = 0;
    e.burst = 0;
    e.lifetime = 1;
    e.speed = 0;
    e.speedJitter = 0;
    e.duration = 1;
    return e;
}

void run(ParticleEmitter& e, float seconds, const Affine& at = {}) {
    for (float t = 0; t < seconds - 1e-4f; t += kDt) stepParticles(e, kDt, at, 7);
}

TEST(ParticleSystemTest, BurstThenNothingOnceTheirLivesAreOver) {
    ParticleEmitter e = emitter();
    e.burst = 20;
    e.lifetime = 0.5f;
    stepParticles(e, kDt, {}, 7);
    EXPECT_EQ(e.particles.size(), 20u);
    EXPECT_TRUE(particlesActive(e));
    run(e, 2.0f);
    EXPECT_TRUE(e.particles.empty());
    EXPECT_FALSE(particlesActive(e));
    run(e, 1.0f);  // a finished system does not start again by itself
    EXPECT_TRUE(e.particles.empty());

    playParticles(e);  // but it can be played again
    stepParticles(e, kDt, {}, 7);
    EXPECT_EQ(e.particles.size(), 20u);

}

TEST(ParticleSystemTest, RateEmitsForTheDurationOnly) {
    ParticleEmitter e = emitter();
    e.rate = 60;
    e.duration = 0.5f;
    e.lifetime = 10;
    run(e, 0.5f);
    EXPECT_NEAR(static_cast<int>(e.particles.size()), 30, 1);
    run(e, 1.0f);
    EXPECT_NEAR(static_cast<int>(e.particles.size()), 30, 1);

    ParticleEmitter looping = emitter();
    looping.loop = true;
    looping.duration = 0.25f;
    looping.burst = 5;
    looping.lifetime = 10;
    run(looping, 1.0f);
    EXPECT_GE(looping.particles.size(), 20u);  // a burst at the start of every cycle
    EXPECT_TRUE(particlesActive(looping));
}

TEST(ParticleSystemTest, GravityColourAndSizeOverLife) {
    ParticleEmitter e = emitter();
    e.burst = 1;
    e.gravity = {0, -10};
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    e.startSize = 0.4f;
    e.endSize = 0.2f;
    e.lifetime = 2;
    stepParticles(e, 0, {}, 7);
    run(e, 1.0f);
    ASSERT_EQ(e.particles.size(), 1u);
    const auto& p = e.particles[0];
    EXPECT_NEAR(p.velocity.y, -10, 0.2f);
    EXPECT_NEAR(p.position.y, -5, 0.2f);
    const Color c = particleColor(e, p);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_NEAR(particleSize(e, p), 0.3f, 0.01f);
}

TEST(ParticleSystemTest, SpeedAndSpreadAimTheParticles) {
    ParticleEmitter e = emitter();
    e.burst = 200;
    e.speed = 2;
    e.direction = 90;
    e.spread = 60;  // within 30 degrees either side of straight up
    stepParticles(e, 0, {}, 7);
    for (const auto& p : e.particles) {
        EXPECT_NEAR(p.velocity.length(), 2, 1e-4);
        EXPECT_GE(p.velocity.y, 2 * 0.866f - 1e-3f);
    }
}

TEST(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    for (bool world : {true, false}) {
        ParticleEmitter e = emitter();
        e.burst = 1;
        e.worldSpace = world;
        Affine at;
        at.tx = 5;
        at.ty = 3;
        at.a = at.d = 2;  // a scaled emitter: its particles are bigger
        e.startSize = e.endSize = 0.5f;
        stepParticles(e, 0, at, 7);
        at.tx = 100;  // the emitter moves away
        stepParticles(e, kDt, at, 7);
        ASSERT_EQ(e.particles.size(), 1u);
        if (world) {
            EXPECT_FLOAT_EQ(e.particles[0].position.x, 5);  // in the tree's space, left behind
            EXPECT_FLOAT_EQ(particleSize(e, e.particles[0]), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(e.particles[0].position.x, 0);  // local: moves with the emitter
            EXPECT_FLOAT_EQ(particleSize(e, e.particles[0]), 0.5f);
        }
    }
}

TEST(ParticleSystemTest, EachEmitterHasItsOwnRepeatableGenerator) {
    auto burst = [](std::uint32_t salt) {
        ParticleEmitter e = emitter();
        e.burst = 10;
        e.speed = 1;
        stepParticles(e, 0, {}, salt);
        std::vector<float> xs;
        for (const auto& p : e.particles) xs.push_back(p.velocity.x);
        return xs;
    };
    EXPECT_EQ(burst(3), burst(3));
    EXPECT_NE(burst(3), burst(4));
}

}  // namespace
}  // namespace cc
