/*
 * One tween carries the ring's fill down to zero, and the number on screen is worked out from that
 * fill. Starting always continues from the fill in place, so a full run needs ResetTimer first,
 * while AddTime raises the fill and starts again. The end event fires only when the tween
 * completes, not when it is cancelled.
 */
#include "Scripts/MiniGames/Common/timer_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

void TimerController::Start() {
    if (!registered()) return;
    // Keeps the length of a full ring, because AddTime overwrites timerDuration with the time that
    // is left.
    initialTimerDuration = timerDuration;
}

void TimerController::StartTimer() {
    if (!timerImage) return;
    if (initialTimerDuration <= 0) initialTimerDuration = timerDuration;
    // A ring started again drops whatever run it had, paused or not.
    engine::tween::Cancel(timerId);
    paused_ = false;
    float from = timerImage->fillAmount;
    ShowSecondsLeft(from);
    engine::Ref<TimerController> self(this);
    timerId = engine::tween::Value(object(), from, 0.0f, timerDuration, [self](float fill) {
                  if (!self || !self->timerImage) return;
                  self->timerImage->fillAmount = fill;
                  self->ShowSecondsLeft(fill);
              }).OnComplete([self] {
        if (self) self->timerEndEvent.Emit();
    });
}

void TimerController::ShowSecondsLeft(float _fill) {
    // Rounds up, so a 5 second ring at fill 0.5 has 2.5 seconds left and shows 3; zero appears
    // only once the ring is empty.
    int seconds = int(std::ceil(initialTimerDuration - (1.0f - _fill) * initialTimerDuration));
    if (seconds == shownSeconds_) return;
    // Ticks only when the number falls to one above zero; a refill from 2 to 5 and the first
    // display from -1 stay silent.
    bool counting = shownSeconds_ > seconds && seconds > 0;
    shownSeconds_ = seconds;
    if (timerText) timerText->text = std::to_string(seconds);
    if (counting)
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(TICK_SOUND);
}

void TimerController::PauseTimer() {
    if (!engine::tween::IsTweening(timerId)) return;
    engine::tween::Pause(timerId);
    paused_ = true;
}

void TimerController::ResumeTimer() {
    if (!engine::tween::IsTweening(timerId)) return;
    engine::tween::Resume(timerId);
    paused_ = false;
}

void TimerController::AddTime(float _seconds) {
    if (!timerImage || initialTimerDuration <= 0) return;
    engine::tween::Cancel(timerId);
    timerImage->fillAmount = std::clamp(timerImage->fillAmount + _seconds / initialTimerDuration, 0.0f, 1.0f);
    // Keeps the ring draining at the same pace: with 5 seconds in full, fill 0.4 and one second
    // added, the fill becomes 0.6 and the run 3 seconds.
    timerDuration = timerImage->fillAmount * initialTimerDuration;
    StartTimer();
}

void TimerController::ResetTimer() {
    engine::tween::Cancel(object());
    paused_ = false;
    if (!timerImage) return;
    timerImage->fillAmount = 1.0f;
    ShowSecondsLeft(1.0f);
}

bool TimerController::IsRunning() const {
    return engine::tween::IsTweening(timerId) && !paused_;
}
