// Small players around the sound manager: one for editor-wired UI events, one that plays at random intervals, one
// for bumps whose hits grow quieter, and one that starts a clip with its scene.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"

#include <functional>
#include <string>

namespace Sounds {

class SoundsController;

class SoundsPlayer : public engine::Component {
public:
    engine::Ref<SoundsController> soundsController;

    void Awake() override;
    void PlayOnce(const std::string& soundName);
    void PlayOneShot(const std::string& soundName);
};

}  // namespace Sounds

class RandomSoundsPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::string soundName;
    // Shortest and longest wait between two sounds, in seconds.
    glm::vec2 frequencyRange{5.0f, 10.0f};
    float passedTime = 0;
    float currWaitTime = 0;

    void Start() override;
    void Update() override;
};

class CollisionSoundsController : public engine::Component,
                                  public engine::CollisionHandler,
                                  public engine::PointerDownHandler {
public:
    engine::Ref<engine::AudioSource> source;
    std::string soundName;
    // How much quieter each further hit is, as a share of full volume.
    float hitVolumeReduce = 0.25f;
    int consecutiveHits = 0;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnPointerDown(engine::PointerEventData& event) override;
};

class IntroSoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioPlayer;
    engine::Clip intro;

    void Start() override;
};
