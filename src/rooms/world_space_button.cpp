/*
 * Pointer down and up drive the scale through ScaleTo, while a click goes separately through
 * OnClick to the signal. Both directions share one tween id, so a new scale animation replaces the
 * one before it.
 */
#include "rooms/world_space_button.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/pulsate.hpp"

namespace {
constexpr const char* kClickSound = "Click";
constexpr float kPercent = 100.0f;
}  // namespace

void WorldSpaceButton::Awake() {
    if (!scaleTarget) scaleTarget = engine::Ref<engine::Object>(&object());
    // Taken once, before any press, so that squash and release aim at fixed sizes and quick
    // repeated presses don't shrink the target further.
    initialScale = scaleTarget->transform().localScale();
    pulsate = engine::Ref<Pulsate>(object().GetComponent<Pulsate>());
}

void WorldSpaceButton::OnDisable() {
    engine::tween::Cancel(tweenId);
    tweenId = 0;
}

void WorldSpaceButton::OnPointerDown(engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(kClickSound);
    if (!animateScale) return;
    if (pulsate) pulsate->StopPulsate();
    // With SCALE_DOWN_PERCENT at 20 the target is 0.8 of the initial scale.
    ScaleTo(initialScale * (1.0f - SCALE_DOWN_PERCENT / kPercent), false);
}

void WorldSpaceButton::OnPointerUp(engine::PointerEventData&) {
    if (!isActiveAndEnabled() || !animateScale) return;
    ScaleTo(initialScale, true);
}

void WorldSpaceButton::OnPointerClick(engine::PointerEventData&) {
    if (CameraMovementController::cameraListening) return;
    OnClick();
}

void WorldSpaceButton::OnClick() {
    eventOnClick.Emit();
}

void WorldSpaceButton::ScaleTo(glm::vec3 target, bool pulseAfter) {
    if (!scaleTarget) return;
    engine::tween::Cancel(tweenId);
    auto scale = engine::tween::Scale(scaleTarget->transform(), target, SCALE_DURATION).Ease(SCALE_EASE_TYPE);
    if (pulseAfter) {
        engine::Ref<WorldSpaceButton> self(this);
        // Pulsing waits for the spring back to finish, so the two don't drive the scale together;
        // a press before then cancels this tween.
        scale.OnComplete([self] {
            if (self && self->pulsate) self->pulsate->StartPulsate(true);
        });
    }
    tweenId = scale.id();
}
