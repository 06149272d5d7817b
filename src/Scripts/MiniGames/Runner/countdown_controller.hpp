// The start countdown of a runner level: it shows its steps one after another and lets the ride start one frame
// after the last.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <vector>

namespace MiniGames::Runner {

class CountdownController : public MonoSingleton<CountdownController> {
public:
    std::vector<engine::Ref<engine::Object>> steps;
    float frequency = 1.0f;
    int currentStep = 0;
    float timeSinceLastStep = 0;
    bool countdownFinished = false;
    bool pause = false;

    void Start() override;
    void Update() override;
    bool GetCountdownFinished() const { return countdownFinished; }
    void SetCountdownPause(bool state) { pause = state; }

private:
    void ShowStep();
};

}  // namespace MiniGames::Runner
