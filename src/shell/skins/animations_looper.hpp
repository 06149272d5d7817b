// Plays a numbered series of animations one after another, round and round: with the base name "idle" and the range
// 1 to 3 it plays idle1, idle2, idle3, idle1 and so on, each with its own sound.
#pragma once

#include "shell/animation/animations_controller.hpp"

#include <glm/glm.hpp>

#include <string>

class AnimationsLooper : public engine::Component {
public:
    std::string animationName;
    int track = 0;
    // The first and the last number of the series.
    glm::vec2 range{1.0f, 1.0f};
    engine::Ref<AnimationsController> animationsController;
    int animationIndex = 0;

    void Start() override;

private:
    void PlayNext();
};
