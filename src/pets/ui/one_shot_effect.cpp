/*
 * Enabling starts the particle systems on the object and its children, and later updates poll them
 * until the whole object can be destroyed.
 */
#include "pets/ui/one_shot_effect.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"

void OneShotEffect::OnEnable() {
    for (engine::ParticleSystem* system : object().GetComponentsInChildren<engine::ParticleSystem>())
        system->Play();
    started_ = true;
}

void OneShotEffect::Update() {
    if (!started_) return;
    for (engine::ParticleSystem* system : object().GetComponentsInChildren<engine::ParticleSystem>())
        if (system->isPlaying() || system->particleCount() > 0) return;
    engine::Destroy(object());
}
