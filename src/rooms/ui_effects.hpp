// Small effects for interface elements: a jitter that settles or grows (a shaking badge), an alpha that breathes
// between two values for ever (a glowing hint), and a short-lived sparkle that pops in, spins, fades and goes.
#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

class ObjectShake : public engine::Component {
public:
    // Seconds between jumps.
    float frequency = 1.0f;
    // The jump's reach in canvas units, from x to y over the transition.
    glm::vec2 amount{0.0f};
    float transitionDuration = 1.0f;
    engine::Ref<engine::RectTransform> rTransform;
    glm::vec2 startingPos{0.0f};
    float timeSinceMoved = 0;
    float currentAmount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::TweenId tweenId_ = 0;
};

class FadeInOut : public engine::Component {
public:
    // The element whose alpha breathes (its canvas group, or else its graphic); this object when empty.
    engine::Ref<engine::Object> targetRect;
    float fadeInAlpha = 1.0f;
    float fadeOutAlpha = 0.5f;
    float fadeDuration = 1.0f;
    engine::Ease tweenType = engine::Ease::InQuad;
    engine::TweenId tweenId = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha, bool thenBack);
    float Alpha() const;
    void SetAlpha(float alpha);
};

class CustomParticle : public engine::Component {
public:
    float scaleInTime = 0.2f;
    float fadeOutDuration = 0.3f;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> imgRect;
    // Degrees per second.
    glm::vec2 rotationIntensityRange{30.0f, 90.0f};
    glm::vec2 sizeRange{0.8f, 1.2f};
    // Seconds.
    glm::vec2 lifetimeRange{0.6f, 1.0f};
    std::vector<const engine::Sprite*> sprites;
    int randomRotationDir = 1;
    float rotationIntensity = 0;

    void Start() override;
    void Update() override;
};
