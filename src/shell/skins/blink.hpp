// Switches a sprite on and off at random intervals, as a twinkle or a blinking light. A tap on the object stops the
// blinking (the sprite goes off at its next switch and stays off); another tap lets it blink again.
#pragma once

#include "engine/input/pointer.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <glm/glm.hpp>

class Blink : public engine::Component, public engine::PointerDownHandler {
public:
    // Shortest and longest seconds between switches.
    glm::vec2 intervals{1.0f, 1.0f};
    engine::Ref<engine::SpriteRenderer> sr;
    float passedTime = 0;
    float waitTime = 0;
    bool disabled = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;

private:
    void DrawWaitTime();
};
