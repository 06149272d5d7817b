// A dolphin that leaps out of the water now and then, each time at a random spot of its stretch of water: it waits
// a random while, leaps once, and moves on.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

class AnimationsController;

class MapDolphin : public engine::Component {
public:
    static constexpr const char* JUMP = "idleDolphins";

    // Two corners of the stretch of water; the height is the dolphin's own.
    engine::Ref<engine::Object> spawnFrom;
    engine::Ref<engine::Object> spawnTo;
    glm::vec2 delayRange{2.0f, 6.0f};
    engine::Ref<AnimationsController> animControl;

    void Start() override;

private:
    void JumpSomewhere();
};
