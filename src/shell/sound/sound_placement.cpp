#include "shell/sound/sound_placement.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace Sounds {

ScreenPlace PlaceOnScreen(glm::vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    glm::vec3 seen = camera->WorldToViewportPoint(world);
    // Behind the camera is as far off as a sound can be.
    if (seen.z < 0) return {kOffScreenGain, 0.0f};
    float beyond = std::max({0.0f, -seen.x, seen.x - 1.0f, -seen.y, seen.y - 1.0f});
    ScreenPlace place;
    place.gain = std::clamp(1.0f - beyond / kFadeBeyondEdge, kOffScreenGain, 1.0f);
    // Through a perspective camera, what stands further back than a room's pets do is heard as further off, and
    // falls away faster than it shrinks, so that a whole town of pets murmurs rather than clatters.
    if (!camera->orthographic && seen.z > kHeardFullyWithin) {
        float nearness = kHeardFullyWithin / seen.z;
        place.gain *= std::max(nearness * nearness, kFarthestGain);
    }
    place.pan = std::clamp(seen.x * 2.0f - 1.0f, -1.0f, 1.0f) * kPanWidth;
    return place;
}

ScreenPlace PlaceOnScreen(const engine::AudioSource& source) {
    if (source.object().GetComponent<engine::RectTransform>()) return {};
    return PlaceOnScreen(source.transform().position());
}

}  // namespace Sounds
