// A sun that breathes: from its start it grows to a random size a little above its own and shrinks back below it,
// brightening as it grows and paling as it shrinks, for as long as the scene runs.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

class Sun : public engine::Component {
public:
    // How strongly the sprite's alpha follows the scale: the alpha moves by the scale's ratio times this.
    float alphaIntensityByScale = 1;
    // The share of its own size by which the sun grows or shrinks at most; below 1.
    float scaleIntensity = 0.5f;
    float scaleFrequency = 1;
    // Seconds a grow or a shrink takes, before `scaleFrequency` divides them.
    glm::vec2 scaleFrequencyRange{1.5f, 3.0f};
    float initialScale = 1;
    float initialAlpha = 1;

    void Start() override;

private:
    void Grow();
    void Shrink();
    void PulseTo(float target, float alpha, bool growing);
};
