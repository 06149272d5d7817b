// Two small placers of canvases: one that puts a pet picture's canvas where its stage wants it, and one that snaps an
// object to a fixed grid so that pictures on it land on whole pixels.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

// On an object with a UI skeleton: when enabled, moves to `childPos` for a skeleton that starts with a "...Child"
// skin, else to `adultPos`.
class SetCanvasPosByStage : public engine::Component {
public:
    glm::vec3 childPos{0.0f};
    glm::vec3 adultPos{0.0f};

    void OnEnable() override;
};

// Every frame, puts the object on the nearest grid point towards zero, `step` apart.
class TargetPositionSetter : public engine::Component {
public:
    static constexpr float DEFAULT_STEP = 0.21875f;

    int xPos = 0;
    int yPos = 0;
    float step = DEFAULT_STEP;

    void Update() override;
};
