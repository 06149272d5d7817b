// Two room pets talking: the search for a partner, the start of the talk as an idle action, and the hooks through
// which the meetup service walks the pair together, starts their talk or gives it up.
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/tween/tween.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
// A pet pushed aside by another steps off at once.
constexpr float kPushedAsideAcceleration = 400.0f;
constexpr int kTalkTrack = 1;

void EndTalkLooks(PetBehaviour& pet) {
    if (PetUiModule* ui = pet.GetUiModule()) ui->DisableConversation();
    pet.petAnimationsController->StopAnimationOnTrack(kTalkTrack);
    pet.petAnimationsController->SetToSetupPose();
}
}  // namespace

PetBehaviour* PetBehaviour::FindPetToInteractWith() {
    if (currentNeed) return nullptr;
    for (PetBehaviour* other : Pets()) {
        if (other == this || other->currentState != State::Idling) continue;
        if (other->timeSinceLastInteractionWithPets >= INTERACTION_WITH_PETS_COOLDOWN) return other;
    }
    return nullptr;
}

bool PetBehaviour::StartInteractingWithPets() {
    if (timeSinceLastInteractionWithPets < INTERACTION_WITH_PETS_COOLDOWN || currentNeed) return false;
    if (!FindPetToInteractWith()) return false;
    SetState(State::InteractingWithPets);
    return true;
}

void PetBehaviour::CancelPetInteraction() {
    PetBehaviour* partner = petToInteractWith.get();
    if (!partner) return;
    if (MeetupController* meetups = MeetupController::instance()) meetups->CancelMeetup(*this);
    // Unlinked first, so that the partner's own reset finds no talk left to cancel.
    petToInteractWith = nullptr;
    partner->petToInteractWith = nullptr;
    partner->ResetState(true);
    partner->CancelNeedsTween();
    partner->SetState(State::Idling);
    EndTalkLooks(*this);
    EndTalkLooks(*partner);
    isSpeaking = false;
    partner->isSpeaking = false;
    // A pet that gave the talk up itself (the service found no place to meet) is still in the talk's state with
    // nobody to talk to: once this call is over, it goes back to idling.
    engine::Ref<PetBehaviour> self(this);
    engine::tween::DelayedCall(*this, 0.0f, [self] {
        if (!self || self->currentState != State::InteractingWithPets || self->petToInteractWith) return;
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}

void PetBehaviour::StartMeetup() {
    IncreaseNeed();
}

void PetBehaviour::MovePetToMeetupPos(glm::vec3 _position) {
    SetEmotion(false);
    WalkToTarget(_position, AGENT_STOPPING_DISTANCE);
}

void PetBehaviour::MovePetToTarget(glm::vec3 _position, bool _changeState, bool _changeAccelerate) {
    if (_changeState) SetState(State::Walking);
    if (_changeAccelerate) agent->acceleration = kPushedAsideAcceleration;
    SetEmotion(false);
    WalkToTarget(_position, AGENT_STOPPING_DISTANCE);
}

engine::Transform& PetBehaviour::GetTransform() {
    return transform();
}

}  // namespace Pet
