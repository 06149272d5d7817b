// A pointing hand that shows a child where to tap: it fades in, taps twice, fades out and comes back after a pause,
// for as long as it is active. Place it on the hand's picture, pointing at the target.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

#include <glm/vec2.hpp>

class HintHand : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float TAP_DURATION = 0.22f;
    static constexpr int TAPS = 2;
    static constexpr float PAUSE = 1.2f;
    // How far the finger moves towards the target on a tap, in canvas units, and how small it presses.
    static constexpr float TAP_DISTANCE = 14.0f;
    static constexpr float TAP_SCALE = 0.88f;

    // The direction the hand points in (towards its target), in canvas units; a tap moves along it.
    glm::vec2 pointing{-1.0f, 1.0f};

    void Awake() override;
    void OnDisable() override;

    void Activate();
    void Deactivate();
    bool active() const { return active_; }

private:
    engine::Routine Cycle();
    void SetAlpha(float alpha);

    engine::RoutineHandle cycle_;
    glm::vec2 rest_{0.0f};
    bool active_ = false;
    bool woke_ = false;
};
