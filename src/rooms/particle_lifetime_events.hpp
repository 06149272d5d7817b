// Tells listeners when particles of a system are born and when they die, for effects that must answer each particle
// (a pet that reacts as its last heart fades). Deaths are heard by one subscriber at a time.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <functional>
#include <limits>
#include <vector>

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

// The event of a particle's birth: it carries the particle.
using ParticleLifetimeEvent = engine::Signal<const engine::Particle&>;

class ParticleLifetimeEvents : public engine::Component {
public:
    // The system watched; the one on this object when empty.
    engine::Ref<engine::ParticleSystem> particleSystemUsed;
    ParticleLifetimeEvent particleWasBorn;
    engine::Signal<> particleDied;
    float shortestTimeAlive = std::numeric_limits<float>::max();
    std::vector<float> aliveParticlesRemainingTime;
    std::vector<engine::Particle> particles;

    void Awake() override;
    void LateUpdate() override;

    // Replaces every listener of deaths with this one.
    void SubscribeToDieEvent(std::function<void()> action);
    void RemoveDieEvents() { particleDied.DisconnectAll(); }
};
