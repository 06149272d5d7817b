/*
 * Turns on the countdown's steps one by one, `frequency` seconds apart, and finally lifts the game
 * pause through MovementController.
 */
#include "Scripts/MiniGames/Runner/countdown_controller.hpp"

#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

namespace MiniGames::Runner {

void CountdownController::Start() {
    if (!registered()) return;
    ShowStep();
}

void CountdownController::ShowStep() {
    if (currentStep >= int(steps.size())) return;
    if (const auto& step = steps[std::size_t(currentStep)]) step->SetActive(true);
    ++currentStep;
}

void CountdownController::Update() {
    if (pause || countdownFinished) return;
    timeSinceLastStep += engine::Time::delta();
    // With three steps and a frequency of 1, they appear at about 0, 1 and 2 seconds and the next
    // unpaused frame ends the countdown; an empty list ends it on the first.
    if (currentStep >= int(steps.size())) {
        countdownFinished = true;
        if (MovementController* movement = MovementController::instance()) movement->SetGamePause(false);
    } else if (timeSinceLastStep >= frequency) {
        ShowStep();
        timeSinceLastStep = 0;
    }
}

}  // namespace MiniGames::Runner
