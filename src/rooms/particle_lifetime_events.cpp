/*
 * Infers births and deaths by polling the particle system once a frame. A birth shows as a drop in
 * the youngest age since the last look; the newborn's remaining lifetime then joins a list of
 * countdowns, and a countdown that runs out is reported as a death.
 */
#include "rooms/particle_lifetime_events.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"

#include <algorithm>

void ParticleLifetimeEvents::Awake() {
    if (!particleSystemUsed)
        particleSystemUsed = engine::Ref<engine::ParticleSystem>(object().GetComponent<engine::ParticleSystem>());
    if (particleSystemUsed) particles.reserve(std::size_t(std::max(0, particleSystemUsed->maxParticles)));
}

void ParticleLifetimeEvents::SubscribeToDieEvent(std::function<void()> action) {
    particleDied.DisconnectAll();
    particleDied.Connect(std::move(action));
}

void ParticleLifetimeEvents::LateUpdate() {
    float delta = engine::Time::delta();
    // Runs before the early return below, so the last deaths are reported even when the system is
    // already empty. Going backwards keeps the indices valid across erase.
    for (std::size_t i = aliveParticlesRemainingTime.size(); i-- > 0;) {
        aliveParticlesRemainingTime[i] -= delta;
        if (aliveParticlesRemainingTime[i] > 0.0f) continue;
        aliveParticlesRemainingTime.erase(aliveParticlesRemainingTime.begin() + std::ptrdiff_t(i));
        particleDied.Emit();
    }
    if (!particleSystemUsed || particleSystemUsed->particleCount() == 0) return;
    std::span<const engine::Particle> living = particleSystemUsed->GetParticles();
    particles.assign(living.begin(), living.end());
    float youngest = std::numeric_limits<float>::max();
    for (const engine::Particle& particle : particles)
        youngest = std::min(youngest, particle.age());
    // With 0.30 seen last frame, a youngest age of 0.02 means a birth.
    if (shortestTimeAlive > youngest) {
        for (const engine::Particle& particle : particles) {
            if (particle.age() != youngest) continue;
            particleWasBorn.Emit(particle);
            aliveParticlesRemainingTime.push_back(particle.remainingLifetime);
        }
    }
    shortestTimeAlive = youngest;
}
