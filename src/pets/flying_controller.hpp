// The trail of sparkles behind the special horse while it flies.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "framework/core/mono_singleton.hpp"

class FlyingController : public MonoSingleton<FlyingController> {
public:
    engine::Ref<engine::ParticleSystem> flyingParticles;

    void StartFlyingEffects() {
        if (flyingParticles) flyingParticles->Play();
    }
    void StopFlyingEffects() {
        if (flyingParticles) flyingParticles->Stop();
    }
};
