// Plays a copy of a particle template where the frame's counters and bars celebrate; the copy removes itself once its
// last particle has died, so repeated bursts never pile up.
#pragma once

#include <functional>

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace MiniGames {

// `_adjust` may change the copy's system before it plays. Returns the copy, which the caller may still place.
engine::Object& PlayBurst(const engine::Object& _template, engine::Transform* _parent,
                          const std::function<void(engine::ParticleSystem&)>& _adjust = nullptr);

}  // namespace MiniGames
