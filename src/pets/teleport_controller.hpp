// The puff of sparkles around the special cat while it vanishes and reappears elsewhere in the room.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "framework/core/mono_singleton.hpp"

class TeleportController : public MonoSingleton<TeleportController> {
public:
    engine::Ref<engine::ParticleSystem> teleportParticles;

    void PlayTeleportParticles() {
        if (teleportParticles) teleportParticles->Play();
    }
    void StopTeleportParticles() {
        if (teleportParticles) teleportParticles->Stop();
    }
};
