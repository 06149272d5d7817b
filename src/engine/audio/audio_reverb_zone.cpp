/*
 * Turns the listener's distance into a zone's weight, and lists the zone with the audio service
 * while it is enabled, which asks for that weight when it updates the reverb.
 */
#include "engine/audio/audio_reverb_zone.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

#include <algorithm>

namespace engine {

float AudioReverbZone::Weight(glm::vec3 listener) const {
    if (!isActiveAndEnabled()) return 0.0f;
    float distance = glm::length(listener - transform().position());
    if (distance <= minDistance) return 1.0f;
    // Equal or reversed distances give a hard edge and no division by zero. With 10 and 15, a
    // listener at 12 gets 1 - 2/5 = 0.6.
    if (distance >= maxDistance || maxDistance <= minDistance) return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

void AudioReverbZone::OnEnable() {
    if (Engine::Exists()) Audio::Current().AddZone(*this);
}

void AudioReverbZone::OnDisable() {
    if (Engine::Exists())
        if (Audio* audio = Engine::Current().Find<Audio>()) audio->RemoveZone(*this);
}

}  // namespace engine
