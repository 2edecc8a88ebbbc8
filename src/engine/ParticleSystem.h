#pragma once
// The simulation of a ParticleEmitter: emission by rate and burst, lifetime, speed with jitter,
// direction and spread, gravity, and colour and size over each particle's life. It runs on the
// drawing side only (a renderer steps it before drawing), with the emitter's own small generator,
// so the game's seeded randomness and headless play never depend on it.
//
// Units are the emitter's own: speed, size and gravity scale with the emitter's transform. With
// `worldSpace` particles keep the place where they were born (in the space of the emitter's tree:
// world units or canvas pixels); otherwise they move with the emitter. A particle's `size0` holds
// the emitter's scale at its birth, which multiplies the start-to-end size curve.

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Visuals.h"

namespace cc {

// Starts (or restarts) emission: the burst goes out at once, the rate runs for `duration`.
void playParticles(ParticleEmitter& emitter);
// Ends emission; live particles fade out their lives unless `clear`.
void stopParticles(ParticleEmitter& emitter, bool clear = false);
// True while the emitter emits or has particles alive.
bool particlesActive(const ParticleEmitter& emitter);

// Advances the emitter by `dt` seconds. `toSpace` places the emitter in its tree's space.
// `salt` varies the generator between emitters made from one template (an object id will do);
// an emitter with `playOnStart` begins on its first step.
void stepParticles(ParticleEmitter& emitter, float dt, const Affine& toSpace, std::uint32_t salt);

// The look of a particle now.
Color particleColor(const ParticleEmitter& emitter, const ParticleEmitter::Particle& p);
float particleSize(const ParticleEmitter& emitter, const ParticleEmitter::Particle& p);

// Most particles one emitter keeps alive; emission beyond it is dropped.
constexpr std::size_t kMaxParticlesPerEmitter = 4000;

}  // namespace cc
