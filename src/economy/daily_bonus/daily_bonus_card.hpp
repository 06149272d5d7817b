// One card of the daily bonus: its looks (locked, counting down to tomorrow, available, claimed) and its coins.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Button;
class Canvas;
class ParticleSystem;
class Text;
}  // namespace engine

class DailyBonusCard : public engine::Component {
public:
    // The coin counter's canvas order while a claim counts up above the panel, and its own order.
    static constexpr int RAISED_COUNTER_ORDER = 40;
    static constexpr int COUNTER_ORDER = 9;
    static constexpr float RAISED_COUNTER_SECONDS = 1.5f;

    engine::Ref<engine::Object> lockedImage;
    engine::Ref<engine::Object> claimedImage;
    engine::Ref<engine::Object> baseOutline;
    engine::Ref<engine::Object> availableOutline;
    engine::Ref<engine::Object> tomorrowText;
    engine::Ref<engine::Object> contentImage;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Canvas> moneyPanelCanvas;
    int coinsToGive = 0;
    engine::Ref<engine::ParticleSystem> collectParticles;
    bool timerEnabled = false;
    // Seconds; double, as a float near a day's length would lose most of each frame's time and run slow.
    double timeLeft = 0;

    void Update() override;

    void Reset();
    void SetLocked();
    void SetTomorrow(double _timeLeft);
    void SetAvailable();
    void SetClaimed();
    void Claim();

    // The countdown as the card shows it: hours, minutes and seconds.
    static std::string CountdownText(double _seconds);

private:
    void ShowCountdown();
};
