/*
 * Each answer comes from the room pet behind petBehaviour; with no pet the answers are those of a
 * baby with age alpha 0 that must be seen, so DisableInvisibilityIfNeeded then ends a running
 * invisibility.
 */
#include "pets/effects/invisibility_controller.hpp"

#include "pets/pet_behaviour.hpp"

#include <algorithm>

bool InvisibilityController::IsBaby() const {
    return !petBehaviour || petBehaviour->IsBaby();
}

bool InvisibilityController::IsAdult() const {
    return petBehaviour && petBehaviour->IsAdult();
}

bool InvisibilityController::ShouldExitInvisibilityForState() const {
    if (!petBehaviour) return true;
    const Pet::State state = petBehaviour->GetCurrentState();
    return std::find(statesToRemoveInvisibility.begin(), statesToRemoveInvisibility.end(), state) !=
           statesToRemoveInvisibility.end();
}

float InvisibilityController::GetPetAgeAlpha() const {
    return petBehaviour ? petBehaviour->GetAgeAlpha(false) : 0.0f;
}
