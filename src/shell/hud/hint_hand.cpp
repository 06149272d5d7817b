/*
 * Runs the hand's looping animation as one routine that starts tweens and then waits in real time
 * for as long as they last. Activate starts the routine; Deactivate and OnDisable cancel the
 * object's tweens as well, since those run apart from the routine. The position read in Awake is
 * the base that each tap starts from and that Deactivate restores.
 */
#include "shell/hud/hint_hand.hpp"

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

#include <glm/geometric.hpp>

void HintHand::Awake() {
    if (!object().GetComponent<engine::CanvasGroup>()) {
        auto& group = object().AddComponent<engine::CanvasGroup>();
        group.blocksRaycasts = false;
        group.interactable = false;
    }
    if (auto* rect = object().GetComponent<engine::RectTransform>()) rest_ = rect->anchoredPosition;
    woke_ = true;
}

void HintHand::OnDisable() {
    // The engine drops the object's routines while it is inactive; the hand starts afresh when activated again.
    engine::tween::Cancel(object());
    active_ = false;
}

void HintHand::SetAlpha(float alpha) {
    if (auto* group = object().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void HintHand::Activate() {
    // A call while the hand is already showing leaves the running cycle alone instead of starting
    // a second one over it.
    if (active_ && object().activeInHierarchy()) return;
    object().SetActive(true);
    // Runs Awake by hand if activating the object has not done so: the alpha and the taps need the
    // group and the rest position it prepares.
    if (!woke_) Awake();
    active_ = true;
    SetAlpha(0.0f);
    cycle_ = StartRoutine(Cycle());
}

void HintHand::Deactivate() {
    if (engine::IsRoutineRunning(cycle_)) StopRoutine(cycle_);
    engine::tween::Cancel(object());
    if (auto* rect = object().GetComponent<engine::RectTransform>()) rect->anchoredPosition = rest_;
    transform().SetLocalScale(glm::vec3(1.0f));
    active_ = false;
    object().SetActive(false);
}

engine::Routine HintHand::Cycle() {
    engine::Ref<engine::RectTransform> rect(object().GetComponent<engine::RectTransform>());
    // The default (-1, 1) becomes about (-0.707, 0.707), so a tap moves about (-9.9, 9.9). A zero
    // vector cannot be normalized; the hand then presses without moving.
    glm::vec2 step = glm::length(pointing) > 0.0f ? glm::normalize(pointing) * TAP_DISTANCE : glm::vec2(0.0f);
    engine::Ref<engine::CanvasGroup> group(object().GetComponent<engine::CanvasGroup>());
    auto fade = [this, group](float to) {
        engine::tween::To(
            *this, [group] { return group ? group->alpha : 0.0f; },
            [group](float value) {
                if (group) group->alpha = value;
            },
            to, FADE_DURATION)
            .IgnoreTimeScale();
    };
    while (true) {
        fade(1.0f);
        co_await engine::RealSeconds(FADE_DURATION);
        for (int tap = 0; tap < TAPS; ++tap) {
            if (rect)
                engine::tween::Value(*this, rest_, rest_ + step, TAP_DURATION,
                                     [rect](glm::vec2 at) {
                                         if (rect) rect->anchoredPosition = at;
                                     })
                    .Ease(engine::Ease::OutQuad)
                    .Loop(2, engine::LoopType::Yoyo)
                    .IgnoreTimeScale();
            engine::tween::Scale(transform(), TAP_SCALE, TAP_DURATION)
                .Ease(engine::Ease::OutQuad)
                .Loop(2, engine::LoopType::Yoyo)
                .IgnoreTimeScale();
            // Two yoyo loops, out and back, last 2 * 0.22 = 0.44 s, so the next tap starts from
            // rest.
            co_await engine::RealSeconds(TAP_DURATION * 2.0f);
        }
        fade(0.0f);
        co_await engine::RealSeconds(FADE_DURATION + PAUSE);
    }
}
