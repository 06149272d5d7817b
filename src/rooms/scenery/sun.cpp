/*
 * The sun pulses without end: Grow and Shrink each pick a target, and PulseTo calls the other when
 * the scaling is done. Targets are worked out from the initial scale and alpha, so random steps
 * never add up to a drift.
 */
#include "rooms/scenery/sun.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

void Sun::Start() {
    initialScale = transform().localScale().x;
    if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) initialAlpha = sprite->color.a;
    Grow();
}

void Sun::Grow() {
    // At scaleIntensity 0.2 and initial scale 1, growth ends between 1 and 1.25 and shrinking
    // between 0.8 and 1. The intensity must stay below 1.
    float target = engine::random::Range(initialScale, initialScale / (1.0f - scaleIntensity));
    PulseTo(target, initialAlpha * (target / initialScale * alphaIntensityByScale), true);
}

void Sun::Shrink() {
    float target = engine::random::Range(initialScale * (1.0f - scaleIntensity), initialScale);
    PulseTo(target, initialAlpha * (target / initialScale / alphaIntensityByScale), false);
}

void Sun::PulseTo(float target, float alpha, bool growing) {
    // A higher scaleFrequency shortens the pulse: a draw of 4 at frequency 2 lasts 2 seconds.
    float duration = engine::random::Range(scaleFrequencyRange.x, scaleFrequencyRange.y) / scaleFrequency;
    if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) engine::tween::Fade(*sprite, alpha, duration);
    engine::Ref<Sun> self(this);
    engine::tween::Scale(transform(), glm::vec3(target, target, 1.0f), duration).OnComplete([self, growing] {
        if (!self) return;
        if (growing)
            self->Shrink();
        else
            self->Grow();
    });
}
