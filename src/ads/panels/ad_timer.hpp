// A bar that empties over `time` seconds of game time, after a `delay`, and then raises `onFinishEvent`. It runs
// each time the component is enabled while `shouldStart` is set; disabling it stops the countdown, and the next
// enabling starts again from a full bar.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/slider.hpp"

class AdTimer : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Signal<> onFinishEvent;
    float time = 0;
    float delay = 0;
    bool shouldStart = false;

    // Takes effect the next time the component is enabled.
    void StartTimer(float _time, float _delay);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Countdown(float _time, float _delay);
    void SetBar(float _value);
};
