// The close-up: a happy pet with nothing to do comes to the front of the screen, waits with hearts floating up, and
// the player pets it; the first petting reaction ends it. Panning away, or picking the pet up on its way there,
// ends it early. Also the pet's touch handlers, which serve the close-up and the bath.
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/pet_view.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/bath_sponge.hpp"
#include "rooms/particle_lifetime_events.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <cmath>

namespace Pet {
namespace {
// A species with a voice of its own shows its delight in it ("QV-horse-adult00closeUpIdleReaction"); one without
// has the pets' plain sound of the animation (empty: the controller's own name).
std::string DelightSound(const AnimationsController& _controller, const std::string& _animation) {
    if (_controller.voice.empty()) return {};
    std::string own = "QV-" + _controller.voice + "-" + _animation;
    Sounds::SoundsController* sounds = Sounds::SoundsController::instance();
    return sounds && sounds->SoundExists(own) ? own : std::string();
}
// Close-up spots lie on this depth, in front of everything else in the room.
constexpr float kCloseUpPlaneZ = 1.0f;
// A spot this near another pet's spot moves one step to the left.
constexpr float kSpotClearance = 2.0f;
constexpr float kSpotStep = 1.5f;
// The bath reacts to a touch in its first two steps.
constexpr int kLastTouchableBathStep = 1;

void SetHeartRate(PetBehaviour& pet, float rate) {
    if (pet.heartParticles) pet.heartParticles->rateOverTime = rate;
}

void AllowDragging(PetBehaviour& pet, bool allow) {
    if (pet.petDragController) pet.petDragController->canDrag = allow;
}

void ShowCloseUpCollider(PetBehaviour& pet, bool show) {
    if (pet.closeUpCol) pet.closeUpCol->SetActive(show);
}
}  // namespace

bool PetBehaviour::StartCloseUpSequence(bool _ignoreRequirements) {
    if (!_ignoreRequirements) {
        if (SquaredCameraDistance(*this) > MIN_DISTANCE_TO_CANCEL_CLOSE_UP) return false;
        if (!takenCloseUpPositions.empty() || !TutorialFinished()) return false;
        if (currentFeeling != Feeling::Happy || currentNeed) return false;
    }
    SetState(State::Closeup);
    timeSinceLastIdleAction = 0;
    timeSinceLastCloseUp = 0;
    return true;
}

glm::vec3 PetBehaviour::GetCloseUpPosition() {
    float x = transform().position().x;
    if (mainCam) {
        float depth = kCloseUpPlaneZ - mainCam->transform().position().z;
        x = mainCam->ViewportToWorldPoint({0.5f, 0.0f, depth}).x;
    }
    for (const auto& [pet, spot] : takenCloseUpPositions) {
        if (std::abs(spot - x) > kSpotClearance && pet != name()) break;
        x -= kSpotStep;
    }
    takenCloseUpPositions[name()] = x;
    return {x, transform().position().y, kCloseUpPlaneZ};
}

void PetBehaviour::PerformCloseUp() {
    if (SquaredCameraDistance(*this) >= MIN_DISTANCE_TO_CANCEL_CLOSE_UP) {
        CancelCloseUp();
        IncreaseTutorialStep();
        DisableTutorialHands();
        RandomizeWalkTarget();
        return;
    }
    if (closeUpInteractionsCount < 1) {
        AllowDragging(*this, false);
        ShowCloseUpCollider(*this, true);
        return;
    }
    closeUpIsActive = false;
    closeUpInteractionsCount = 0;
    EnableUiModule();
    CameraMovementController::canMove = true;
    IncreaseTutorialStep();
    DisableTutorialHands();
    SetHeartRate(*this, finalHeartParticlesEmission);
    engine::Ref<PetBehaviour> self(this);
    const std::string delight = DelightSound(*petAnimationsController, animNames.closeUp.idleReaction);
    petAnimationsController->SetAnimation(animNames.closeUp.idleReaction, 0)
        .PlaySound(false, delight)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (!self) return;
            if (self->heartParticlesEvents) self->heartParticlesEvents->RemoveDieEvents();
            AllowDragging(*self, true);
            SetHeartRate(*self, 0);
            takenCloseUpPositions.erase(self->name());
            ShowCloseUpCollider(*self, false);
            self->petAnimationsController->SetAnimation(self->animNames.closeUp.down, 0)
                .SetOnComplete([self](engine::TrackEntry&) {
                    if (self && self->currentState == State::Closeup) self->RandomizeWalkTarget();
                });
        });
}

void PetBehaviour::CancelCloseUp() {
    closeUpIsActive = false;
    EnableUiModule();
    AllowDragging(*this, true);
    ShowCloseUpCollider(*this, false);
    closeUpInteractionsCount = 0;
    SetHeartRate(*this, 0);
    takenCloseUpPositions.erase(name());
    DisableTutorialHands();
    if (heartParticlesEvents) heartParticlesEvents->RemoveDieEvents();
}

void PetBehaviour::OnPointerDown(engine::PointerEventData&) {
    if (GameManager::InputShouldBeBlocked()) return;
    if (closeUpIsActive) {
        CameraMovementController::canMove = false;
        SetHeartRate(*this, actionHeartParticlesEmission);
        engine::Ref<PetBehaviour> self(this);
        petAnimationsController->SetAnimation(animNames.closeUp.idleInteraction, 0)
            .SetOnComplete([self](engine::TrackEntry&) {
                if (!self) return;
                ++self->closeUpInteractionsCount;
                self->petAnimationsController->SetAnimation(self->animNames.closeUp.idle1, 0).SetLoop(true);
            });
    } else if (closeUpCol && closeUpCol->activeSelf()) {
        CameraMovementController::canMove = false;
    } else if (bathSequenceIsActive && bathSequenceStep <= kLastTouchableBathStep) {
        petIsTouchedInBath = true;
        if (bathSponge) bathSponge->SetClicked(true);
    }
}

void PetBehaviour::OnPointerUp(engine::PointerEventData&) {
    if (!GameManager::InputShouldBeBlocked()) {
        if (closeUpIsActive) {
            SetHeartRate(*this, initialHeartParticlesEmission);
            DisableTutorialHands();
        } else if (bathSequenceIsActive) {
            petIsTouchedInBath = false;
            if (bathSponge) bathSponge->SetClicked(false);
        }
    }
    CameraMovementController::canMove = true;
}

}  // namespace Pet
