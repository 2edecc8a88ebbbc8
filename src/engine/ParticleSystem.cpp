/*
 * Advances and shades the particles of one emitter, whose own fields hold the whole state. A step
 * first settles an automatic start and a burst that is due, then ages, moves and removes
 * particles, and last emits by rate. Between calls emitDebt has two uses: a negative value asks
 * the next step for a burst, otherwise it holds the fraction of a particle still owed.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cc {

namespace {

// xorshift32 kept in the emitter's seed: cheap, and nothing shared between emitters or games.
float next01(ParticleEmitter& e) {
    // A xorshift state of zero would stay zero for good, so it is swapped for a nonzero constant.
    std::uint32_t x = e.seed != 0 ? e.seed : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    e.seed = x;
    // 24 bits fit a float exactly, so the result runs from 0 to just below 1.
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

float uniformScale(const Affine& m) {
    // The root of the area factor: scales of 2 and 8 give 4, and a mirrored transform still gives
    // a positive scale.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

float rotationDegrees(const Affine& m) {
    return std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
}

void emit(ParticleEmitter& e, const Affine& toSpace) {
    if (e.particles.size() >= kMaxParticlesPerEmitter) return;
    ParticleEmitter::Particle p;
    const float scale = e.worldSpace ? uniformScale(toSpace) : 1.0f;
    const float turn = e.worldSpace ? rotationDegrees(toSpace) : 0.0f;
    const float angle = (e.direction + turn + (next01(e) - 0.5f) * e.spread) * std::numbers::pi_v<float> / 180.0f;
    const float speed = e.speed * (1 + (next01(e) * 2 - 1) * e.speedJitter) * scale;
    if (e.worldSpace) {
        const Vec3 at = toSpace.apply({0, 0, 0});
        p.position = {at.x, at.y};
    }
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Kept above zero because the colour and size curves divide the age by it.
    p.life = std::max(0.001f, e.lifetime);
    p.size0 = scale;  // the size curve is multiplied by the scale at birth
    p.spin = next01(e) * 360.0f;
    e.particles.push_back(p);
}

}  // namespace

void playParticles(ParticleEmitter& e) {
    e.playing = true;
    e.elapsed = 0;
    e.emitDebt = -1;  // the burst goes out in the next step, where the emitter's place is known

}

// playParticles() sets elapsed back to 0, so a stopped emitter can still be started by a call.
void stopParticles(ParticleEmitter& e, bool clear) {
    e.playing = false;
    e.elapsed = std::max(e.elapsed, e.duration + e.lifetime + 1);  // never auto-plays again
    if (clear) e.particles.clear();
}

bool particlesActive(const ParticleEmitter& e) { return e.playing || !e.particles.empty(); }

void stepParticles(ParticleEmitter& e, float dt, const Affine& toSpace, std::uint32_t salt) {
    if (!e.playing && e.playOnStart && e.elapsed == 0 && e.particles.empty()) {
        e.seed ^= salt * 0x9E3779B9u;
        playParticles(e);
    }
    if (e.playing && e.emitDebt < 0) {
        e.emitDebt = 0;
        for (int i = 0; i < e.burst; ++i) emit(e, toSpace);
    }
    dt = std::max(0.0f, dt);

    // Age, move and retire.
    const float g = e.worldSpace ? uniformScale(toSpace) : 1.0f;
    for (auto& p : e.particles) {
        p.age += dt;
        p.velocity = p.velocity + e.gravity * (g * dt);
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(e.particles, [](const ParticleEmitter::Particle& p) { return p.age >= p.life; });

    if (!e.playing) return;
    const float before = e.elapsed;
    e.elapsed += dt;
    const bool emitting = e.loop || before < e.duration;
    if (emitting && e.rate > 0) {
        // Without looping, only the part of the step inside duration emits: with duration 1,
        // elapsed 0.9 and dt 0.3, the span is 0.1.
        const float span = e.loop ? dt : std::min(e.elapsed, e.duration) - before;
        e.emitDebt += e.rate * std::max(0.0f, span);
        // At rate 10 a step of 0.25 owes 2.5 particles: two go out and 0.5 waits for the next
        // step.
        while (e.emitDebt >= 1) {
            emit(e, toSpace);
            e.emitDebt -= 1;
        }
    }
    // The test for a positive duration matters: subtracting zero would never end the loop below.
    if (e.loop && e.duration > 0) {
        while (e.elapsed >= e.duration) {
            e.elapsed -= e.duration;
            for (int i = 0; i < e.burst; ++i) emit(e, toSpace);
        }
    } else if (e.elapsed >= e.duration + e.lifetime) {
        e.playing = false;  // done: emission over and the last particles have lived their life
    }
}

Color particleColor(const ParticleEmitter& e, const ParticleEmitter::Particle& p) {
    return lerp(e.startColor, e.endColor, std::clamp(p.age / p.life, 0.0f, 1.0f));
}

float particleSize(const ParticleEmitter& e, const ParticleEmitter::Particle& p) {
    return lerp(e.startSize, e.endSize, std::clamp(p.age / p.life, 0.0f, 1.0f)) * p.size0;
}

}  // namespace cc
