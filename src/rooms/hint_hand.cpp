/*
 * Runs a show-and-wait cycle for each hand, with the static turn_ deciding which hand may run it.
 * Update takes the turn, counts the time and calls Fade, which starts the alpha and tap tweens and
 * sets visible at once, before the fade has finished. The alpha lives in the object's CanvasGroup.
 */
#include "rooms/hint_hand.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "shell/hud/panels_controller.hpp"

#include <algorithm>

void HintHand::Awake() {
    if (!object().GetComponent<engine::CanvasGroup>()) {
        auto& group = object().AddComponent<engine::CanvasGroup>();
        // The hand lies over the thing to tap, so it must let touches through.
        group.blocksRaycasts = false;
        group.interactable = false;
    }
    if (!visible) SetAlpha(0.0f);
}

// Activate calls this itself, so the guard keeps a second call from resetting a wait already
// running.
void HintHand::Start() {
    if (started_) return;
    started_ = true;
    if (startFromAppeared) {
        currentWaitTime = disappearedTime;
        timeSinceStateChanged = disappearedTime;
    }
}

void HintHand::Update() {
    if (turn_.get() == this && !activated && !visible) turn_ = nullptr;
    // The counters stand still here. A hand hidden by a panel 0.5 s into its 1.4 s of showing
    // returns after the remaining 0.9 s once the panel closes.
    if (!activated || !MayShow()) {
        if (visible) Fade(false);
        return;
    }
    // Taken before the wait is over, so the hand keeps the turn through its hidden phases as well.
    turn_ = engine::Ref<HintHand>(this);
    timeSinceStateChanged += engine::Time::delta();
    if (timeSinceStateChanged < currentWaitTime) return;
    bool show = !visible;
    Fade(show);
    currentWaitTime = show ? appearedTime : disappearedTime;
    timeSinceStateChanged = 0;
}

bool HintHand::MayShow() const {
    if (BehindOpenPanel()) return false;
    const HintHand* holder = turn_.get();
    // The turn may be taken from a holder that is deactivated, disabled or itself behind a panel;
    // otherwise such a hand would hold back the rest.
    return !holder || holder == this || !holder->activated || !holder->isActiveAndEnabled() ||
           holder->BehindOpenPanel();
}

bool HintHand::BehindOpenPanel() const {
    const PanelsController* panels = PanelsController::instance();
    if (!panels) return false;
    return std::any_of(panels->panels.begin(), panels->panels.end(), [this](const engine::Ref<engine::Object>& panel) {
        return panel && panel->activeInHierarchy() && !transform().IsChildOf(panel->transform());
    });
}

void HintHand::OnDisable() {
    if (turn_.get() == this) turn_ = nullptr;
    // A hand switched off with its object starts hidden again, in the same place of its wait.
    engine::tween::Cancel(fadeTween_);
    engine::tween::Cancel(tapTween_);
    fadeTween_ = tapTween_ = 0;
    visible = false;
    SetAlpha(0.0f);
    transform().SetLocalScale(glm::vec3(1.0f));
}

void HintHand::Activate() {
    object().SetActive(true);
    Start();
    activated = true;
}

void HintHand::Fade(bool show) {
    visible = show;
    engine::tween::Cancel(fadeTween_);
    engine::Ref<HintHand> self(this);
    // The tween starts from the present alpha, so a fade reversed halfway does not jump.
    fadeTween_ = engine::tween::To(
                     *this, [self] { return self ? self->Alpha() : 0.0f; },
                     [self](float value) {
                         if (self) self->SetAlpha(value);
                     },
                     show ? 1.0f : 0.0f, appearSpeed)
                     .IgnoreTimeScale();
    engine::tween::Cancel(tapTween_);
    tapTween_ = 0;
    if (show) {
        tapTween_ = engine::tween::Scale(transform(), TAP_SCALE, TAP_DURATION)
                        .Ease(engine::Ease::OutQuad)
                        .Loop(engine::tween::kInfinite, engine::LoopType::Yoyo)
                        .IgnoreTimeScale();
    } else {
        // The looping tap may be cancelled in mid-press, so the size is put back.
        transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void HintHand::SetAlpha(float alpha) {
    if (auto* group = object().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

float HintHand::Alpha() const {
    auto* group = object().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 0.0f;
}
