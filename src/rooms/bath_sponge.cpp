/*
 * Switches the sponge between its bone's motion and the player's finger. SaveSpongeInitialPos must
 * come first, as it records home and lets presses through. While pressed, Update moves the object
 * under the finger; letting go starts a tween home, and only its end gives control back to the
 * bone.
 */
#include "rooms/bath_sponge.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/pickup_object.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/geometric.hpp>

#include <cmath>

void BathSponge::Start() {
    if (!boneFollower) boneFollower = engine::Ref<engine::BoneFollower>(object().GetComponent<engine::BoneFollower>());
    if (!boneDriver) boneDriver = engine::Ref<engine::BoneDriver>(object().GetComponent<engine::BoneDriver>());
    SetOverride(false);
}

void BathSponge::SetOverride(bool _override) {
    if (boneFollower) boneFollower->SetEnabled(!_override);
    if (boneDriver) boneDriver->SetEnabled(_override);
}

void BathSponge::SaveSpongeInitialPos() {
    initialPos = transform().position();
    canClick = true;
}

void BathSponge::SetClicked(bool _state) {
    if (!canClick) return;
    clicked = _state;
    if (_state) {
        // A glide home still running would pull against the finger, and its completion would
        // switch the override off while the sponge is held.
        engine::tween::Cancel(object());
        SetOverride(true);
        return;
    }
    ReturnSponge();
    StopBrushing();
}

void BathSponge::OnPointerDown(engine::PointerEventData&) {
    // The camera is stopped even if SetClicked ignores the press; the release frees it again.
    CameraMovementController::canMove = false;
    SetClicked(true);
}

void BathSponge::OnPointerUp(engine::PointerEventData&) {
    CameraMovementController::canMove = true;
    SetClicked(false);
}

void BathSponge::Update() {
    if (!clicked || !canClick) return;
    engine::Camera* camera = engine::Camera::main();
    PerspectiveRaycaster* raycaster = camera ? camera->object().GetComponent<PerspectiveRaycaster>() : nullptr;
    if (!raycaster) return;
    // Keeps the sponge at its present distance from the camera along z, so the finger moves it
    // only sideways and up or down.
    float depth = std::abs(transform().position().z - camera->transform().position().z);
    transform().SetPosition(raycaster->ScreenToWorldPosition(glm::vec3(PickupObject::FingerPosition(), 0.0f), depth));
    // Measured after the move; at exactly 5 units the sponge is still held.
    if (glm::distance(transform().position(), initialPos) > MAX_DISTANCE_FROM_HOME) {
        ReturnSponge();
        SetClicked(false);
        return;
    }
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(BRUSHING_SOUND, true, spongeAudioSource.get(), 0.0f);
}

void BathSponge::ReturnSponge() {
    engine::tween::Cancel(object());
    engine::Ref<BathSponge> self(this);
    engine::tween::Move(object(), initialPos, RETURN_DURATION).Ease(engine::Ease::OutQuart).OnComplete([self] {
        if (self) self->SetOverride(false);
    });
}

void BathSponge::StopBrushing() {
    if (spongeAudioSource) spongeAudioSource->Stop();
}

void BathSponge::Disable() {
    canClick = false;
    StopBrushing();
    // Cleared directly, because SetClicked returns early once canClick is false.
    clicked = false;
    ReturnSponge();
}
