/*
 * Switches the pair of arrows and starts the camera's glide; the hint's enabled flag belongs to
 * the caller and is changed through a reference.
 */
#include "shell/camera/hint_arrows.hpp"

#include "shell/camera/camera_movement_controller.hpp"

namespace camera_hints {

void Arrows::Hide() const {
    if (left) left->SetActive(false);
    if (right) right->SetActive(false);
}

void Arrows::Point(float towards) const {
    const engine::Ref<engine::Object>& shown = towards > 0.0f ? right : left;
    // A distance of exactly 0 picks the left arrow. Without an object for the chosen side, the
    // other arrow keeps its state.
    if (!shown || shown->activeSelf()) return;
    Hide();
    shown->SetActive(true);
}

float CameraX() {
    auto* camera = CameraMovementController::instance();
    return camera ? camera->GetCurrentPosition().x : 0.0f;
}

engine::TweenId MoveCameraTo(float targetX, float duration, bool& hintEnabled, const Arrows& arrows,
                             const engine::Component& owner, std::function<void()> reenable) {
    if (auto* camera = CameraMovementController::instance()) camera->UpdateHorizontalPosition(targetX, duration);
    // The glide above starts in either case, but a tap during an earlier glide schedules no second
    // call.
    if (!hintEnabled) return 0;
    arrows.Hide();
    hintEnabled = false;
    return engine::tween::DelayedCall(owner, duration, std::move(reenable));
}

}  // namespace camera_hints
