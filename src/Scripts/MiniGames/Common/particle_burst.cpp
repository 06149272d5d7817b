/*
 * Clones a template, starts the clone and hooks its destruction to the particle system's own
 * stopped signal, so no caller has to track it.
 */
#include "Scripts/MiniGames/Common/particle_burst.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"

namespace MiniGames {

engine::Object& PlayBurst(const engine::Object& _template, engine::Transform* _parent,
                          const std::function<void(engine::ParticleSystem&)>& _adjust) {
    engine::Object& burst = engine::Instantiate(_template, _parent);
    burst.SetActive(true);
    auto* system = burst.GetComponent<engine::ParticleSystem>();
    if (!system) return burst;
    // The adjustment comes before Play, so the first particles already leave with the changed
    // settings.
    if (_adjust) _adjust(*system);
    system->Play();
    engine::Ref<engine::Object> played(&burst);
    system->stopped.Connect(played, [played] {
        if (played) engine::Destroy(*played);
    });
    return burst;
}

}  // namespace MiniGames
