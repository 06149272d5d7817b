// A small popup (a badge, a button, a card) that springs up from nothing when it is enabled, after an optional delay
// of real time, so it also pops while the game is paused.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"

#include <glm/vec3.hpp>

class Popup : public engine::Component {
public:
    float scaleDuration = 0.65f;
    float delay = 0;
    bool autoStart = true;
    // The popup starts at zero size once, at its start, and grows only when asked.
    bool setZeroScaleOnce = false;
    engine::Signal<> onFinishScale;
    glm::vec3 InitialScale{1.0f};
    glm::vec3 InitialLossyScale{1.0f};
    engine::TweenId tweenId = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ScaleUp();
    void CancelScale();
    float GetDelay() const { return delay; }
    void SetDelay(float _delay) { delay = _delay; }
};
