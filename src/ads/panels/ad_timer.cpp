/*
 * Runs the countdown as a routine that OnEnable starts and OnDisable stops; only a finished run
 * clears `shouldStart`.
 */
#include "ads/panels/ad_timer.hpp"

#include "engine/core/time.hpp"

#include <algorithm>

void AdTimer::StartTimer(float _time, float _delay) {
    shouldStart = true;
    time = _time;
    delay = _delay;
}

void AdTimer::OnEnable() {
    if (shouldStart) StartRoutine(Countdown(time, delay));
}

void AdTimer::OnDisable() {
    StopAllRoutines();
}

engine::Routine AdTimer::Countdown(float _time, float _delay) {
    SetBar(1);
    co_await engine::Seconds(_delay);
    float elapsed = 0;
    // A `_time` of zero skips the loop, so nothing divides by zero and the finish directly follows
    // the delay.
    while (elapsed < _time) {
        elapsed += engine::Time::delta();
        SetBar(std::clamp(1 - elapsed / _time, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    onFinishEvent.Emit();
    shouldStart = false;
}

void AdTimer::SetBar(float _value) {
    if (slider) slider->SetValue(_value);
}
