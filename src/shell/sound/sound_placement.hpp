// Where on the screen a sound comes from. A sound near an edge is heard a little from that side (children hold
// tablets close, so never hard to one ear); one past the edge grows quieter down to a murmur well off the screen, so
// that a crowd of pets beyond the view does not drown the one the child is looking at, yet a pet eating out of view
// is still heard.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class AudioSource;
}

namespace Sounds {

struct ScreenPlace {
    // From 1 on the screen down to kOffScreenGain well off it.
    float gain = 1;
    // -kPanWidth at the left edge to kPanWidth at the right one.
    float pan = 0;
};

inline constexpr float kPanWidth = 0.3f;
// How far past an edge of the screen, as a share of the screen, a sound fades over, and how quiet it becomes.
inline constexpr float kFadeBeyondEdge = 0.2f;
inline constexpr float kOffScreenGain = 0.15f;

// How far in front of a perspective camera, in world units, a sound is heard at its full level (a room's pets stand a
// little nearer), and the quietest that distance alone makes it.
inline constexpr float kHeardFullyWithin = 12.0f;
inline constexpr float kFarthestGain = 0.3f;

// The place of a point of the world in the main camera's view; centred and full when there is no camera.
ScreenPlace PlaceOnScreen(glm::vec3 world);
// The place of the source's object, or centred and full for a source on the interface, which is always in view.
ScreenPlace PlaceOnScreen(const engine::AudioSource& source);

}  // namespace Sounds
