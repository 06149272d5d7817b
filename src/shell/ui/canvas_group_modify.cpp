/*
 * Records the canvas group's alpha and interactable flag once, before the first change, so that
 * switching the object off can put them back; both setters run that capture first, even when
 * called before Awake.
 */
#include "shell/ui/canvas_group_modify.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "shell/animation/tween_animator.hpp"

#include <algorithm>

void CanvasGroupModify::Initialize() {
    if (initialized) return;
    // Raised before the lookups, so an object without a canvas group is searched only once.
    initialized = true;
    tweenAnimator = object().GetComponent<TweenAnimator>();
    canvas = object().GetComponent<engine::CanvasGroup>();
    if (!canvas) return;
    initialAlpha = canvas->alpha;
    initialInteractible = canvas->interactable;
}

void CanvasGroupModify::ChangeAlpha(float value) {
    Initialize();
    if (canvas) canvas->alpha = std::clamp(value, 0.0f, 1.0f);
}

void CanvasGroupModify::ChangeInteractible(bool value) {
    Initialize();
    if (canvas) canvas->interactable = value;
}

void CanvasGroupModify::OnDisable() {
    if (!resetValuesOnDisable) return;
    Initialize();
    if (canvas) {
        canvas->alpha = initialAlpha;
        canvas->interactable = initialInteractible;
    }
    if (tweenAnimator) tweenAnimator->CancelTween();
}
