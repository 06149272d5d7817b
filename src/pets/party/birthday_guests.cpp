// The party's pets: the birthday pet in front with its hat, each hatched guest on the first free spot in a guest
// hat, cheering through the six guest steps, and eggs that keep out of sight. Afterwards every pet takes its hat off,
// wears its own clothes again and goes on with its life where it stood; the birthday pet stays in its close-up.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "framework/logging/log.hpp"
#include "pets/party/birthday_sequence_controller.hpp"
#include "pets/party/birthday_spot.hpp"
#include "pets/party/party_hats.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"

#include <string>

void BirthdaySequenceController::PreparePets(Pet::PetBehaviour& _jubilee) {
    _jubilee.RemoveFromAction(false);
    _jubilee.SetPosition(jubileePos);
    _jubilee.SetRotation(Pet::Rotation::Left);
    _jubilee.SetBirthdayEnabled(true);
    _jubilee.SetState(Pet::State::Idling);
    _jubilee.SetToIdleAnimation();
    party::PreviewHat(_jubilee, jubileeHat);
    for (Pet::PetBehaviour* guest : Pet::PetBehaviour::Pets()) {
        if (guest == &_jubilee) continue;
        if (guest->IsBaby()) {
            if (guest->babyStage) guest->babyStage->SetActive(false);
            continue;
        }
        party::PreviewHat(*guest, attendeeHat);
        guest->SetBirthdayEnabled(true);
        BirthdaySpot* spot = GetFreeSpot();
        guest->assignedBirthdaySpot = spot;
        guest->RemoveFromAction(false);
        if (spot) {
            guest->SetPosition(spot->GetPosition());
            guest->SetRotation(spot->GetRotation());
        }
        const int happy = engine::random::Range(1, HAPPY_VARIANTS + 1);
        guest->petAnimationsController->SetAnimation(HAPPY + std::to_string(happy), TRACK).SetLoop(true);
    }
}

BirthdaySpot* BirthdaySequenceController::GetFreeSpot() {
    for (const engine::Ref<BirthdaySpot>& spot : spots) {
        if (!spot || spot->IsOccupied()) continue;
        spot->SetOccupied(true);
        return spot.get();
    }
    // More guests than spots share the first.
    return spots.empty() ? nullptr : spots.front().get();
}

void BirthdaySequenceController::GuestsStep(const Pet::PetBehaviour& _jubilee, int _step) {
    for (Pet::PetBehaviour* guest : Pet::PetBehaviour::Pets()) {
        if (guest == &_jubilee || guest->IsBaby() || !guest->petAnimationsController) continue;
        const BirthdaySpot* spot = guest->assignedBirthdaySpot.get();
        if (!spot || int(spot->animationsSequence.size()) <= _step) {
            Log::ErrorFormat(&guest->object(), "[{0}] has no party animation for step {1}", guest->name(), _step);
            continue;
        }
        engine::Ref<Pet::PetBehaviour> self(guest);
        guest->petAnimationsController->SetAnimation(spot->GetAnimationName(_step), TRACK)
            .SetOnComplete([self](engine::TrackEntry&) {
                if (self && self->birthdayEnabled)
                    self->petAnimationsController->SetAnimation(HAPPY_THIRD, TRACK).SetLoop(true);
            });
    }
}

void BirthdaySequenceController::ReturnPets(const Pet::PetBehaviour& _jubilee) {
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        if (pet->IsBaby()) {
            if (pet->babyStage) pet->babyStage->SetActive(true);
            continue;
        }
        pet->SetBirthdayEnabled(false);
        party::RemoveHat(*pet, attendeeHat);
        party::RemoveHat(*pet, jubileeHat);
        party::RedressFromWornList(*pet);
        for (const engine::Ref<BirthdaySpot>& spot : spots)
            if (spot) spot->SetOccupied(false);
        pet->assignedBirthdaySpot = nullptr;
        if (pet != &_jubilee) pet->ReturnToAction(false);
    }
}
