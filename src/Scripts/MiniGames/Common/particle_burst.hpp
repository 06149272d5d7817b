// Plays a copy of a particle template where the frame's counters and bars celebrate; the copy removes itself once its
// last particle has died, so repeated bursts never pile up.
#pragma once

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace MiniGames {

// Returns the copy, which the caller may still place.
engine::Object& PlayBurst(const engine::Object& _template, engine::Transform* _parent);

}  // namespace MiniGames
