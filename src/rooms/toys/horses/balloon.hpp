// One balloon of the balloon machine: it fills up on the machine's nozzle, then either floats away to the right on a
// gentle wavy path and pops after a few seconds, or, as the special balloon of a horse's play, stays where the
// machine aims it until the machine pops it.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class AnimationsController;
namespace engine {
class AudioSource;
class Renderer;
}  // namespace engine

class Balloon : public engine::Component {
public:
    static constexpr int BODY_TRACK = 0;
    // How fast the float's swing grows to its full height, per second.
    static constexpr float AMPLITUDE_GROWTH = 2.0f;

    float heightAmplitude = 4;
    float heightFrequency = 0.5f;
    float horizontalSpeed = 1.25f;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::AudioSource> audioSource;
    glm::vec2 durationRange{2.5f, 3.0f};
    std::vector<std::string> availableSkins{"bunny", "duck", "rainbow", "star", "starBlue", "starPink", "yellow"};

    bool shouldFly = false;
    bool isFilledUp = false;
    bool reparentAfterFillUp = false;
    float flyStartY = 0;
    float floatingAmplitude = 0;
    float perlinYSeed = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayAnimation(engine::Ref<engine::Object> flyParent, int sortOrder, bool isSequence, int sequenceIndex);
    void Pop();
    // Leaves the machine for the room: a balloon released from the nozzle no longer moves with the machine.
    void ResetParent();
    void QueueResetParent();

private:
    void Unregister();
};
