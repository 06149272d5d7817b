// The pop of a balloon heard from where it bursts: a spatial source of its own that fades out with distance, and a
// pop drawn from three, at a random volume and pitch so that no two sound alike.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
}

class BallonController : public engine::Component {
public:
    static constexpr float AUDIO_SOURCE_MAX_DISTANCE = 27.64f;
    static constexpr int POP_VARIANTS = 3;

    bool overrideMaxDistance = false;
    float maxDistance = AUDIO_SOURCE_MAX_DISTANCE;
    engine::Ref<engine::Object> audioSourceGO;
    engine::Ref<engine::AudioSource> audioSource;
    // Gain over the share of the maximum distance: full close by, nearly silent from half way.
    std::vector<std::pair<float, float>> distanceCurve{{0.2794667f, 0.9959564f}, {0.5002594f, 133.0f / 32768.0f}};
    glm::vec2 volumeRange{0.65f, 1.0f};
    glm::vec2 pitchRanges{0.6f, 1.7f};
    // The animation event of this object's skeleton that sounds the pop; empty when something else calls it.
    std::string popEvent;

    void Start() override;
    void OnDestroy() override;
    void PlayBallonExplosionSound();
};
