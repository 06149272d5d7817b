// A pointing hand that shows a child where to tap or drag: while activated it fades in, stays, fades out and waits,
// over and over; switched off, a showing hand fades away and the hand keeps its place in the wait. The picture taps
// gently while it shows. One hand shows at a time: the first to show keeps the turn while it stays activated, and
// every hand waits hidden while a panel is open over the scene, unless the hand points at something on that panel.
#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

class HintHand : public engine::Component {
public:
    static constexpr float TAP_DURATION = 0.22f;
    // How small the finger presses on a tap.
    static constexpr float TAP_SCALE = 0.88f;

    // Seconds the hand stays shown, and hidden, between fades.
    float appearedTime = 1.4f;
    float disappearedTime = 1.2f;
    // Seconds one fade lasts.
    float appearSpeed = 0.25f;
    // Starts with the hidden wait already over, so the hand shows at once when activated.
    bool startFromAppeared = true;

    bool activated = false;
    bool visible = false;
    float currentWaitTime = 0;
    float timeSinceStateChanged = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Also shows the hand's object, which the scenes build hidden.
    void Activate();
    void Deactivate() { activated = false; }
    bool active() const { return activated; }

private:
    // No other hand holds the turn and the hand is not behind an open panel.
    bool MayShow() const;
    // A panel that the hand is not part of is open over the scene.
    bool BehindOpenPanel() const;
    void Fade(bool show);
    void SetAlpha(float alpha);
    float Alpha() const;

    engine::TweenId fadeTween_ = 0;
    engine::TweenId tapTween_ = 0;
    bool started_ = false;
    // The hand that holds the turn to show.
    static inline engine::Ref<HintHand> turn_;
};
