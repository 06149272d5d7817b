// A gentle breathing in size that draws the eye to a hint, a notification or a new button. The pulse runs on real
// time, so it goes on while the game is paused.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

#include <glm/glm.hpp>

class Pulsate : public engine::Component {
public:
    // Radians per second.
    float frequency = 5;
    // 0.1 breathes by 10 % either way.
    float amplitude = 0.1f;
    // Seconds of game time before a delayed start begins to pulse.
    float delay = 0;
    bool autoStart = false;
    // What is scaled; this object when empty.
    engine::Ref<engine::Object> pulsateContainer;

    engine::RoutineHandle pulsatingCoroutine;
    glm::vec3 initialScale{1.0f};
    engine::Ref<engine::Object> transformToScale;
    bool shouldPulsate = false;
    bool wasInitialized = false;
    bool isPaused = false;
    double startTime = 0;

    void StartPulsate(bool useDelay);
    void StopPulsate();
    void PausePulsate() { isPaused = true; }
    void UnpausePulsate();
    void ResetScaleStartPoint();
    // Starting: the delay is still running.
    bool starting() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine StartAfter(bool useDelay);
    void RestoreScale();
};
