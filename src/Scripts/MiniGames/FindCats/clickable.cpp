/*
 * Squashes a piece while it is pressed and springs it back on release, then plays its sound. Both
 * target scales come from the one stored at start, so quick taps do not add up. A release raises
 * wasClicked and the end of a scale tween lowers it, which limits the sound to one per bounce.
 */
#include "Scripts/MiniGames/FindCats/clickable.hpp"

#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "engine/core/object.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::FindCats {

void Clickable::Start() {
    initialScale = transform().localScale();
    started_ = true;
}

void Clickable::OnPointerDown(engine::PointerEventData&) {
    // A piece given its clickable during a frame has not started yet; its scale then is its own.
    if (!started_) Start();
    // With bouncePercentage 10 the target is initialScale * 0.9.
    AnimateScale(initialScale * (1.0f - float(bouncePercentage) / 100.0f));
}

void Clickable::OnPointerUp(engine::PointerEventData&) {
    if (!started_) Start();
    AnimateScale(initialScale);
    OnClick();
}

void Clickable::AnimateScale(glm::vec3 target) {
    engine::tween::Cancel(tweenId);
    engine::Ref<Clickable> self(this);
    tweenId = engine::tween::Scale(*this, target, bounceDuration).Ease(engine::Ease::OutQuart).OnComplete([self] {
        if (self) self->wasClicked = false;
    });
}

void Clickable::OnClick() {
    if (wasClicked) return;
    if (auto* camera = CameraMovementController::instance(); camera && camera->GetBlockInput()) return;
    wasClicked = true;
    auto* sounds = Sounds::SoundsController::instance();
    if (!sounds) return;
    sounds->PlayRandomOneShot(soundName.empty() ? std::string(PLAIN_CLICK) : SOUNDS_PREFIX + soundName);
}

}  // namespace MiniGames::FindCats
