// The continue pop-up's countdown ring: a radial fill that empties over a set time, shows the whole seconds left and
// fires its end event once it is empty. The pop-up starts it; the game's frame pauses it while an ad answers the
// offer and fills it again for the next one.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/mono_singleton.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TimerController : public MonoSingleton<TimerController> {
public:
    // The soft tick of each second that passes, when the scene's sound manager has it.
    static constexpr const char* TICK_SOUND = "QV-minigame-timer-tick";

    float timerDuration = 5.0f;
    engine::Ref<engine::Image> timerImage;
    engine::Ref<engine::Text> timerText;
    engine::Signal<> timerEndEvent;
    engine::TweenId timerId = 0;
    float initialTimerDuration = 0;

    void Start() override;

    // Runs the ring down from its present fill.
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void AddTime(float _seconds);
    // Stops the ring without its end event and fills it again.
    void ResetTimer();
    // The fill is going down now (started and not paused).
    bool IsRunning() const;

private:
    void ShowSecondsLeft(float _fill);

    int shownSeconds_ = -1;
    bool paused_ = false;
};
