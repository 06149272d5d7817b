// A shaker for gifts drawn with the state-machine animator rather than the gift-box skeleton: while it runs it fires
// the animator's "Shake" now and then, resting in the idle state between shakes, and it takes breaks of a few seconds.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class Animator;
}

class GiftBoxAnimation : public engine::Component {
public:
    static constexpr const char* IDLE_STATE = "GiftBoxIdle";
    static constexpr const char* SHAKE_TRIGGER = "Shake";
    static constexpr const char* PAUSED_BOOL = "IsPaused";
    static constexpr float START_JITTER = 2.5f;

    glm::vec2 shakeTimeRange{2.0f, 4.0f};
    engine::Ref<engine::Animator> animator;
    float timer = 0;
    float currentTime = 0;
    float pauseTimer = 0;
    float currentPauseTime = 0;
    float pauseCooldown = 0;
    bool isAnimating = false;

    void Awake() override;
    void Update() override;
    void StartAnimation();
    void SetTimer();
    void CheckForPause();

private:
    float DrawShakeTime() const;
};
