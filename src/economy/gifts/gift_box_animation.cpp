/*
 * Fires an animator's shake after random waits once StartAnimation has switched it on. Update adds
 * up time only in the idle state, so a shake's own length is not part of the wait. CheckForPause
 * flips isAnimating, which Update tests, and adds one frame's time per call, so it must run once a
 * frame for its limits to be seconds.
 */
#include "economy/gifts/gift_box_animation.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace {
constexpr float kCooldownMin = 4.0f;
constexpr float kCooldownMax = 7.0f;
constexpr float kPauseMin = 3.0f;
constexpr float kPauseMax = 6.0f;
}  // namespace

void GiftBoxAnimation::Awake() {
    if (!animator)
        if (auto* found = object().GetComponent<engine::Animator>()) animator = engine::Ref<engine::Animator>(found);
    if (animator) animator->SetEnabled(false);
    pauseCooldown = engine::random::Range(kCooldownMin, kCooldownMax);
}

float GiftBoxAnimation::DrawShakeTime() const {
    return engine::random::Range(shakeTimeRange.x, shakeTimeRange.y);
}

void GiftBoxAnimation::Update() {
    if (!animator || !animator->enabled() || !isAnimating) return;
    if (timer <= currentTime) {
        animator->SetTrigger(SHAKE_TRIGGER);
        currentTime = 0;
        timer = DrawShakeTime();
    } else if (animator->IsInState(IDLE_STATE)) {
        currentTime += engine::Time::delta();
    }
}

void GiftBoxAnimation::StartAnimation() {
    isAnimating = true;
    if (!animator) return;
    animator->SetEnabled(true);
    currentTime = 0;
    // With the default range of 2 to 4 and a jitter of 2.5, the first wait falls between -0.5 and
    // 6.5 seconds; at zero or below, the shake fires on the next Update.
    timer = DrawShakeTime() + engine::random::Range(-START_JITTER, START_JITTER);
    float length = animator->currentClipLength();
    float start = engine::random::Range(0.0f, length);
    animator->Play(IDLE_STATE, length > 0 ? start / length : 0.0f);
}

void GiftBoxAnimation::SetTimer() {
    currentTime = 0;
    timer = DrawShakeTime();
}

void GiftBoxAnimation::CheckForPause() {
    // A nonzero pauseTimer keeps this branch open during a break, when currentPauseTime has
    // restarted below pauseCooldown. With a cooldown of 5 and a break of 3, shaking stops after 5
    // seconds and resumes 3 seconds later.
    if (currentPauseTime >= pauseCooldown || pauseTimer != 0) {
        if (isAnimating) {
            pauseTimer = engine::random::Range(kPauseMin, kPauseMax);
            currentPauseTime = 0;
            isAnimating = false;
            if (animator) animator->SetBool(PAUSED_BOOL, true);
            return;
        }
        if (currentPauseTime >= pauseTimer) {
            currentPauseTime = 0;
            pauseTimer = 0;
            isAnimating = true;
            if (animator) animator->SetBool(PAUSED_BOOL, false);
        }
    }
    currentPauseTime += engine::Time::delta();
}
